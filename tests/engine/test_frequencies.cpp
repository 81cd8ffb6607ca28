/*
 * Checks how results become counts per number, and how six numbers are picked from those counts.
 * The first tests call CountFrequencies directly; the later ones go through
 * CalculateFrequentNumbers and see the counts only through the choice made. Expected predictions
 * stand in order of rank, not ascending, so both the choice and the order among equal counts are
 * checked.
 */
#include "engine/frequencies.h"
#include "engine/selection.h"
#include "engine_test_data.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace numbora {
namespace {

using test::ExampleResult;
using test::TPrediction;

TEST(CountFrequencies, NoResultsGiveAllZeros) {
    TFrequencies counts;
    // The old content must be cleared even when there is nothing to count; starting from zeros
    // could not show this.
    counts.fill(5);
    CountFrequencies({}, true, counts);
    EXPECT_EQ(counts, TFrequencies{});
}

TEST(CountFrequencies, BonusCountsOnlyWhenIncluded) {
    const std::vector<TResultNumbers> results = {{3, 12, 17, 25, 33, 41, 7}};
    for (const bool includeBonus : {false, true}) {
        TFrequencies expected{};
        for (const int number : {3, 12, 17, 25, 33, 41}) {
            expected[static_cast<std::size_t>(number - 1)] = 1;
        }
        // The bonus 7 is none of the six winning numbers, so its count depends on the flag alone.
        expected[7 - 1] = includeBonus ? 1 : 0;
        TFrequencies counts;
        CountFrequencies(results, includeBonus, counts);
        EXPECT_EQ(counts, expected) << "includeBonus " << includeBonus;
    }
}

TEST(CountFrequencies, CountsAddUpToSixOrSevenPerResult) {
    std::mt19937 random(4);
    const std::vector<TResultNumbers> results = test::RandomDraws(random, 500);
    TFrequencies without;
    TFrequencies with;
    CountFrequencies(results, false, without);
    CountFrequencies(results, true, with);
    EXPECT_EQ(std::accumulate(without.begin(), without.end(), 0), 6 * 500);
    EXPECT_EQ(std::accumulate(with.begin(), with.end(), 0), 7 * 500);
    // The totals would also fit if a bonus were counted for the wrong number. Taking each bonus
    // out again must therefore give the table without bonuses, cell by cell.
    for (const TResultNumbers& result : results) {
        --with[static_cast<std::size_t>(result[BonusPlace] - 1)];
    }
    EXPECT_EQ(with, without);
}

TEST(CountFrequencies, IgnoresPlacesOutsideTheNumberRangeAndStopsAtTheLargestCount) {
    // Each result offers 1, 2 and 49 once, so 40000 results pass the largest 16-bit count and must
    // stay at 32767 instead of wrapping to a negative one. The bonus place holds 32767, which is a
    // number out of range and must be skipped like 0, 50 and -3.
    std::vector<TResultNumbers> results(40000, TResultNumbers{1, 2, 0, 50, -3, 49, 32767});
    TFrequencies counts;
    CountFrequencies(results, true, counts);
    TFrequencies expected{};
    expected[0] = 32767;
    expected[1] = 32767;
    expected[48] = 32767;
    EXPECT_EQ(counts, expected);
}

struct TFrequentCase {
    const char* Name;
    std::int16_t Mode;
    bool IncludeBonus;
    TPrediction Expected;
};

void PrintTo(const TFrequentCase& c, std::ostream* os) {
    *os << c.Name;
}

class FrequentNumbersExample : public ::testing::TestWithParam<TFrequentCase> {};

TEST_P(FrequentNumbersExample, OneResult) {
    const TFrequentCase& c = GetParam();
    const std::vector<TResultNumbers> results = {ExampleResult};
    TPrediction prediction{};
    CalculateFrequentNumbers(results, c.IncludeBonus, c.Mode, prediction);
    EXPECT_EQ(prediction, c.Expected);
}

// With the bonus, seven numbers share the count 1 and only six fit: 9 comes in and 47, the
// highest, drops out. The least frequent are the lowest numbers with count 0, so 5 is left out of
// 1, 2, 3, 4, 6, 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrequentNumbersExample,
    ::testing::Values(
        TFrequentCase{
            "MostWithoutBonus", CalculationModeMostFrequent, false, {5, 12, 20, 33, 41, 47}},
        TFrequentCase{"MostWithBonus", CalculationModeMostFrequent, true, {5, 9, 12, 20, 33, 41}},
        TFrequentCase{"LeastWithoutBonus", CalculationModeLeastFrequent, false, {1, 2, 3, 4, 6, 7}},
        TFrequentCase{"LeastWithBonus", CalculationModeLeastFrequent, true, {1, 2, 3, 4, 6, 7}},
        TFrequentCase{
            "OtherModeKeepsNaturalOrder", CalculationModeMarkov, false, {1, 2, 3, 4, 5, 6}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FrequentNumbers, OrdersByCountWithLowerNumbersFirstAmongEquals) {
    // 40 three times, 10 and 30 twice, eleven numbers once ...
    const std::vector<TResultNumbers> results = {
        {2, 10, 20, 30, 40, 45, 1},
        {3, 10, 30, 40, 44, 48, 1},
        {11, 40, 41, 42, 43, 49, 1},
    };
    TPrediction most{};
    CalculateFrequentNumbers(results, false, CalculationModeMostFrequent, most);
    // Three places are left after 40, 10 and 30; they go to the lowest numbers drawn once.
    EXPECT_EQ(most, (TPrediction{40, 10, 30, 2, 3, 11}));

    // ... and the bonus 1 three times when it counts.
    CalculateFrequentNumbers(results, true, CalculationModeMostFrequent, most);
    // 1 and 40 both have three, and the lower number goes first.
    EXPECT_EQ(most, (TPrediction{1, 40, 10, 30, 2, 3}));

    // Six draws of seven consecutive numbers from 5 on, and one more with the bonus 2.
    std::vector<TResultNumbers> many;
    // The draws start at 5, 12, 19, 26, 33 and 40, so together they cover 5 to 46 once, with 11,
    // 18, 25, 32, 39 and 46 as bonuses.
    for (std::int16_t first = 5; first + 6 <= 49; first += 7) {
        many.push_back({first, static_cast<std::int16_t>(first + 1),
                        static_cast<std::int16_t>(first + 2), static_cast<std::int16_t>(first + 3),
                        static_cast<std::int16_t>(first + 4), static_cast<std::int16_t>(first + 5),
                        static_cast<std::int16_t>(first + 6)});
    }
    many.push_back({5, 6, 8, 9, 10, 11, 2});
    TPrediction least{};
    CalculateFrequentNumbers(many, false, CalculationModeLeastFrequent, least);
    // Without bonuses 1 to 4 have no count, and neither do 18 and 25. The bonus 11 has one, from
    // the extra draw.
    EXPECT_EQ(least, (TPrediction{1, 2, 3, 4, 18, 25}));
    CalculateFrequentNumbers(many, true, CalculationModeLeastFrequent, least);
    // Now exactly six numbers have no count: the bonus 2 drops out, and 18 and 25 count as
    // bonuses.
    EXPECT_EQ(least, (TPrediction{1, 3, 4, 47, 48, 49}));
}

} // namespace
} // namespace numbora
