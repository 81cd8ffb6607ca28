#include "tools/history_rows.h"

#include "tools/csv_rows.h"

namespace numbora {

bool THistoryRows::Read(std::string_view text) {
    // Unquoted, a field is never longer than it is written, so the buffer never grows.
    Buffer.clear();
    Buffer.reserve(text.size());
    Views.clear();
    Rows.clear();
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
        GuessCsvDelimiter(text));
    return read && !overflow;
}

} // namespace numbora
