#pragma once

// The rows of a CSV text, by the usual rules (RFC 4180 quoting, a comma or a line end inside
// quotes, CR LF, LF or CR line ends, blanks about unquoted fields trimmed), read with libcsv.
// Blank rows, and rows of empty fields only, are passed over. The fields may also be
// separated by semicolons or tabs, as some lotteries' downloads have them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace numbora {

// One row: its fields and the line of the text it starts on, counted from 1.
using TCsvRowHandler = std::function<void(const std::vector<std::string>& fields, int64_t line)>;

// False only when memory ran out; the rows before it have been handed on. `delimiter`
// separates the fields: ',' by the rule, ';' or a tab in some downloads.
bool ForEachCsvRow(std::string_view text, const TCsvRowHandler& row, char delimiter = ',');

// The delimiter of a CSV text: of ',', ';' and tab, the one found most often outside quotes
// in its first line that holds any; ',' when none is.
char GuessCsvDelimiter(std::string_view text);

} // namespace numbora
