#pragma once

// The calendar date of a draw: read from day-first text ("19/11/1994"), written back in
// two forms, compared, stepped back by a day, and taken from today's local calendar.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace numbora {

enum class TDateForm {
    PaddedForm, // "%2.2d/%2.2d/%4.4d": 05/01/1995
    ShortForm,  // "%d/%d/%d": 5/1/1995
};

class TDrawDate {
public:
    // Where "today" comes from; the local calendar unless a test fixes it.
    using TTodaySource = std::function<TDrawDate()>;

    // Today's date.
    TDrawDate();
    // The date read from day-first text, or the unset date (all fields 0) when the text
    // cannot be read. Reading does not check validity: 31/2/1995 reads and is invalid.
    explicit TDrawDate(std::string_view text);
    constexpr TDrawDate(int8_t day, int8_t month, int16_t year)
        : Day(day), Month(month), Year(year) {}

    static TDrawDate Unset() { return TDrawDate(0, 0, 0); }

    // Replaces the source of today's date and returns the previous one; an empty function
    // puts back the local calendar.
    static TTodaySource SetTodaySource(TTodaySource source);
    // Today from the operating system's local calendar.
    static TDrawDate LocalToday();

    bool IsValid() const;
    bool IsLeapYear() const;
    int DaysInMonth() const;
    // 1 = Sunday ... 7 = Saturday; 0 for an invalid date.
    int DayOfWeek() const;
    // Steps back one day; an invalid date is left as it is.
    void PreviousDay();
    // Steps on one day; an invalid date is left as it is.
    void NextDay();
    std::string Format(TDateForm form) const;

    bool operator==(const TDrawDate& other) const {
        return Day == other.Day && Month == other.Month && Year == other.Year;
    }
    bool operator<(const TDrawDate& other) const {
        if (Year != other.Year) {
            return Year < other.Year;
        }
        if (Month != other.Month) {
            return Month < other.Month;
        }
        return Day < other.Day;
    }
    bool operator>(const TDrawDate& other) const { return other < *this; }

    int8_t Day = 0;
    int8_t Month = 0;
    int16_t Year = 0;
};

} // namespace numbora
