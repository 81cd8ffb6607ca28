#pragma once

// The draw date a result dialog proposes when a result is added: the latest Saturday on or
// before today, in the short form ("5/1/1995").

#include <string>

namespace numbora {

class TResults;

// At most six days are stepped back, so a clock that gives no valid date (or one so early
// that the step back leaves the calendar) proposes nothing rather than searching for ever.
// Empty too when `results` already holds that Saturday's draw.
std::string ProposedDrawDate(const TResults& results);

} // namespace numbora
