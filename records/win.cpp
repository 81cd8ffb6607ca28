/*
 * Sorts the numbers of one checked entry and builds its line for the winning entries list.
 */
#include "records/win.h"

#include <algorithm>

namespace numbora {

TWin::TWin(const std::array<int16_t, 6>& numbers, int16_t matches, int16_t bonus)
    : Numbers(numbers), Matches(matches), Bonus(bonus) {
    std::sort(Numbers.begin(), Numbers.end());
}

int16_t TWin::GetText(std::string& line) const {
    line.clear();
    for (size_t i = 0; i < Numbers.size(); ++i) {
        if (i > 0) {
            line += ", ";
        }
        if (Numbers[i] < 10) {
            // Two spaces stand in for the missing digit in the list.
            line += "  ";
        }
        line += std::to_string(Numbers[i]);
    }
    if (Matches != 0) {
        line += "  :  " + std::to_string(Matches) + (Matches == 1 ? " match" : " matches");
        // The bonus is named with five matches only; four and the bonus read "4 matches".
        if (Matches == 5 && Bonus != 0) {
            line += " and bonus";
        }
    } else {
        line += "  :  no matches";
    }
    return Matches;
}

} // namespace numbora
