/*
 * Clears the six places, lets the calculation chosen by the mode fill them, and sorts whatever
 * they then hold.
 */
#include "engine/prediction.h"

#include "engine/markov_chain.h"
#include "engine/selection.h"
#include "engine/sort_array.h"

#include <algorithm>

namespace numbora {

void CalculatePrediction(const TEngineInput& input, TPairScoreTable& pairScore,
                         TPredictionPlaces prediction, TRandomSource& random) {
    // The Markov selection requires places that hold 0, and these zeros are also the outcome when
    // no calculation runs.
    std::fill(prediction.begin(), prediction.end(), std::int16_t{0});
    if (input.CalculationMode == CalculationModeRandom) {
        CalculateRandomNumbers(random, prediction);
    } else if (!input.Results.empty()) {
        switch (input.CalculationMode) {
        case CalculationModeMarkov:
            CalculateMarkovNumbers(input.Results, input.Weight, pairScore, prediction);
            break;
        case CalculationModeMostFrequent:
        case CalculationModeLeastFrequent:
            CalculateFrequentNumbers(input.Results, input.IncludeBonus, input.CalculationMode,
                                     prediction);
            break;
        default:
            break;
        }
    }
    // Sorting waits until the end because the chain is filled in link order; constructing the
    // temporary does the work.
    TSortArray(prediction, true);
}

} // namespace numbora
