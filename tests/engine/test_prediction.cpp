/*
 * Runs whole predictions through CalculatePrediction, which picks the method by mode and hands
 * back six numbers and, in Markov mode, the pair scores. Both outputs are filled with stale values
 * in most tests, so that it shows whether a mode wrote or left them. The random source is scripted
 * and reports each draw beyond its script; an empty script therefore proves that a mode draws
 * nothing.
 */
#include "engine/pair_scores.h"
#include "engine/prediction.h"
#include "engine_test_data.h"

#include <gtest/gtest.h>
#include <vector>

namespace numbora {
namespace {

using test::ExampleResult;
using test::TPrediction;

class TScriptedSource final : public TRandomSource {
public:
    explicit TScriptedSource(std::vector<std::int16_t> values = {}) : Values(std::move(values)) {}

    std::int16_t Next() override {
        // ADD_FAILURE does not end the call, so a value must still follow. It changes with every
        // draw, so a caller that waits for six different numbers comes to an end instead of
        // meeting the same one forever.
        if (Drawn == Values.size()) {
            ADD_FAILURE() << "unexpected draw";
            return static_cast<std::int16_t>(Drawn++ % 32768);
        }
        return Values[Drawn++];
    }

    std::vector<std::int16_t> Values;
    // Both the place of the next value and the number of draws so far.
    std::size_t Drawn = 0;
};

// Neither zero nor ascending, so a prediction that was left alone cannot pass for a cleared or
// sorted one.
constexpr TPrediction Stale = {44, 3, 17, 8, 29, 1};
const TPairScoreTable StaleScores = test::FilledTable(123);

TEST(CalculatePrediction, WithoutResultsEveryModeButRandomGivesZeros) {
    for (const std::int16_t mode :
         {CalculationModeMarkov, CalculationModeLeastFrequent, CalculationModeMostFrequent,
          std::int16_t{0}, std::int16_t{120}}) {
        for (const bool includeBonus : {false, true}) {
            TScriptedSource random;
            TPairScoreTable pairScore = StaleScores;
            TPrediction prediction = Stale;
            CalculatePrediction({{}, DefaultWeights, mode, includeBonus}, pairScore, prediction,
                                random);
            EXPECT_EQ(prediction, TPrediction{}) << "mode " << mode;
            // Even Markov mode must leave the scores alone when there are no results to score.
            EXPECT_EQ(pairScore, StaleScores) << "mode " << mode;
        }
    }
}

TEST(CalculatePrediction, RandomModeNeedsNoResultsAndComesOutAscending) {
    const std::vector<TResultNumbers> one = {ExampleResult};
    for (const TResultList results : {TResultList{}, TResultList{one}}) {
        // Each value gives its remainder by 49 plus one: 49, 1, 21, 6, 31, 11 in the order drawn,
        // which the prediction then sorts. Six different numbers need exactly six draws.
        TScriptedSource random({48, 0, 20, 5, 30, 10});
        TPairScoreTable pairScore = StaleScores;
        TPrediction prediction = Stale;
        CalculatePrediction({results, DefaultWeights, CalculationModeRandom, false}, pairScore,
                            prediction, random);
        EXPECT_EQ(prediction, (TPrediction{1, 6, 11, 21, 31, 49}));
        EXPECT_EQ(pairScore, StaleScores);
    }
}

struct TModeCase {
    const char* Name;
    std::int16_t Mode;
    bool IncludeBonus;
    TPrediction Expected;
};

void PrintTo(const TModeCase& c, std::ostream* os) {
    *os << c.Name;
}

class OneResultPrediction : public ::testing::TestWithParam<TModeCase> {};

TEST_P(OneResultPrediction, IsSortedAscending) {
    const TModeCase& c = GetParam();
    const std::vector<TResultNumbers> results = {ExampleResult};
    TScriptedSource random;
    TPairScoreTable pairScore = StaleScores;
    TPrediction prediction = Stale;
    CalculatePrediction({results, DefaultWeights, c.Mode, c.IncludeBonus}, pairScore, prediction,
                        random);
    EXPECT_EQ(prediction, c.Expected);
    // Only Markov mode may write the score table; after the other modes it must still hold 123
    // everywhere.
    EXPECT_EQ(pairScore == StaleScores, c.Mode != CalculationModeMarkov);
}

// The Markov chain itself finds 12 before 5, so its case shows the sorting. The bonus flag changes
// the most frequent numbers, where 9 displaces 47, but not the Markov ones. An unknown mode gives
// zeros even though there is a result.
INSTANTIATE_TEST_SUITE_P(
    Modes, OneResultPrediction,
    ::testing::Values(
        TModeCase{"Markov", CalculationModeMarkov, false, {5, 12, 20, 33, 41, 47}},
        TModeCase{"MarkovWithBonus", CalculationModeMarkov, true, {5, 12, 20, 33, 41, 47}},
        TModeCase{"MostFrequent", CalculationModeMostFrequent, false, {5, 12, 20, 33, 41, 47}},
        TModeCase{
            "MostFrequentWithBonus", CalculationModeMostFrequent, true, {5, 9, 12, 20, 33, 41}},
        TModeCase{"LeastFrequent", CalculationModeLeastFrequent, false, {1, 2, 3, 4, 6, 7}},
        TModeCase{"LeastFrequentWithBonus", CalculationModeLeastFrequent, true, {1, 2, 3, 4, 6, 7}},
        TModeCase{"UnknownMode", 121, false, {0, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CalculatePrediction, MarkovCountsTheBonusWhateverIncludeBonusSays) {
    const std::vector<TResultNumbers> results = {ExampleResult};
    // Only a winning number beside the bonus scores: the chain starts from the pair (9, 5).
    const TWeights bonusPairs = {0, 10, 0, 0, 0};
    // Neither table is initialised, so comparing them below also relies on the calculation writing
    // every cell.
    TPairScoreTable without;
    TPairScoreTable with;
    TPrediction predictionWithout{};
    TPrediction predictionWith{};
    TScriptedSource random;
    CalculatePrediction({results, bonusPairs, CalculationModeMarkov, false}, without,
                        predictionWithout, random);
    CalculatePrediction({results, bonusPairs, CalculationModeMarkov, true}, with, predictionWith,
                        random);
    EXPECT_EQ(without, with);
    EXPECT_EQ(test::Score(without, 9, 5), 10);
    EXPECT_EQ(test::Score(without, 47, 9), 10);
    // After (9, 5) no unchosen number scores above 0 with 9 or 5. The ties go downward from 9 to
    // the lowest free number, which adds 1, 2, 3 and 4 before the sorting.
    EXPECT_EQ(predictionWithout, (TPrediction{1, 2, 3, 4, 5, 9}));
    EXPECT_EQ(predictionWith, predictionWithout);
}

TEST(CalculatePrediction, MarkovModeAgreesWithTheLiteralScoresOnManyResults) {
    std::mt19937 generator(99);
    const std::vector<TResultNumbers> results = test::RandomDraws(generator, 500);
    // Mixed signs make some sums rise and others fall, so a lost sign would show.
    const TWeights weights = {9, -4, 3, 2, -1};
    TScriptedSource random;
    TPairScoreTable pairScore;
    TPrediction prediction{};
    CalculatePrediction({results, weights, CalculationModeMarkov, false}, pairScore, prediction,
                        random);
    TPairScoreTable literal;
    CalculatePairScoresLiteral(results, weights, literal);
    EXPECT_EQ(pairScore, literal);
    // Strictly ascending also means that no number repeats; with the first at least 1, no place
    // was left at zero.
    for (std::size_t place = 1; place < prediction.size(); ++place) {
        EXPECT_LT(prediction[place - 1], prediction[place]);
    }
    EXPECT_GE(prediction[0], 1);
}

} // namespace
} // namespace numbora
