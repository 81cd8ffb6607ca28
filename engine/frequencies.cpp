#include "engine/frequencies.h"

#include <limits>

namespace numbora {
namespace {

void CountNumber(std::int16_t number, TFrequencies& counts) {
    if (number < 1 || number > NumberCount) {
        return;
    }
    std::int16_t& counter = counts[static_cast<std::size_t>(number - 1)];
    if (counter < std::numeric_limits<std::int16_t>::max()) {
        ++counter;
    }
}

} // namespace

void CountFrequencies(TResultList results, bool includeBonus, TFrequencies& counts) {
    counts.fill(0);
    for (const TResultNumbers& result : results) {
        for (int place = 0; place < WinningCount; ++place) {
            CountNumber(result[static_cast<std::size_t>(place)], counts);
        }
        if (includeBonus) {
            CountNumber(result[BonusPlace], counts);
        }
    }
}

} // namespace numbora
