#pragma once

// One row of a draw history read into a draw: its date, recognised once and resolved when
// the file's order of day and month is known, and its seven numbers. Below a header the
// columns say where each is; without one, the row's first date is the date and the next
// seven whole numbers are the six and the bonus.

#include "records/draw_date.h"
#include "records/result.h"
#include "tools/date_recognition.h"
#include "tools/history_columns.h"
#include "tools/history_refusal.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numbora {

// A field that a draw is read from is refused beyond this.
inline constexpr size_t MaxFieldBytes = 1024;

// The date of a row as written.
struct THistoryRowDate {
    TRecognizedDate Date;
    std::string Text; // as written; a split date's parts joined ("Sat 21 Aug 2021")
    size_t Field = 0; // without a header: the field it was found in
};

class THistoryRowReader {
public:
    // `columns` null: the file has no header.
    explicit THistoryRowReader(const THistoryColumns* columns);

    // The date of the row, or why it has none (a field too long for the draw, too).
    std::optional<THistoryRowDate> ReadDate(std::span<const std::string_view> fields,
                                            THistoryRefusal& refusal) const;
    // The date in the file's order, or why a results file cannot hold it.
    static std::optional<TDrawDate> ResolveDate(const THistoryRowDate& date, TDateOrder order,
                                                THistoryRefusal& refusal);
    // The six numbers ascending and the bonus, or why they cannot be stored. `aboveRange`
    // tells whether any of them is a whole number above 49.
    std::optional<TResultNumbers> ReadNumbers(std::span<const std::string_view> fields,
                                              const THistoryRowDate& date, THistoryRefusal& refusal,
                                              bool* aboveRange) const;

private:
    const THistoryColumns* Columns;
    std::vector<size_t> Used; // the columns read below a header
};

} // namespace numbora
