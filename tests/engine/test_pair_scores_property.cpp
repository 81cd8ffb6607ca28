/*
 * Compares the two forms of pair scoring on generated results and weights, with the literal loop
 * as the reference for the fast form. Results and weights go to both forms alike, and the tables
 * are then compared cell by cell, including cells that hold no pair. The seeds are fixed, so a
 * failing round comes back on the next run.
 */
#include "engine/pair_scores.h"
#include "engine_test_data.h"

#include <gtest/gtest.h>
#include <vector>

namespace numbora {
namespace {

std::int16_t AnyWeighting(std::mt19937& random) {
    // Favour the extremes, where an overflow or a lost sign would show.
    std::uniform_int_distribution<int> pick(0, 9);
    // -32768, 32767 and 0 each come up once in ten on purpose; the other seven times the whole
    // 16-bit range is open.
    switch (pick(random)) {
    case 0:
        return -32768;
    case 1:
        return 32767;
    case 2:
        return 0;
    default:
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(-32768, 32767)(random));
    }
}

// Places that the records would refuse: zeros, numbers out of range, repeats, a bonus that
// repeats a winning number.
TResultNumbers RoughResult(std::mt19937& random) {
    // Of these 54 values five lie outside 1 to 49: -2, -1, 0, 50 and 51.
    std::uniform_int_distribution<int> near(-2, 51);
    TResultNumbers result;
    for (std::int16_t& number : result) {
        number = static_cast<std::int16_t>(near(random));
    }
    return result;
}

void ExpectSameTables(const TPairScoreTable& fast, const TPairScoreTable& literal,
                      const std::string& what) {
    for (int a = 0; a < NumberCount; ++a) {
        for (int b = 0; b < NumberCount; ++b) {
            ASSERT_EQ(fast[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)],
                      literal[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)])
                << what << " at [" << a << "][" << b << "]";
        }
    }
}

TEST(PairScoresProperty, FastFormEqualsTheLiteralLoop) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> size(2, 120);
    for (int round = 0; round < 400; ++round) {
        // The first two rounds make sure of the empty list and the single result, which the random
        // size never gives.
        const std::size_t count = round == 0 ? 0 : round == 1 ? 1 : size(random);
        const bool rough = round % 5 == 4;
        std::vector<TResultNumbers> results(count);
        for (TResultNumbers& result : results) {
            result = rough ? RoughResult(random) : test::RandomDraw(random);
        }
        TWeights weights;
        for (std::int16_t& weight : weights) {
            weight = AnyWeighting(random);
        }
        // Stale content from a previous calculation must not survive in either form.
        TPairScoreTable fast = test::FilledTable(round);
        // From round 1 on the two fills differ, so a cell that neither form writes shows up as a
        // difference.
        TPairScoreTable literal = test::FilledTable(-round);
        CalculatePairScores(results, weights, fast);
        CalculatePairScoresLiteral(results, weights, literal);
        ExpectSameTables(fast, literal,
                         "round " + std::to_string(round) + " with " + std::to_string(count) +
                             (rough ? " rough" : "") + " results");
        // A failed ASSERT leaves only ExpectSameTables, so the loop has to be stopped here.
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(PairScoresProperty, LongCollectionsAgreeToo) {
    std::mt19937 random(77);
    const std::vector<TResultNumbers> results = test::RandomDraws(random, 3000);
    // 3000 * -32768 = -98304000 stays well inside 32 bits, so these sums are compared without
    // clamping.
    for (const TWeights& weights : {DefaultWeights, TWeights{-32768, -32768, 32767, -1, 32767},
                                    TWeights{32767, 32767, 32767, 32767, 32767}}) {
        TPairScoreTable fast;
        TPairScoreTable literal;
        CalculatePairScores(results, weights, fast);
        CalculatePairScoresLiteral(results, weights, literal);
        ExpectSameTables(fast, literal, "3000 results");
    }
}

} // namespace
} // namespace numbora
