#pragma once

#include "engine/engine_types.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace numbora::test {

// The one-draw example: 5, 12, 20, 33, 41, 47 with bonus 9.
inline constexpr TResultNumbers ExampleResult = {5, 12, 20, 33, 41, 47, 9};

using TPrediction = std::array<std::int16_t, WinningCount>;

// A draw as the records hold it: seven distinct numbers, the six winning ones ascending.
inline TResultNumbers RandomDraw(std::mt19937& random) {
    std::array<std::int16_t, NumberCount> pool;
    std::iota(pool.begin(), pool.end(), std::int16_t{1});
    std::shuffle(pool.begin(), pool.end(), random);
    TResultNumbers result;
    std::copy_n(pool.begin(), ResultPlaces, result.begin());
    std::sort(result.begin(), result.begin() + WinningCount);
    return result;
}

inline std::vector<TResultNumbers> RandomDraws(std::mt19937& random, std::size_t count) {
    std::vector<TResultNumbers> results(count);
    for (TResultNumbers& result : results) {
        result = RandomDraw(random);
    }
    return results;
}

inline TPairScoreTable FilledTable(std::int32_t value) {
    TPairScoreTable table;
    for (auto& row : table) {
        row.fill(value);
    }
    return table;
}

inline std::int32_t& Score(TPairScoreTable& table, int larger, int smaller) {
    return table[static_cast<std::size_t>(larger - 1)][static_cast<std::size_t>(smaller - 1)];
}

} // namespace numbora::test
