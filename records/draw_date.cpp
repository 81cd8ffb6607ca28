/*
 * Holds a calendar day, read from text or taken from a clock, and moves it one day at a time.
 * Parsing checks the form and the range of each number but not the calendar. IsValid does that,
 * and DayOfWeek, PreviousDay and NextDay ask it first. The default constructor uses the
 * process-wide source installed through SetTodaySource, or the local clock when none is set.
 */
#include "records/draw_date.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>

namespace numbora {
namespace {

constexpr std::array<int, 12> MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A function-local static exists from its first use, so dates built during static initialisation
// can use it.
TDrawDate::TTodaySource& TodaySource() {
    static TDrawDate::TTodaySource source;
    return source;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One token of a date: blanks, at most one sign, digits and nothing after them, a value
// from `low` to `high` and not zero.
std::optional<int> ReadToken(std::string_view token, int low, int high) {
    size_t at = 0;
    while (at < token.size() && IsBlank(token[at])) {
        ++at;
    }
    bool negative = false;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
        negative = token[at] == '-';
        ++at;
    }
    if (at == token.size()) {
        return std::nullopt;
    }
    long value = 0;
    for (; at < token.size(); ++at) {
        char c = token[at];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > 100000) { // already too large for any field; stop before it can overflow
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value == 0 || value < low || value > high) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

TDrawDate::TDrawDate() : TDrawDate(TodaySource() ? TodaySource()() : LocalToday()) {}

TDrawDate::TDrawDate(std::string_view text) {
    std::array<std::string_view, 3> tokens;
    size_t found = 0;
    size_t start = 0;
    // Empty pieces are skipped and reading stops after three, so "5//3/2004" and "5/3/2004/x" both
    // give 5, 3 and 2004.
    while (found < tokens.size() && start <= text.size()) {
        size_t slash = text.find('/', start);
        size_t end = slash == std::string_view::npos ? text.size() : slash;
        if (end > start) {
            tokens[found++] = text.substr(start, end - start);
        }
        start = end + 1;
    }
    if (found < tokens.size()) {
        return;
    }
    constexpr int smallMin = INT8_MIN;
    constexpr int smallMax = INT8_MAX;
    // These limits make the narrowing casts below lossless. A day of 200 is refused here, while 45
    // passes and is left to IsValid.
    std::optional<int> day = ReadToken(tokens[0], smallMin, smallMax);
    std::optional<int> month = ReadToken(tokens[1], smallMin, smallMax);
    std::optional<int> year = ReadToken(tokens[2], std::numeric_limits<int16_t>::min(),
                                        std::numeric_limits<int16_t>::max());
    if (!day || !month || !year) {
        return;
    }
    int fullYear = *year;
    // Two-digit years span 1970 to 2069: 69 becomes 2069 and 70 becomes 1970. Others stay as
    // written.
    if (fullYear >= 0 && fullYear <= 69) {
        fullYear += 2000;
    } else if (fullYear >= 70 && fullYear <= 99) {
        fullYear += 1900;
    }
    Day = static_cast<int8_t>(*day);
    Month = static_cast<int8_t>(*month);
    Year = static_cast<int16_t>(fullYear);
}

TDrawDate::TTodaySource TDrawDate::SetTodaySource(TTodaySource source) {
    // Returns the previous source so that the caller can put it back; an empty one restores the
    // local clock.
    return std::exchange(TodaySource(), std::move(source));
}

TDrawDate TDrawDate::LocalToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return Unset();
    }
    return TDrawDate(static_cast<int8_t>(local.tm_mday), static_cast<int8_t>(local.tm_mon + 1),
                     static_cast<int16_t>(local.tm_year + 1900));
}

bool TDrawDate::IsLeapYear() const {
    return Year % 400 == 0 || (Year % 4 == 0 && Year % 100 != 0);
}

int TDrawDate::DaysInMonth() const {
    // A month out of range gives 0 and never reaches the table.
    if (Month < 1 || Month > 12) {
        return 0;
    }
    if (Month == 2 && IsLeapYear()) {
        return 29;
    }
    return MonthLengths[static_cast<size_t>(Month - 1)];
}

bool TDrawDate::IsValid() const {
    return Year >= 1970 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInMonth();
}

int TDrawDate::DayOfWeek() const {
    if (!IsValid()) {
        return 0;
    }
    int y = Year;
    int m = Month;
    int d = Day;
    int p = y - 1;
    // Counts days modulo 7, a year adding one weekday plus its leap days. Months are taken as
    // alternating 31 and 30 days, and the steps below correct that: September gets 248 - 4 - 2 =
    // 242 days before it, but has 243. The result runs from 1 for Sunday to 7 for Saturday;
    // 1/1/2000 gives 2491 % 7 + 1 = 7.
    int n = y + p / 4 - p / 100 + p / 400 + 31 * (m - 1) - (m - 1) / 2 + d + 6;
    if (m == 9) {
        ++n;
    }
    if (m == 11) {
        ++n;
    }
    if (IsLeapYear() && m > 2) {
        ++n;
    }
    if (m > 2) {
        n -= 2;
    }
    return n % 7 + 1;
}

void TDrawDate::PreviousDay() {
    if (!IsValid()) {
        return;
    }
    --Day;
    if (Day == 0) {
        if (Month == 1) {
            Month = 12;
            --Year;
        } else {
            --Month;
        }
        // The month must have moved already, since this asks for the new month's length: 1/3/2004
        // becomes 29/2/2004. Stepping back from 1/1/1970 gives a date IsValid rejects, so further
        // steps do nothing.
        Day = static_cast<int8_t>(DaysInMonth());
    }
}

void TDrawDate::NextDay() {
    if (!IsValid()) {
        return;
    }
    if (Day < DaysInMonth()) {
        ++Day;
    } else {
        Day = 1;
        if (Month == 12) {
            Month = 1;
            ++Year;
        } else {
            ++Month;
        }
    }
}

std::string TDrawDate::Format(TDateForm form) const {
    char text[32];
    // Pads 5/3/2004 to "05/03/2004" or leaves it as it is. Validity is not checked, and the
    // longest values of these types fit the buffer.
    std::snprintf(text, sizeof text,
                  form == TDateForm::PaddedForm ? "%2.2d/%2.2d/%4.4d" : "%d/%d/%d", Day, Month,
                  Year);
    return text;
}

} // namespace numbora
