/*
 * Turns an entry into its comma-separated line and back, trying one strict pass first and
 * splitting into fields only when that fails, so both ways must agree on every line the strict
 * pass accepts.
 */
#include "records/entry.h"

#include "records/record_text.h"

#include <algorithm>

namespace numbora {

void TEntry::Write(std::string& out) const {
    for (size_t i = 0; i < Numbers.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendNumber(out, Numbers[i]);
    }
    out += "\r\n";
}

void TEntry::ReadLine(std::string_view line, TEntryNumbers& numbers) {
    // "1,7,12,25,33,49": six numbers of one or two digits.
    const char* at = line.data();
    const char* const end = at + line.size();
    bool plain = true;
    for (size_t i = 0; plain && i < numbers.size(); ++i) {
        int number = 0;
        plain = (i == 0 || ReadPlainChar(at, end, ',')) && ReadPlainDigits(at, end, 1, 2, number);
        numbers[i] = static_cast<int16_t>(number);
    }
    // Leftover text fails the strict pass too: 1,2,3,4,5,6,7 fills all six numbers but is read
    // again.
    if (!plain || at != end) {
        ReadLineByRules(line, numbers);
    }
}

void TEntry::ReadLineByRules(std::string_view line, TEntryNumbers& numbers) {
    std::string_view fields[6];
    const size_t count = SplitFields(line, fields, 6);
    // Clears whatever an abandoned strict pass left behind.
    numbers.fill(0);
    for (size_t i = 0; i < count; ++i) {
        numbers[i] = ReadNumberField(fields[i]);
    }
}

} // namespace numbora
