#pragma once

// The rows of a draw history's CSV text, held at the cost of the text itself: every field in
// one buffer, each row a run of views into it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numbora {

class THistoryRows {
public:
    struct TRow {
        int64_t Line = 0;
        std::string_view Text;    // as written, into the CSV text
        std::string_view Problem; // why the reader could not read it; no fields then
        size_t FirstField = 0;
        size_t FieldCount = 0;
    };

    // Reads `text`, which must outlive the rows. False only when memory ran out.
    bool Read(std::string_view text);

    size_t Size() const { return Rows.size(); }
    const TRow& Row(size_t row) const { return Rows[row]; }
    std::span<const std::string_view> Fields(size_t row) const {
        return {Views.data() + Rows[row].FirstField, Rows[row].FieldCount};
    }

private:
    std::string Buffer; // reserved once at the text's size, so that the views stay put
    std::vector<std::string_view> Views;
    std::vector<TRow> Rows;
};

} // namespace numbora
