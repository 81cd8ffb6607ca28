#pragma once

// The command ids of the main menu (menu 10003) and of its accelerators. The three modes are
// kept as these ids too.

#include "engine/engine_types.h"

#include <cstdint>

namespace numbora {

inline constexpr int16_t IdHelpContents = 100;
inline constexpr int16_t IdHelpSearch = 101;
inline constexpr int16_t IdHelpUsing = 102;
inline constexpr int16_t IdAbout = 103;
inline constexpr int16_t IdAddResult = 104;
inline constexpr int16_t IdModifyWeightings = 105;
inline constexpr int16_t IdStatisticsTable = 106;
inline constexpr int16_t IdBarChart = 107;
inline constexpr int16_t IdIncludeBonus = 108;
inline constexpr int16_t IdViewResults = 109;
inline constexpr int16_t IdNewRandomNumbers = 112;
inline constexpr int16_t IdViewEntries = 113;

inline constexpr int16_t IdInputCard = 114;
inline constexpr int16_t IdInputDialog = 115;

// The calculation modes' items carry the engine's numbers for the modes.
inline constexpr int16_t IdMarkovChains = CalculationModeMarkov;
inline constexpr int16_t IdRandom = CalculationModeRandom;
inline constexpr int16_t IdLeastFrequent = CalculationModeLeastFrequent;
inline constexpr int16_t IdMostFrequent = CalculationModeMostFrequent;

inline constexpr int16_t IdOutputCard = 120;
inline constexpr int16_t IdAutoSave = 121;
inline constexpr int16_t IdOutputNumbers = 122;

inline constexpr int16_t IdOpenResults = 124;
inline constexpr int16_t IdRecentResult0 = 125; // to 129
inline constexpr int16_t IdOpenEntries = 130;
inline constexpr int16_t IdRecentEntry0 = 131; // to 135
inline constexpr int16_t IdWaveFile = 136;
inline constexpr int16_t IdRecentWave0 = 137; // to 141
inline constexpr int16_t IdSaveEntries = 142;
inline constexpr int16_t IdSaveEntriesAs = 143;
inline constexpr int16_t IdSaveResults = 144;
inline constexpr int16_t IdSaveResultsAs = 145;
inline constexpr int16_t IdNewEntries = 146;
inline constexpr int16_t IdNewResults = 147;

inline constexpr int16_t RecentSlots = 5;

inline constexpr int IdExit = 24310;

} // namespace numbora
