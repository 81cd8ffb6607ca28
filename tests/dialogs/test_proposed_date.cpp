// The date a result dialog proposes: the latest Saturday on or before today, in the short
// form, none when that draw is stored, and none (rather than no end) when the clock gives
// no date that a Saturday can be found from.

#include "dialogs/proposed_date.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace numbora::test {
namespace {

using ProposedDateTest = TDialogsTest;

TEST_F(ProposedDateTest, LatestSaturdayOnOrBeforeToday) {
    // The sample's last draw is Saturday 25/11/1995.
    struct TCase {
        TDrawDate Today;
        const char* Proposed;
    };
    const TCase cases[] = {
        {{2, 12, 1995}, "2/12/1995"}, // a Saturday: today itself
        {{3, 12, 1995}, "2/12/1995"}, // Sunday: the day before
        {{8, 12, 1995}, "2/12/1995"}, // Friday: six days before
        {{1, 12, 1995}, ""},          // Friday, but that Saturday's draw is stored
        {{6, 1, 1996}, "6/1/1996"},   // across the year
        {{3, 1, 1970}, "3/1/1970"},   // the first Saturday the calendar has
        {{2, 1, 1970}, ""},           // before it: the step back leaves the calendar
        {{1, 1, 1970}, ""},           //
        {TDrawDate::Unset(), ""},     // a clock that gives no date
        {{31, 2, 1996}, ""},          // nor one that is no date
    };
    for (const TCase& test : cases) {
        Today = test.Today;
        EXPECT_EQ(ProposedDrawDate(*Results), test.Proposed)
            << test.Today.Format(TDateForm::ShortForm);
    }
}

} // namespace
} // namespace numbora::test
