#include "engine/markov_chain.h"

#include "engine/pair_scores.h"

#include <algorithm>
#include <limits>

namespace numbora {
namespace {

constexpr std::int32_t NoScore = std::numeric_limits<std::int32_t>::min();

std::int32_t Score(const TPairScoreTable& pairScore, int larger, int smaller) {
    return pairScore[static_cast<std::size_t>(larger - 1)][static_cast<std::size_t>(smaller - 1)];
}

bool IsChosen(TConstPredictionPlaces prediction, int number) {
    return std::find(prediction.begin(), prediction.end(), number) != prediction.end();
}

} // namespace

TMarkovStep NextMarkovNumber(const TPairScoreTable& pairScore, std::int16_t larger,
                             std::int16_t smaller, TConstPredictionPlaces prediction) {
    if (smaller < 1 || larger <= smaller || larger > NumberCount) {
        return {larger, smaller, 0};
    }

    std::int32_t bestUp = NoScore;
    std::int16_t upCandidate = 0;
    for (int k = smaller + 1; k <= NumberCount; ++k) {
        const std::int32_t score = Score(pairScore, k, smaller);
        if (score <= bestUp || k == larger || IsChosen(prediction, k)) {
            continue;
        }
        bestUp = score;
        upCandidate = static_cast<std::int16_t>(k);
    }

    std::int32_t bestDown = NoScore;
    std::int16_t downCandidate = 0;
    for (int k = 1; k <= larger - 1; ++k) {
        const std::int32_t score = Score(pairScore, larger, k);
        if (score <= bestDown || k == smaller || IsChosen(prediction, k)) {
            continue;
        }
        bestDown = score;
        downCandidate = static_cast<std::int16_t>(k);
    }

    if (bestUp > bestDown) {
        return {upCandidate, smaller, upCandidate};
    }
    if (downCandidate == 0) {
        // Only a table whose every free score is the smallest 32-bit value gets here.
        return {larger, smaller, 0};
    }
    return {larger, downCandidate, downCandidate};
}

void SelectMarkovNumbers(const TPairScoreTable& pairScore, TPredictionPlaces prediction) {
    std::int32_t best = NoScore;
    for (int a = 2; a <= NumberCount; ++a) {
        for (int b = 1; b <= a - 1; ++b) {
            const std::int32_t score = Score(pairScore, a, b);
            if (score > best) {
                best = score;
                prediction[0] = static_cast<std::int16_t>(a);
                prediction[1] = static_cast<std::int16_t>(b);
            }
        }
    }
    if (prediction[0] == 0) {
        return;
    }

    std::int16_t larger = prediction[0];
    std::int16_t smaller = prediction[1];
    for (std::size_t place = 2; place < prediction.size(); ++place) {
        const TMarkovStep step = NextMarkovNumber(pairScore, larger, smaller, prediction);
        if (step.Chosen == 0) {
            return;
        }
        prediction[place] = step.Chosen;
        larger = step.Larger;
        smaller = step.Smaller;
    }
}

void CalculateMarkovNumbers(TResultList results, const TWeights& weight, TPairScoreTable& pairScore,
                            TPredictionPlaces prediction) {
    CalculatePairScores(results, weight, pairScore);
    SelectMarkovNumbers(pairScore, prediction);
}

} // namespace numbora
