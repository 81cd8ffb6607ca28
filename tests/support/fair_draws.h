#pragma once

// Fair draws for the tests and the benchmarks: seven different numbers from 1 to 49, the six
// winning ones ascending and then the bonus, as the records hold a draw. The same generator
// state gives the same draws.

#include "engine/engine_types.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace numbora::test {

inline TResultNumbers RandomDraw(std::mt19937& random) {
    std::array<std::int16_t, NumberCount> pool{};
    std::iota(pool.begin(), pool.end(), std::int16_t{1});
    std::shuffle(pool.begin(), pool.end(), random);
    TResultNumbers result{};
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

} // namespace numbora::test
