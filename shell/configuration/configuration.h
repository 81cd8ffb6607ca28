#pragma once

// Everything the configuration file "NUMBORA.INI" holds: the three recent-file lists, the
// Markov weightings, the three modes (as their menu command ids) and the two check marks.
// The defaults are the program's state before any file was read.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace numbora {

struct TSettings {
    static constexpr int Slots = 5;
    using TFileList = std::array<std::optional<std::string>, Slots>;

    TFileList ResultFile;
    TFileList EntryFile;
    TFileList WaveFile;
    std::array<int16_t, 5> Weight = {4, 3, 2, 1, 0};
    bool IncludeBonusInStatistics = false; // check mark of command 108
    int16_t InputMode = 114;               // 114 card, 115 dialog
    int16_t OutputMode = 120;              // 120 card, 122 numbers
    int16_t CalculationMode = 116;         // 116 Markov, 117 random, 118 least, 119 most
    bool AutoSave = false;                 // check mark of command 121

    bool operator==(const TSettings&) const = default;
};

} // namespace numbora
