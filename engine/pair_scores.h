#pragma once

#include "engine/engine_types.h"

namespace numbora {

// Rebuilds the Markov pair scores from scratch: with every result each pair a > b receives
// one weighting, chosen by the first rule that applies:
//   0  a and b both winning numbers
//   1  one winning number, the other the bonus
//   2  one winning number
//   3  one the bonus
//   4  neither winning nor bonus
// The bonus always counts, whatever Include Bonus Numbers says. A place that holds no number
// from 1 to 49 never matches a pair; a bonus that repeats a winning number counts as winning.
//
// With at most 32767 results no score can leave the 32-bit range (each result adds one 16-bit
// weighting to a pair); the sums are kept wide and clamped to -2147483647..2147483647 so that
// even larger lists keep every score above the smallest 32-bit value, which the chain search
// relies on.
//
// The program uses CalculatePairScores, which touches only the 21 pairs and seven numbers of
// each result and derives every score from the counts of its pair classes.
void CalculatePairScores(TResultList results, const TWeights& weight, TPairScoreTable& pairScore);

// The same scores by visiting all 1176 pairs for every result, rule by rule. Much slower; kept
// to check the fast form against.
void CalculatePairScoresLiteral(TResultList results, const TWeights& weight,
                                TPairScoreTable& pairScore);

} // namespace numbora
