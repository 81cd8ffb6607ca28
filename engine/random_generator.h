#pragma once

#include "engine/random_source.h"

#include <cstdint>
#include <random>

namespace numbora {

// The program's 15-bit pseudo-random generator. The main window seeds it once from the clock
// and every random calculation continues the same sequence.
class TRandomGenerator final : public TRandomSource {
public:
    static constexpr std::int16_t Largest = 32767;

    // Seeded with the current time in seconds.
    TRandomGenerator();
    explicit TRandomGenerator(std::uint32_t seed);

    std::int16_t Next() override;

    static std::uint32_t SeedFromClock();

private:
    std::independent_bits_engine<std::mt19937, 15, std::uint32_t> Engine;
};

} // namespace numbora
