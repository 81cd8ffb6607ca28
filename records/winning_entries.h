#pragma once

// The outcome of checking every regular entry against one result, and the one place where
// the records hand it to the winning entries dialog. The program installs the dialog;
// until then (and in the Qt-free core) nothing is shown.

#include "platform/core/message_box.h"
#include "records/result.h"
#include "records/win.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace numbora {

// Indexes of `MatchCounts`: 0 to 4 that many matches (with or without the bonus), then:
inline constexpr size_t FiveMatches = 5;         // five without the bonus
inline constexpr size_t SixMatches = 6;          // all six
inline constexpr size_t FiveMatchesAndBonus = 7; // five and the bonus

struct TWinningEntries {
    // One per entry, in the order of the entries collection.
    std::vector<TWin> Wins;
    // The result's date as the caller gave it, and its six winning numbers and bonus.
    std::string ResultDateText;
    TResultNumbers ResultNumbers{};
    // Entries with 0 to 6 matches, then with five matches and the bonus; they add up to
    // the number of entries.
    std::array<int16_t, 8> MatchCounts{};
    // The wave file to play on a win, if one is chosen.
    std::optional<std::string> WaveFileName;
};

// Runs the winning entries dialog modally, owned by `owner`, and returns when it closed.
using TWinningEntriesDialog =
    std::function<void(TWindowHandle owner, const TWinningEntries& outcome)>;

// Installs the dialog and returns the one it replaces; an empty function shows nothing.
TWinningEntriesDialog SetWinningEntriesDialog(TWinningEntriesDialog dialog);
void RunWinningEntriesDialog(TWindowHandle owner, const TWinningEntries& outcome);

} // namespace numbora
