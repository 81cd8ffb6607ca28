#include "tools/history_rows.h"

#include "tools/csv_rows.h"

#include <algorithm>

namespace numbora {

bool THistoryRows::Read(std::string_view text) {
    // Unquoted, a field is never longer than it is written, so the buffer never grows.
    Buffer.clear();
    Buffer.reserve(text.size());
    Views.clear();
    Rows.clear();
    // Room for the fields and rows at once, from the delimiters and line ends: a row of
    // fields costs no more than a few times its text.
    const char delimiter = GuessCsvDelimiter(text);
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const size_t fields =
        static_cast<size_t>(std::count(text.begin(), text.end(), delimiter)) + lines;
    Views.reserve(std::min(fields, text.size() / 2 + 1));
    Rows.reserve(std::min(lines, text.size() / 8 + 1));
    bool overflow = false;
    const bool read = ForEachCsvRow(
        text,
        [this, &overflow](const TCsvRow& row) {
            TRow stored{row.Line, row.Text, row.Problem, Views.size(), row.Fields.size()};
            for (std::string_view field : row.Fields) {
                const size_t at = Buffer.size();
                if (field.size() > Buffer.capacity() - at) {
                    overflow = true; // never: it would move the fields under their views
                    return false;
                }
                Buffer.append(field);
                Views.emplace_back(Buffer.data() + at, field.size());
            }
            Rows.push_back(stored);
            return true;
        },
        delimiter);
    return read && !overflow;
}

} // namespace numbora
