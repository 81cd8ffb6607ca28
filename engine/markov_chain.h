#pragma once

#include "engine/engine_types.h"

namespace numbora {

// One link of the chain: the next pair (larger number first) and the number it added.
struct TMarkovStep {
    std::int16_t Larger = 0;
    std::int16_t Smaller = 0;
    std::int16_t Chosen = 0;
};

// Extends the pair larger > smaller by one number: the best partner above the smaller number,
// scored with the smaller number, against the best partner below the larger number, scored
// with the larger number. Within a direction the lowest of equal scores wins; between the
// directions a tie keeps the larger number. Numbers already in prediction are passed over.
// Chosen is 0 only when no number qualifies, which scored tables never produce.
TMarkovStep NextMarkovNumber(const TPairScoreTable& pairScore, std::int16_t larger,
                             std::int16_t smaller, TConstPredictionPlaces prediction);

// Fills the six places in chain order from a scored table: the best pair first (the first of
// equal scores with the smallest larger, then the smallest smaller number), then four links.
// The places must hold 0 on entry.
void SelectMarkovNumbers(const TPairScoreTable& pairScore, TPredictionPlaces prediction);

// Scores the pairs of the results into pairScore and selects the six numbers from them.
void CalculateMarkovNumbers(TResultList results, const TWeights& weight, TPairScoreTable& pairScore,
                            TPredictionPlaces prediction);

} // namespace numbora
