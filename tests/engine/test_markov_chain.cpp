/*
 * Checks the two steps of the Markov prediction: scoring each pair of numbers from the results,
 * and following the best scores from pair to pair. Both scoring forms run through the same tests.
 * The chain is tested on computed tables and on tables filled by hand, where ties and missing
 * partners can be set up. Predictions here stand in the order in which the chain found them, not
 * ascending.
 */
#include "engine/markov_chain.h"
#include "engine/pair_scores.h"
#include "engine_test_data.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace numbora {
namespace {

using test::ExampleResult;
using test::FilledTable;
using test::Score;
using test::TPrediction;

using TScoring = void (*)(TResultList, const TWeights&, TPairScoreTable&);

// The parameter is the scoring function itself, so every test of this suite runs once for each
// form.
class PairScoreForms : public ::testing::TestWithParam<TScoring> {};

TEST_P(PairScoreForms, OneResultScoresEveryPairClass) {
    const std::vector<TResultNumbers> results = {ExampleResult};
    TPairScoreTable table = FilledTable(-99);
    GetParam()(results, DefaultWeights, table);

    // The expected scores are the default weights in their order: both numbers winning, one
    // winning with the bonus, one winning, the bonus alone, neither.
    EXPECT_EQ(Score(table, 12, 5), 4); // two winning numbers
    EXPECT_EQ(Score(table, 47, 41), 4);
    EXPECT_EQ(Score(table, 9, 5), 3); // winning number and bonus, either way round
    EXPECT_EQ(Score(table, 12, 9), 3);
    EXPECT_EQ(Score(table, 6, 5), 2); // one winning number
    EXPECT_EQ(Score(table, 49, 47), 2);
    EXPECT_EQ(Score(table, 9, 1), 1); // the bonus alone
    EXPECT_EQ(Score(table, 10, 9), 1);
    EXPECT_EQ(Score(table, 2, 1), 0); // neither
    // Only cells with the larger number first hold a score. The diagonal and the other half must
    // be set to 0; a cell left unwritten would still show -99.
    for (int a = 1; a <= NumberCount; ++a) {
        for (int b = a; b <= NumberCount; ++b) {
            EXPECT_EQ(Score(table, a, b), 0) << a << "," << b;
        }
    }
}

TEST_P(PairScoreForms, EveryResultAddsOneWeightingToEveryPair) {
    std::mt19937 random(11);
    const std::vector<TResultNumbers> results = test::RandomDraws(random, 37);
    // With five equal weights the class of a pair does not matter: each must reach -5 * 37 = -185.
    // A result left out or a pair weighted twice would show.
    const TWeights same = {-5, -5, -5, -5, -5};
    TPairScoreTable table;
    GetParam()(results, same, table);
    for (int a = 2; a <= NumberCount; ++a) {
        for (int b = 1; b < a; ++b) {
            ASSERT_EQ(Score(table, a, b), -5 * 37) << a << "," << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, PairScoreForms,
                         ::testing::Values(&CalculatePairScores, &CalculatePairScoresLiteral),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "Fast" : "Literal");
                         });

// 32767 results are the most the records hold; a pair gets one weighting per result, so the
// extremes stay inside 32 bits. (The literal form is held to the same sums further below.)
TEST(PairScores, TheLargestCollectionReachesTheExtremesExactly) {
    const std::vector<TResultNumbers> results(32767, ExampleResult);
    const TWeights extremes = {32767, -32768, 32767, -32768, 1};
    TPairScoreTable table;
    CalculatePairScores(results, extremes, table);
    // The larger product, 32767 * 32768 = 1073709056, is about half of what 32 bits hold, so the
    // expected values do not overflow either.
    EXPECT_EQ(Score(table, 12, 5), 32767 * 32767);
    EXPECT_EQ(Score(table, 9, 5), -32767 * 32768);
    EXPECT_EQ(Score(table, 6, 5), 32767 * 32767);
    EXPECT_EQ(Score(table, 10, 9), -32767 * 32768);
    EXPECT_EQ(Score(table, 2, 1), 32767);
}

// Beyond 65535 results a sum could reach the smallest 32-bit value, which the chain search
// treats as "no score"; scores are held one above it (and at the largest value upwards).
TEST(PairScores, SumsBeyondThirtyTwoBitsAreClampedInBothForms) {
    // 65540 * -32768 = -2147614720 and 65540 * 32767 = 2147549180 both lie just outside 32 bits,
    // so both ends of the clamp are reached.
    const std::vector<TResultNumbers> results(65540, ExampleResult);
    const TWeights extremes = {-32768, 32767, -32768, -32768, -32768};
    TPairScoreTable fast;
    TPairScoreTable literal;
    CalculatePairScores(results, extremes, fast);
    CalculatePairScoresLiteral(results, extremes, literal);
    EXPECT_EQ(fast, literal);
    EXPECT_EQ(Score(fast, 12, 5), std::numeric_limits<std::int32_t>::min() + 1);
    EXPECT_EQ(Score(fast, 9, 5), std::numeric_limits<std::int32_t>::max());

    // (9, 5) is the first pair at the maximum. The links to 1, 2, 3 and 4 all score the minimum
    // plus one; at the minimum itself they would not qualify and the chain would find no further
    // number.
    TPrediction prediction{};
    SelectMarkovNumbers(fast, prediction);
    EXPECT_EQ(prediction, (TPrediction{9, 5, 1, 2, 3, 4}));
}

TEST(MarkovNumbers, OneResultFollowsTheWinningPairsInChainOrder) {
    const std::vector<TResultNumbers> results = {ExampleResult};
    TPairScoreTable table;
    TPrediction prediction{};
    CalculateMarkovNumbers(results, DefaultWeights, table, prediction);
    // (12, 5) is the first pair scoring 4, and its larger number is put first. From there (20, 5)
    // scores 4 and beats (12, 9) with 3, then 33, 41 and 47 join 5 in the same way.
    EXPECT_EQ(prediction, (TPrediction{12, 5, 20, 33, 41, 47}));
}

TEST(MarkovNumbers, EqualWeightingsTakeTheLowestNumbers) {
    std::mt19937 random(3);
    const std::vector<TResultNumbers> results = test::RandomDraws(random, 20);
    // All pairs tie here, even at a large negative score, so the order of the search alone
    // decides: first (2, 1), then the lowest free number at each step.
    for (const std::int16_t weight :
         {std::int16_t{0}, std::int16_t{7}, std::int16_t{-32768}, std::int16_t{32767}}) {
        const TWeights weights = {weight, weight, weight, weight, weight};
        TPairScoreTable table;
        TPrediction prediction{};
        CalculateMarkovNumbers(results, weights, table, prediction);
        EXPECT_EQ(prediction, (TPrediction{2, 1, 3, 4, 5, 6})) << "weighting " << weight;
    }
}

TEST(MarkovNumbers, BestPairIsTheFirstOfEqualScores) {
    TPairScoreTable table = FilledTable(0);
    Score(table, 30, 20) = 8;
    Score(table, 30, 10) = 8;
    Score(table, 40, 2) = 8;
    TPrediction prediction{};
    SelectMarkovNumbers(table, prediction);
    // Among equals the lowest larger number wins, then the lowest smaller one: (30, 10) comes
    // before (30, 20), and (40, 2) loses although 2 is the lowest number of all.
    EXPECT_EQ(prediction[0], 30);
    EXPECT_EQ(prediction[1], 10);
}

struct TStepCase {
    const char* Name;
    std::int32_t Baseline;
    std::vector<std::array<std::int32_t, 3>> Scores; // larger, smaller, score
    std::int16_t Larger;
    std::int16_t Smaller;
    // Places not given are 0, which is no number and so excludes nothing.
    TPrediction Chosen;
    // In the cases below the values are the new pair, larger number first, and then the number
    // just chosen.
    TMarkovStep Expected;
};

void PrintTo(const TStepCase& c, std::ostream* os) {
    *os << c.Name;
}

class NextMarkovNumberTest : public ::testing::TestWithParam<TStepCase> {};

TEST_P(NextMarkovNumberTest, ChoosesTheNextLink) {
    const TStepCase& c = GetParam();
    TPairScoreTable table = FilledTable(c.Baseline);
    for (const auto& [larger, smaller, score] : c.Scores) {
        Score(table, larger, smaller) = score;
    }
    const TMarkovStep step = NextMarkovNumber(table, c.Larger, c.Smaller, c.Chosen);
    EXPECT_EQ(step.Chosen, c.Expected.Chosen);
    EXPECT_EQ(step.Larger, c.Expected.Larger);
    EXPECT_EQ(step.Smaller, c.Expected.Smaller);
}

// From the pair (30, 10) a step looks downward for a partner of 30 and upward for a partner of 10.
// Upward means above 10, not above 30, as (12, 10) shows. A downward link wins a tie, and the
// lowest number wins within one direction. With 40 and 25 already chosen, their scores of 9 are
// ignored and 45 with 2 beats 20 with 1. If nothing qualifies, the pair stays as it is and the
// chosen number is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextMarkovNumberTest,
    ::testing::Values(
        TStepCase{"TieGoesDownward", 0, {{40, 10, 5}, {30, 20, 5}}, 30, 10, {30, 10}, {30, 20, 20}},
        TStepCase{
            "HigherUpwardWins", 0, {{40, 10, 6}, {30, 20, 5}}, 30, 10, {30, 10}, {40, 10, 40}},
        TStepCase{"LowestOfEqualUpward",
                  0,
                  {{35, 10, 6}, {40, 10, 6}, {30, 20, 5}},
                  30,
                  10,
                  {30, 10},
                  {35, 10, 35}},
        TStepCase{"LowestOfEqualDownward",
                  0,
                  {{30, 15, 5}, {30, 20, 5}, {40, 10, 4}},
                  30,
                  10,
                  {30, 10},
                  {30, 15, 15}},
        TStepCase{"ChosenNumbersArePassedOver",
                  0,
                  {{40, 10, 9}, {45, 10, 2}, {30, 20, 1}, {30, 25, 9}},
                  30,
                  10,
                  {30, 10, 40, 25},
                  {45, 10, 45}},
        TStepCase{"ThePairItselfIsPassedOver",
                  0,
                  {{30, 10, 100}, {30, 5, 3}},
                  30,
                  10,
                  {30, 10},
                  {30, 5, 5}},
        TStepCase{
            "NegativeScoresStillQualify", -7, {{12, 10, -6}}, 30, 10, {30, 10, 11}, {12, 10, 12}},
        TStepCase{"LowestPairHasNoDownwardPartner", 0, {}, 2, 1, {2, 1}, {3, 1, 3}},
        TStepCase{"HighestPairHasNoUpwardPartner", 0, {}, 49, 48, {49, 48}, {49, 1, 1}},
        TStepCase{"NothingQualifies",
                  std::numeric_limits<std::int32_t>::min(),
                  {},
                  30,
                  10,
                  {30, 10},
                  {30, 10, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace numbora
