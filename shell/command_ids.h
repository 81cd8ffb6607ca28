#pragma once

// The command ids of the main menu (menu 10003) and of its accelerators. The three modes are
// kept as these ids too.

#include <cstdint>

namespace numbora {

inline constexpr int16_t CmHelpContents = 100;
inline constexpr int16_t CmHelpSearch = 101;
inline constexpr int16_t CmHelpUsing = 102;
inline constexpr int16_t CmAbout = 103;
inline constexpr int16_t CmAddResult = 104;
inline constexpr int16_t CmModifyWeightings = 105;
inline constexpr int16_t CmStatisticsTable = 106;
inline constexpr int16_t CmBarChart = 107;
inline constexpr int16_t CmIncludeBonus = 108;
inline constexpr int16_t CmViewResults = 109;
inline constexpr int16_t CmNewRandomNumbers = 112;
inline constexpr int16_t CmViewEntries = 113;

inline constexpr int16_t CmInputCard = 114;
inline constexpr int16_t CmInputDialog = 115;

inline constexpr int16_t CmMarkovChains = 116;
inline constexpr int16_t CmRandom = 117;
inline constexpr int16_t CmLeastFrequent = 118;
inline constexpr int16_t CmMostFrequent = 119;

inline constexpr int16_t CmOutputCard = 120;
inline constexpr int16_t CmAutoSave = 121;
inline constexpr int16_t CmOutputNumbers = 122;

inline constexpr int16_t CmOpenResults = 124;
inline constexpr int16_t CmRecentResult0 = 125; // to 129
inline constexpr int16_t CmOpenEntries = 130;
inline constexpr int16_t CmRecentEntry0 = 131; // to 135
inline constexpr int16_t CmWaveFile = 136;
inline constexpr int16_t CmRecentWave0 = 137; // to 141
inline constexpr int16_t CmSaveEntries = 142;
inline constexpr int16_t CmSaveEntriesAs = 143;
inline constexpr int16_t CmSaveResults = 144;
inline constexpr int16_t CmSaveResultsAs = 145;
inline constexpr int16_t CmNewEntries = 146;
inline constexpr int16_t CmNewResults = 147;

inline constexpr int16_t RecentSlots = 5;

inline constexpr int CmExit = 24310;

} // namespace numbora
