/*
 * Supplies 15-bit draws from a seeded engine, so equal seeds give equal sequences.
 */
#include "engine/random_generator.h"

#include <chrono>

namespace numbora {

TRandomGenerator::TRandomGenerator() : TRandomGenerator(SeedFromClock()) {}

TRandomGenerator::TRandomGenerator(std::uint32_t seed) : Engine(seed) {}

std::int16_t TRandomGenerator::Next() {
    // The engine yields at most 32767, so the narrowing never produces a negative number.
    return static_cast<std::int16_t>(Engine());
}

std::uint32_t TRandomGenerator::SeedFromClock() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(seconds.count());
}

} // namespace numbora
