/*
 * Checks how a draw date is read, written, validated, stepped and compared, mostly with tables of
 * cases. Reading and validity are separate: text that cannot be read gives 0/0/0, while a readable
 * but impossible day keeps its numbers and fails IsValid(). Weekdays and steps are then compared
 * with std::chrono over 230 years. A date made without arguments asks a replaceable source for
 * today, which the last test sets for one scope before it turns to the local clock.
 */
#include "records/draw_date.h"
#include "tests/support/scoped_seam.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace numbora {
namespace {

struct TReadCase {
    const char* Text;
    int Day, Month, Year; // 0, 0, 0: unreadable
    bool Valid;
};

// Slashes separate, and a run of them counts as one; whatever follows the third number is ignored.
// Blanks may stand before a number but not after it. Years 1 to 69 become 2001 to 2069 and 70 to
// 99 become 1970 to 1999, while 100 stays 100. A zero is unreadable. So is a number too large for
// its field: day 127 is read but 128 is not, and year 32767 is read but 32768 is not.
const TReadCase ReadCases[] = {
    {"19/11/1994", 19, 11, 1994, true},
    {"19/11/94", 19, 11, 1994, true},
    {" 19/ 11/ 1994", 19, 11, 1994, true},
    {"\t19/11/1994", 19, 11, 1994, true},
    {"/19//11/1994/", 19, 11, 1994, true},
    {"19/11/1994/7", 19, 11, 1994, true},
    {"19/11/1994/x", 19, 11, 1994, true},
    {"+19/11/1994", 19, 11, 1994, true},
    {"5/1/95", 5, 1, 1995, true},
    {"05/01/1995", 5, 1, 1995, true},
    {"1/1/69", 1, 1, 2069, true},
    {"1/1/70", 1, 1, 1970, true},
    {"1/1/05", 1, 1, 2005, true},
    {"1/1/99", 1, 1, 1999, true},
    {"1/1/100", 1, 1, 100, false},
    {"1/1/2000", 1, 1, 2000, true},
    {"1/1/00", 0, 0, 0, false},
    {"0/1/1995", 0, 0, 0, false},
    {"-0/1/1995", 0, 0, 0, false},
    {"19 /11/1994", 0, 0, 0, false},
    {"19/11/1994 ", 0, 0, 0, false},
    {"19/11/1994x", 0, 0, 0, false},
    {"19-11-1994", 0, 0, 0, false},
    {"19.11.1994", 0, 0, 0, false},
    {"19/11", 0, 0, 0, false},
    {"19//11", 0, 0, 0, false},
    {"", 0, 0, 0, false},
    {"///", 0, 0, 0, false},
    {"+/11/1994", 0, 0, 0, false},
    {"+-19/11/1994", 0, 0, 0, false},
    {"1 9/11/1994", 0, 0, 0, false},
    {"257/11/1994", 0, 0, 0, false},
    {"128/11/1994", 0, 0, 0, false},
    {"127/11/1994", 127, 11, 1994, false},
    {"-128/11/1994", -128, 11, 1994, false},
    {"1/1/32767", 1, 1, 32767, true},
    {"1/1/32768", 0, 0, 0, false},
    {"1/1/99999999999999999999", 0, 0, 0, false},
    {"1/1/-5", 1, 1, -5, false},
    {"000019/011/001994", 19, 11, 1994, true},
    {"32/1/1995", 32, 1, 1995, false},
    {"31/2/1995", 31, 2, 1995, false},
    {"5/1/1969", 5, 1, 1969, false},
    {"31/12/1969", 31, 12, 1969, false},
    {"29/2/1996", 29, 2, 1996, true},
    {"29/2/2000", 29, 2, 2000, true},
    {"29/2/1995", 29, 2, 1995, false},
    {"29/2/2100", 29, 2, 2100, false},
    {"1/13/1995", 1, 13, 1995, false},
};

TEST(DrawDate, ReadsDayFirstTextByTheTokenRules) {
    for (const TReadCase& c : ReadCases) {
        TDrawDate date{std::string_view(c.Text)};
        EXPECT_EQ(date.Day, c.Day) << c.Text;
        EXPECT_EQ(date.Month, c.Month) << c.Text;
        EXPECT_EQ(date.Year, c.Year) << c.Text;
        EXPECT_EQ(date.IsValid(), c.Valid) << c.Text;
        if (!c.Valid) {
            // An invalid date has no weekday, even if its numbers were readable, as with
            // 31/2/1995.
            EXPECT_EQ(date.DayOfWeek(), 0) << c.Text;
        }
    }
}

TEST(DrawDate, WritesBothForms) {
    // The padded form fills the year to four digits as well, so year 100 becomes 0100. An unset
    // date is written with zeros and not refused.
    struct TCase {
        TDrawDate Date;
        const char* Padded;
        const char* Short;
    } cases[] = {
        {TDrawDate(5, 1, 1995), "05/01/1995", "5/1/1995"},
        {TDrawDate(19, 11, 1994), "19/11/1994", "19/11/1994"},
        {TDrawDate(1, 1, 100), "01/01/0100", "1/1/100"},
        {TDrawDate::Unset(), "00/00/0000", "0/0/0"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.Date.Format(TDateForm::PaddedForm), c.Padded);
        EXPECT_EQ(c.Date.Format(TDateForm::ShortForm), c.Short);
    }
}

TEST(DrawDate, KnownWeekdaysAndLeapYears) {
    // Weekdays count from 1 for Sunday to 7 for Saturday, which leaves 0 free for an invalid date.
    EXPECT_EQ(TDrawDate("19/11/1994").DayOfWeek(), 7);
    EXPECT_EQ(TDrawDate("1/1/1970").DayOfWeek(), 5);
    EXPECT_EQ(TDrawDate("29/2/2000").DayOfWeek(), 3);
    EXPECT_TRUE(TDrawDate(1, 1, 1996).IsLeapYear());
    EXPECT_TRUE(TDrawDate(1, 1, 2000).IsLeapYear());
    // Leap years follow the calendar rule even for years before 1970, where a date itself is not
    // valid: 1900 and 2100 are divisible by 100 but not by 400.
    EXPECT_FALSE(TDrawDate(1, 1, 1900).IsLeapYear());
    EXPECT_FALSE(TDrawDate(1, 1, 2100).IsLeapYear());
    EXPECT_EQ(TDrawDate(1, 2, 1996).DaysInMonth(), 29);
    EXPECT_EQ(TDrawDate(1, 2, 1995).DaysInMonth(), 28);
    EXPECT_EQ(TDrawDate(1, 4, 1995).DaysInMonth(), 30);
    EXPECT_EQ(TDrawDate(1, 12, 1995).DaysInMonth(), 31);
}

// Every day from 1970 to 2199, walking backwards with PreviousDay, against the standard
// library's civil calendar: validity, weekday and the step itself.
TEST(DrawDate, AgreesWithTheCivilCalendarEveryDay) {
    using namespace std::chrono;
    // The range takes in both 2000, a leap year, and 2100, which is none.
    TDrawDate date(31, 12, 2199);
    sys_days day = sys_days(year(2199) / December / 31);
    const sys_days first = sys_days(year(1970) / January / 1);
    for (; day >= first; day -= days(1)) {
        year_month_day civil(day);
        // The assertions are fatal because both calendars step together: after one wrong step
        // every later day would fail too.
        ASSERT_EQ(date.Day, static_cast<int>(static_cast<unsigned>(civil.day())));
        ASSERT_EQ(date.Month, static_cast<int>(static_cast<unsigned>(civil.month())));
        ASSERT_EQ(date.Year, static_cast<int>(civil.year()));
        ASSERT_TRUE(date.IsValid());
        // The standard library counts weekdays from 0 for Sunday, hence the 1 added.
        ASSERT_EQ(date.DayOfWeek(), static_cast<int>(weekday(day).c_encoding()) + 1)
            << date.Format(TDateForm::ShortForm);
        date.PreviousDay();
    }
    // The last step of the loop goes one day below the valid range. From there PreviousDay() does
    // nothing, as the date is no longer valid.
    EXPECT_EQ(date.Format(TDateForm::ShortForm), "31/12/1969");
    EXPECT_FALSE(date.IsValid());
    date.PreviousDay();
    EXPECT_EQ(date.Format(TDateForm::ShortForm), "31/12/1969");
}

// Each step back from From reaches To, and the step on from To comes back.
TEST(DrawDate, DayStepsCrossMonthsAndYears) {
    // The last pair is an impossible day, which has to stay as it is in both directions.
    struct TCase {
        const char* From;
        const char* To;
    } cases[] = {{"1/3/1996", "29/2/1996"},
                 {"1/3/1995", "28/2/1995"},
                 {"1/1/1995", "31/12/1994"},
                 {"1/5/1995", "30/4/1995"},
                 {"31/2/1995", "31/2/1995"}};
    for (const TCase& c : cases) {
        TDrawDate date(c.From);
        date.PreviousDay();
        EXPECT_EQ(date.Format(TDateForm::ShortForm), c.To) << c.From;
        TDrawDate back(c.To);
        back.NextDay();
        EXPECT_EQ(back.Format(TDateForm::ShortForm), c.From) << c.To;
    }
}

TEST(DrawDate, ComparesByYearThenMonthThenDay) {
    // The earlier date has the larger day and month, so comparing those before the year would give
    // the wrong order.
    TDrawDate a("31/12/1994");
    TDrawDate b("1/1/1995");
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b > a);
    EXPECT_FALSE(b < a);
    TDrawDate c("19/11/1994");
    EXPECT_TRUE(c == TDrawDate("19/11/94"));
    EXPECT_FALSE(c < c);
    EXPECT_FALSE(c > c);
    EXPECT_TRUE(TDrawDate("1/12/1994") > TDrawDate("30/11/1994"));
    EXPECT_FALSE(TDrawDate("1/1/1995") == TDrawDate("1/2/1995"));
}

TEST(DrawDate, TodayComesFromTheSourceOrTheLocalCalendar) {
    {
        // The source is replaced only inside this block; the part below needs the real one back.
        const test::TScopedSeam today(TDrawDate::SetTodaySource,
                                      [] { return TDrawDate(24, 12, 2005); });
        EXPECT_EQ(TDrawDate(), TDrawDate(24, 12, 2005));
    }

    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    TDrawDate today;
    // Around midnight the two readings may straddle a day.
    if (today.Day == local.tm_mday) {
        // The C library counts months from 0 and years from 1900, so both are shifted before
        // comparing.
        EXPECT_EQ(today, TDrawDate(static_cast<int8_t>(local.tm_mday),
                                   static_cast<int8_t>(local.tm_mon + 1),
                                   static_cast<int16_t>(local.tm_year + 1900)));
    }
    EXPECT_TRUE(today.IsValid());
}

} // namespace
} // namespace numbora
