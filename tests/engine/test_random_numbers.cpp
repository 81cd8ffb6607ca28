/*
 * Follows random predictions from the single 15-bit value to six different numbers. Sources with
 * known values come first, so that the mapping and the redraw of repeated numbers can be worked
 * out by hand. The real generator is then checked for its range, its repeatability from a seed,
 * its default seed and the even spread of its predictions.
 */
#include "engine/prediction.h"
#include "engine/random_generator.h"
#include "engine/selection.h"
#include "engine_test_data.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace numbora {
namespace {

using test::TPrediction;

// Yields 0, 1, ..., 32767 and starts again.
class TCyclingSource final : public TRandomSource {
public:
    std::int16_t Next() override {
        const std::int16_t value = Value;
        // The end is tested before adding, since 32768 does not fit 16 bits and would come back
        // negative.
        Value = static_cast<std::int16_t>(Value == 32767 ? 0 : Value + 1);
        return value;
    }

private:
    std::int16_t Value = 0;
};

class TScriptedSource final : public TRandomSource {
public:
    explicit TScriptedSource(std::vector<std::int16_t> values) : Values(std::move(values)) {}

    std::int16_t Next() override {
        // A draw too many is reported but still answered, with a changing value, so that the
        // redraw of repeated numbers cannot go on forever.
        if (Drawn == Values.size()) {
            ADD_FAILURE() << "more draws than scripted";
            return static_cast<std::int16_t>(Drawn++ % 32768);
        }
        return Values[Drawn++];
    }

    std::vector<std::int16_t> Values;
    std::size_t Drawn = 0;
};

TEST(RandomNumbers, EachDrawGivesItsRemainderPlusOne) {
    // Six consecutive draws never repeat a number, so 32768 calculations use every value
    // 0 to 32767 exactly six times: 1 to 36 come out 669 times a round, 37 to 49 668 times.
    TCyclingSource source;
    // One place more than there are numbers, so a number is its own index and place 0 would catch
    // a wrong 0.
    std::array<int, NumberCount + 1> tally{};
    TPrediction prediction{};
    for (int round = 0; round < 32768; ++round) {
        CalculateRandomNumbers(source, prediction);
        if (round == 0) {
            EXPECT_EQ(prediction, (TPrediction{1, 2, 3, 4, 5, 6}));
        }
        for (const std::int16_t number : prediction) {
            ++tally[static_cast<std::size_t>(number)];
        }
    }
    EXPECT_EQ(tally[0], 0);
    for (int number = 1; number <= NumberCount; ++number) {
        // 32768 = 668 * 49 + 36, so the remainders 0 to 35 occur once more than the rest. They
        // belong to the numbers 1 to 36.
        EXPECT_EQ(tally[static_cast<std::size_t>(number)], 6 * (number <= 36 ? 669 : 668))
            << "number " << number;
    }
}

TEST(RandomNumbers, ARepeatedNumberIsDrawnAgainInPlace) {
    // 0, 49 and 98 all give 1, so the last two are drawn again; so is 50, which gives 2 like the 1
    // before it. 32767 leaves 35 and gives 36.
    TScriptedSource source({0, 49, 98, 1, 50, 2, 3, 4, 32767});
    TPrediction prediction{};
    CalculateRandomNumbers(source, prediction);
    EXPECT_EQ(prediction, (TPrediction{1, 2, 3, 4, 5, 36}));
    // All nine values must be used: six numbers and three repeats.
    EXPECT_EQ(source.Drawn, source.Values.size());
}

TEST(RandomGenerator, FifteenBitsAndReproducibleFromItsSeed) {
    TRandomGenerator first(12345);
    TRandomGenerator second(12345);
    TRandomGenerator other(54321);
    std::int16_t lowest = 32767;
    std::int16_t highest = 0;
    bool differs = false;
    // Each of the 32768 values is expected about 61 times, enough for both ends of the range to
    // turn up.
    for (int draw = 0; draw < 2'000'000; ++draw) {
        const std::int16_t value = first.Next();
        ASSERT_EQ(value, second.Next());
        // Once a difference is found, the third generator is no longer asked; only the first two
        // must stay in step.
        differs = differs || value != other.Next();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, TRandomGenerator::Largest);
    EXPECT_TRUE(differs);
}

TEST(RandomGenerator, DefaultSeedIsTheClockInSeconds) {
    // Read the same clock as the generator: time() may run on a coarser clock that lags a
    // few milliseconds behind at a second's turn.
    const auto now = [] {
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                              std::chrono::system_clock::now().time_since_epoch())
                                              .count());
    };
    // The second may turn between two readings, so the seed is held between a reading before and
    // one after.
    const std::uint32_t before = now();
    const std::uint32_t seed = TRandomGenerator::SeedFromClock();
    const std::uint32_t after = now();
    EXPECT_GE(seed, before);
    EXPECT_LE(seed, after);
}

TEST(RandomGenerator, PredictionsAreSixDistinctAscendingNumbersSpreadEvenly) {
    TRandomGenerator random(2024);
    TPairScoreTable pairScore{};
    // Random mode works without results, and the score table is only there because the call needs
    // one.
    const TEngineInput input{{}, DefaultWeights, CalculationModeRandom, false};
    constexpr int Rounds = 49000;
    std::array<int, NumberCount + 1> tally{};
    std::set<TPrediction> distinctPredictions;
    for (int round = 0; round < Rounds; ++round) {
        TPrediction prediction{};
        CalculatePrediction(input, pairScore, prediction, random);
        for (std::size_t place = 0; place < prediction.size(); ++place) {
            ASSERT_GE(prediction[place], 1);
            ASSERT_LE(prediction[place], NumberCount);
            if (place > 0) {
                ASSERT_LT(prediction[place - 1], prediction[place]);
            }
            ++tally[static_cast<std::size_t>(prediction[place])];
        }
        distinctPredictions.insert(prediction);
    }
    // Each number is expected 6000 times; the standard deviation is about 73.
    for (int number = 1; number <= NumberCount; ++number) {
        // 49000 * 6 / 49 = 6000, and the 450 allowed is about six standard deviations.
        EXPECT_NEAR(tally[static_cast<std::size_t>(number)], 6000, 450) << "number " << number;
    }
    // With 13983816 possible predictions, some 86 repeats are expected in 49000 rounds. The limit
    // allows for far more, but a generator that soon runs in a circle would miss it.
    EXPECT_GT(distinctPredictions.size(), 48000u);
}

} // namespace
} // namespace numbora
