/*
 * Keeps a fixed array of optional names in most-recent-first order, changing it in place, and
 * derives menu items from it without altering it. Promotion by slot goes through promotion by
 * name, so duplicates and gaps are handled once.
 */
#include "shell/recent_files.h"

#include <algorithm>
#include <utility>

namespace numbora {

void PromoteRecentName(TRecentList& list, const std::string& text) {
    for (auto& slot : list) {
        if (slot == text) {
            slot.reset();
        }
    }
    // With a, b, c, d, e and c promoted, slot 2 is the gap, so only a and b move.
    const auto empty = std::find(list.begin(), list.end(), std::nullopt);
    const int gap = empty == list.end() ? RecentSlots - 1 : static_cast<int>(empty - list.begin());
    // Runs downwards so that each name has moved on before its slot is overwritten.
    for (int i = gap - 1; i >= 0; --i) {
        list[i + 1] = std::move(list[i]);
    }
    list[0] = text;
}

void PromoteRecentSlot(TRecentList& list, int k) {
    if (k < 0 || k >= RecentSlots || !list[k]) {
        return;
    }
    // A copy, because the slot is emptied before its text is used.
    const std::string copy = *list[k];
    list[k].reset();
    PromoteRecentName(list, copy);
}

void CloseRecentGaps(TRecentList& list, bool compactFromZero) {
    const auto first = compactFromZero ? list.begin() : list.begin() + 1;
    std::stable_partition(first, list.end(), [](const auto& slot) { return slot.has_value(); });
}

std::vector<TRecentMenuItem> RecentMenuItems(const TRecentList& list, int firstId, int firstNumber,
                                             bool allowUntitled, bool showUntitled) {
    std::vector<TRecentMenuItem> items;
    bool laterShown = false;
    // Runs from the bottom so that laterShown covers the slots below: with only slot 2 named,
    // slots 1 and 0 appear as untitled.
    for (int k = RecentSlots - 1; k >= 0; --k) {
        const bool named = list[k].has_value();
        const bool shown = allowUntitled ? named || laterShown || (k == 0 && showUntitled) : named;
        if (!shown) {
            continue;
        }
        laterShown = true;
        const std::string name = named ? *list[k] : UntitledName;
        items.insert(items.begin(),
                     TRecentMenuItem{firstId + k,
                                     "&" + std::to_string(firstNumber + k) + ". " + name, k == 0});
    }
    return items;
}

} // namespace numbora
