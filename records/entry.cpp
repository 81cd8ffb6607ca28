#include "records/entry.h"

#include "records/record_text.h"

#include <algorithm>

namespace numbora {

TEntry::TEntry(const TEntryNumbers& numbers) : Numbers(numbers) {
    std::sort(Numbers.begin(), Numbers.end());
}

void TEntry::Write(std::string& out) const {
    for (size_t i = 0; i < Numbers.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendNumber(out, Numbers[i]);
    }
    out += "\r\n";
}

} // namespace numbora
