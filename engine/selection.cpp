/*
 * Picks six numbers either by ranking all 49 on how often they were drawn or by drawing them from
 * a random source. The ranking sorts counts and numbers in step and keeps the first places; the
 * random route fills one place at a time.
 */
#include "engine/selection.h"

#include "engine/frequencies.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace numbora {

void CalculateFrequentNumbers(TResultList results, bool includeBonus, std::int16_t mode,
                              TPredictionPlaces prediction) {
    TFrequencies counts;
    CountFrequencies(results, includeBonus, counts);
    SelectFrequentNumbers(counts, mode, prediction);
}

void SelectFrequentNumbers(const TFrequencies& frequencies, std::int16_t mode,
                           TPredictionPlaces prediction) {
    // The sort reorders the counts, so it works on a copy and leaves the caller's table as it was.
    TFrequencies counts = frequencies;
    std::array<std::int16_t, NumberCount> numbers{};
    std::iota(numbers.begin(), numbers.end(), std::int16_t{1});

    // Bubble the two arrays together; equal counts never change places, so ties keep the
    // lower numbers first.
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < counts.size(); ++i) {
            // The comparisons must stay strict: exchanging equal counts would set the flag on each
            // pass and the loop would never end.
            const bool outOfOrder =
                (mode == CalculationModeMostFrequent && counts[i] < counts[i + 1]) ||
                (mode == CalculationModeLeastFrequent && counts[i] > counts[i + 1]);
            if (outOfOrder) {
                std::swap(counts[i], counts[i + 1]);
                std::swap(numbers[i], numbers[i + 1]);
                exchanged = true;
            }
        }
    }
    std::copy_n(numbers.begin(), prediction.size(), prediction.begin());
}

void CalculateRandomNumbers(TRandomSource& random, TPredictionPlaces prediction) {
    for (std::size_t place = 0; place < prediction.size(); ++place) {
        // Covers only the places before this one, so the number just stored is not compared with
        // itself.
        const auto earlier = prediction.first(place);
        std::int16_t number = 0;
        do {
            // Relies on draws that are not negative: 48 gives 49, 49 gives 1, and 32767 gives 36.
            number = static_cast<std::int16_t>(random.Next() % NumberCount + 1);
            prediction[place] = number;
        } while (std::find(earlier.begin(), earlier.end(), number) != earlier.end());
    }
}

} // namespace numbora
