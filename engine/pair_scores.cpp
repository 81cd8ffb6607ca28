/*
 * Turns a list of results into one score per pair of numbers, by two routes meant to agree. The
 * literal route tests each pair against each result and adds the weighting of the rule that fits.
 * The counting route goes through the results once, gathering counts per number and per pair, and
 * then multiplies the size of each pair class by its weighting. Both fill only the cells whose row
 * number is above the column number, write 0 to the others, and clamp after the last addition.
 */
#include "engine/pair_scores.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace numbora {
namespace {

using TWideTable = std::array<std::array<std::int64_t, NumberCount>, NumberCount>;

constexpr std::int64_t LowestScore = std::numeric_limits<std::int32_t>::min() + 1;
constexpr std::int64_t HighestScore = std::numeric_limits<std::int32_t>::max();

std::int32_t ClampScore(std::int64_t score) {
    return static_cast<std::int32_t>(std::clamp(score, LowestScore, HighestScore));
}

// Numbers start at 1 but rows and columns at 0, so 49 lands on 48. A number of 0 would wrap to a
// huge index, so callers must pass 1 to 49.
std::size_t Index(int number) {
    return static_cast<std::size_t>(number - 1);
}

bool IsWinningNumber(const TResultNumbers& result, int number) {
    for (int place = 0; place < WinningCount; ++place) {
        if (result[static_cast<std::size_t>(place)] == number) {
            return true;
        }
    }
    return false;
}

bool IsLotteryNumber(int number) {
    return number >= 1 && number <= NumberCount;
}

} // namespace

void CalculatePairScoresLiteral(TResultList results, const TWeights& weight,
                                TPairScoreTable& pairScore) {
    TWideTable sums{};
    for (const TResultNumbers& result : results) {
        const int bonus = result[BonusPlace];
        for (int a = 2; a <= NumberCount; ++a) {
            for (int b = 1; b <= a - 1; ++b) {
                const bool aWinning = IsWinningNumber(result, a);
                const bool bWinning = IsWinningNumber(result, b);
                const bool aBonus = a == bonus;
                const bool bBonus = b == bonus;
                // The order of the tests matters: a pair with both numbers winning would also pass
                // the test for rule 2, so the narrower classes are tried first.
                int rule = 4;
                if (aWinning && bWinning) {
                    rule = 0;
                } else if ((aWinning && bBonus) || (aBonus && bWinning)) {
                    rule = 1;
                } else if (aWinning || bWinning) {
                    rule = 2;
                } else if (aBonus || bBonus) {
                    rule = 3;
                }
                sums[Index(a)][Index(b)] += weight[static_cast<std::size_t>(rule)];
            }
        }
    }
    for (int a = 1; a <= NumberCount; ++a) {
        for (int b = 1; b <= NumberCount; ++b) {
            pairScore[Index(a)][Index(b)] = b < a ? ClampScore(sums[Index(a)][Index(b)]) : 0;
        }
    }
}

void CalculatePairScores(TResultList results, const TWeights& weight, TPairScoreTable& pairScore) {
    // Per number: how often it was a winning number, how often the bonus. Per pair (larger
    // number first): how often both were winning numbers, how often one was winning and the
    // other the bonus. Every other class of a pair follows from these and the result count.
    std::array<std::int64_t, NumberCount> winningCount{};
    std::array<std::int64_t, NumberCount> bonusCount{};
    TWideTable bothWinning{};
    TWideTable winningAndBonus{};

    for (const TResultNumbers& result : results) {
        std::uint64_t winningSet = 0;
        for (int place = 0; place < WinningCount; ++place) {
            const int number = result[static_cast<std::size_t>(place)];
            if (IsLotteryNumber(number)) {
                // The range test keeps the shift within 64 bits. A winning number listed twice
                // sets the same bit again, so it counts once per result.
                winningSet |= std::uint64_t{1} << number;
            }
        }
        std::array<int, WinningCount> winning{};
        int winners = 0;
        // Each round removes the lowest set bit, so the numbers come out ascending whatever their
        // places: 9, 3, 7 is read as 3, 7, 9.
        for (std::uint64_t rest = winningSet; rest != 0; rest &= rest - 1) {
            winning[static_cast<std::size_t>(winners++)] = std::countr_zero(rest);
        }
        int bonus = result[BonusPlace];
        // From here on 0 means that there is no bonus to count. Keeping a repeated winning number
        // out of the bonus counts stops one result from falling into two pair classes.
        if (!IsLotteryNumber(bonus) || (winningSet >> bonus & 1) != 0) {
            bonus = 0;
        }

        for (int i = 0; i < winners; ++i) {
            const int number = winning[static_cast<std::size_t>(i)];
            ++winningCount[Index(number)];
            // winning[] ascends, so number is the larger of each of these pairs.
            for (int j = 0; j < i; ++j) {
                ++bothWinning[Index(number)][Index(winning[static_cast<std::size_t>(j)])];
            }
            if (bonus != 0) {
                ++winningAndBonus[Index(std::max(number, bonus))][Index(std::min(number, bonus))];
            }
        }
        if (bonus != 0) {
            ++bonusCount[Index(bonus)];
        }
    }

    const auto resultCount = static_cast<std::int64_t>(results.size());
    for (int a = 1; a <= NumberCount; ++a) {
        for (int b = 1; b <= NumberCount; ++b) {
            if (b >= a) {
                pairScore[Index(a)][Index(b)] = 0;
                continue;
            }
            const std::int64_t twoWinning = bothWinning[Index(a)][Index(b)];
            const std::int64_t oneWinningOneBonus = winningAndBonus[Index(a)][Index(b)];
            // A result where both numbers win is in both winning counts, so it comes off twice;
            // one where the other number is the bonus comes off once. With counts 10 and 8, 2
            // shared and 1 with the bonus: 10 + 8 - 4 - 1 = 13.
            const std::int64_t oneWinning = winningCount[Index(a)] + winningCount[Index(b)] -
                                            2 * twoWinning - oneWinningOneBonus;
            // Leaves out the results where the other number wins. With bonus counts 3 and 2 in the
            // same example: 3 + 2 - 1 = 4.
            const std::int64_t oneBonus =
                bonusCount[Index(a)] + bonusCount[Index(b)] - oneWinningOneBonus;
            // The five classes share no result, so the rest belongs here: of 100 results, 100 - 2
            // - 1 - 13 - 4 = 80.
            const std::int64_t neither =
                resultCount - twoWinning - oneWinningOneBonus - oneWinning - oneBonus;
            pairScore[Index(a)][Index(b)] =
                ClampScore(weight[0] * twoWinning + weight[1] * oneWinningOneBonus +
                           weight[2] * oneWinning + weight[3] * oneBonus + weight[4] * neither);
        }
    }
}

} // namespace numbora
