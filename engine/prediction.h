#pragma once

#include "engine/engine_types.h"
#include "engine/random_source.h"

namespace numbora {

// What the prediction is computed from: the loaded results (empty when none are loaded),
// the Markov weightings, the calculation mode (a command id) and whether the frequency modes
// count the bonus numbers.
struct TEngineInput {
    TResultList Results;
    TWeights Weight = DefaultWeights;
    std::int16_t CalculationMode = CalculationModeMarkov;
    bool IncludeBonus = false;
};

// Recomputes the six proposed numbers in the input's mode and sorts them ascending. The random
// mode draws from random and needs no results; every other mode leaves all six places 0 when
// there are no results. pairScore is rebuilt only by a Markov calculation with results and is
// left alone otherwise.
void CalculatePrediction(const TEngineInput& input, TPairScoreTable& pairScore,
                         TPredictionPlaces prediction, TRandomSource& random);

} // namespace numbora
