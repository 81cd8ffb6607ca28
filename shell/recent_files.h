#pragma once

// The three recent-file lists (results, entries, wave files): five slots each, slot 0 the
// current file of its kind, slots 1 to 4 earlier ones, most recent first. An empty slot 0
// of the results or entries list stands for an untitled collection.

#include "shell/command_ids.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace numbora {

using TRecentList = std::array<std::optional<std::string>, RecentSlots>;

// The text shown for an empty current slot.
inline constexpr const char* UntitledName = "<untitled>";

// The name in a slot as the collections take it: none for an empty slot.
inline const char* FileName(const std::optional<std::string>& slot) {
    return slot ? slot->c_str() : nullptr;
}

// Puts `text` at the top of the list: every slot holding it is emptied, the slots above the
// first gap move down one place (the oldest falls out when there is no gap), and slot 0
// takes a copy of the text. Names are compared exactly: Linux names are case-sensitive.
void PromoteRecentName(TRecentList& list, const std::string& text);

// Moves the text of slot k to slot 0 as PromoteRecentName does. An empty slot does nothing.
void PromoteRecentSlot(TRecentList& list, int k);

// Fills the gaps: the names of slots 1 to 4 move up in their order; slot 0 stays where it
// is, even when empty, unless `compactFromZero` (the wave list) compacts all five slots.
void CloseRecentGaps(TRecentList& list, bool compactFromZero);

struct TRecentMenuItem {
    int Id = 0;
    std::string Text;
    bool Checked = false;
};

// The items a list shows, top to bottom. Item k (id firstId + k, shown number
// firstNumber + k) is shown when slot k holds a name, when an item further down is shown,
// or, for k = 0, when `showUntitled`; an empty slot shows "<untitled>". The first item
// bears the check mark. `allowUntitled` false (the wave list) shows only named slots.
std::vector<TRecentMenuItem> RecentMenuItems(const TRecentList& list, int firstId, int firstNumber,
                                             bool allowUntitled, bool showUntitled);

} // namespace numbora
