#pragma once

#include "engine/engine_types.h"
#include "engine/random_source.h"

namespace numbora {

// The six most (mode 119) or least (mode 118) frequently drawn numbers, counted as
// CountFrequencies does. Among equal counts the lower numbers come first. Any other mode
// leaves the numbers in their natural order, 1 to 6.
void CalculateFrequentNumbers(TResultList results, bool includeBonus, std::int16_t mode,
                              TPredictionPlaces prediction);
// The same selection from counts already made.
void SelectFrequentNumbers(const TFrequencies& frequencies, std::int16_t mode,
                           TPredictionPlaces prediction);

// Six distinct numbers, each draw r of the source giving r mod 49 + 1; a draw that repeats an
// earlier place is drawn again.
void CalculateRandomNumbers(TRandomSource& random, TPredictionPlaces prediction);

} // namespace numbora
