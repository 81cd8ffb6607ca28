#pragma once

// A lottery's published draw history, read from its CSV text: the columns found by their
// header names (or, without a header, by position), each row turned into a draw or refused
// with its line and the reason, and one draw kept per date.

#include "records/draw_date.h"
#include "records/result.h"
#include "tools/date_recognition.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numbora {

struct THistoryDraw {
    TDrawDate Date;
    TResultNumbers Numbers{}; // the six winning numbers ascending, then the bonus
    int64_t Line = 0;
};

// A row refused, or a row taken with a warning: its line and what is said of it.
struct THistoryRefusal {
    int64_t Line = 0;
    std::string Reason;
};

struct TDrawHistory {
    // Why the file as a whole cannot be read (no date column, dates that read both ways...),
    // or empty. Rows and draws are then empty too.
    std::string Problem;
    int64_t RowsRead = 0;                   // rows of data: the header and blank rows not counted
    TDateOrder Order = TDateOrder::Unknown; // how numeric dates were read
    std::vector<THistoryDraw> Draws;        // one per date, in the order of the file
    std::vector<THistoryRefusal> Refusals;  // in line order
    std::vector<THistoryRefusal> Warnings;  // rows taken all the same, in line order
};

// Reads the text of a CSV file (its byte-order mark already dropped). `order` says how
// numeric dates read; Unknown lets the file tell, and the file's Problem asks for the order
// when it cannot.
TDrawHistory ReadDrawHistory(std::string_view text, TDateOrder order);

// The header name with case and everything but letters and digits dropped: "Ball 1" is "ball1".
std::string NormalizedColumnName(std::string_view name);

} // namespace numbora
