#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace numbora {

// Lottery numbers run from 1 to NumberCount; 0 marks an empty place.
inline constexpr int NumberCount = 49;
inline constexpr int WinningCount = 6;
// A result travels as its six winning numbers followed by the bonus number.
inline constexpr int ResultPlaces = WinningCount + 1;
inline constexpr int BonusPlace = WinningCount;
inline constexpr int WeightCount = 5;

// The calculation modes are the command ids of their menu items.
inline constexpr std::int16_t CalculationModeMarkov = 116;
inline constexpr std::int16_t CalculationModeRandom = 117;
inline constexpr std::int16_t CalculationModeLeastFrequent = 118;
inline constexpr std::int16_t CalculationModeMostFrequent = 119;

using TResultNumbers = std::array<std::int16_t, ResultPlaces>;
using TResultList = std::span<const TResultNumbers>;

// Counter n - 1 belongs to number n.
using TFrequencies = std::array<std::int16_t, NumberCount>;

// Weightings by pair class: two winning numbers, one winning number and the bonus,
// one winning number, the bonus, neither winning nor bonus.
using TWeights = std::array<std::int16_t, WeightCount>;
inline constexpr TWeights DefaultWeights = {4, 3, 2, 1, 0};

// PairScore[a - 1][b - 1] holds the score of the pair a > b; the diagonal and the upper
// triangle stay 0.
using TPairScoreTable = std::array<std::array<std::int32_t, NumberCount>, NumberCount>;

// The six proposed numbers. The main window keeps a seventh, bonus place for the playslip
// picture, which the engine never touches.
using TPredictionPlaces = std::span<std::int16_t, WinningCount>;
using TConstPredictionPlaces = std::span<const std::int16_t, WinningCount>;

} // namespace numbora
