#pragma once

// A repeatable history of fair draws for the benchmarks: six different numbers in ascending
// order and a bonus different from them, the same for every run.

#include "engine/engine_types.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace numbora::bench {

inline std::vector<TResultNumbers> RandomDraws(std::int64_t count) {
    std::mt19937 random(1994);
    std::array<std::int16_t, NumberCount> pool;
    std::iota(pool.begin(), pool.end(), std::int16_t{1});
    std::vector<TResultNumbers> draws(static_cast<std::size_t>(count));
    for (TResultNumbers& draw : draws) {
        std::shuffle(pool.begin(), pool.end(), random);
        std::copy_n(pool.begin(), ResultPlaces, draw.begin());
        std::sort(draw.begin(), draw.begin() + WinningCount);
    }
    return draws;
}

} // namespace numbora::bench
