#include "dialogs/proposed_date.h"

#include "records/draw_date.h"
#include "records/results.h"

namespace numbora {

std::string ProposedDrawDate(const TResults& results) {
    constexpr int Saturday = 7;
    constexpr int DaysInWeek = 7;
    TDrawDate date; // today
    for (int step = 0; step < DaysInWeek; ++step) {
        if (date.DayOfWeek() == Saturday) {
            const std::string text = date.Format(TDateForm::ShortForm);
            return results.HasResult(text) ? std::string() : text;
        }
        date.PreviousDay();
    }
    return {};
}

} // namespace numbora
