/*
 * Gives the engine tests a fixed draw, a score table filled with one value and access to a pair's
 * score.
 */
#pragma once

#include "engine/engine_types.h"
#include "tests/support/fair_draws.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace numbora::test {

// The one-draw example: 5, 12, 20, 33, 41, 47 with bonus 9.
inline constexpr TResultNumbers ExampleResult = {5, 12, 20, 33, 41, 47, 9};

using TPrediction = std::array<std::int16_t, WinningCount>;

inline TPairScoreTable FilledTable(std::int32_t value) {
    TPairScoreTable table;
    for (auto& row : table) {
        row.fill(value);
    }
    return table;
}

// Numbers start at 1 and indices at 0: the pair (12, 5) is table[11][4].
inline std::int32_t& Score(TPairScoreTable& table, int larger, int smaller) {
    return table[static_cast<std::size_t>(larger - 1)][static_cast<std::size_t>(smaller - 1)];
}

} // namespace numbora::test
