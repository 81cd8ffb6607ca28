#include "dialogs/store_record.h"

#include "platform/resource_ids.h"
#include "records/entries.h"
#include "records/results.h"

#include <algorithm>

namespace numbora {

int StoreEntry(TWindowHandle owner, TEntries& entries, int16_t index,
               const TEntryNumbers& numbers) {
    if (index == -1) {
        return entries.AddEntry(owner, numbers) ? IdOk : StayOpen;
    }
    // The same six numbers in another order are the same entry: the collection would refuse
    // them as one that exists already.
    TEntryNumbers stored{};
    entries.GetEntry(index, stored);
    TEntryNumbers sorted = numbers;
    std::ranges::sort(sorted);
    if (sorted == stored) {
        return IdCancel;
    }
    return entries.ModifyEntry(owner, index, numbers) ? IdOk : StayOpen;
}

int StoreResult(TWindowHandle owner, TResults& results, int16_t index, const std::string& dateText,
                const TResultNumbers& numbers, TEntries* entries) {
    if (index == -1) {
        if (!results.AddResult(owner, dateText, numbers, true)) {
            return StayOpen;
        }
    } else {
        TResultNumbers stored{};
        results.GetResultByDate(dateText, stored);
        if (stored == numbers) {
            return IdCancel;
        }
        if (!results.ModifyResult(owner, dateText, numbers)) {
            return StayOpen;
        }
    }
    if (entries != nullptr) {
        entries->CheckAgainstResult(owner, dateText, numbers, false);
    }
    return IdOk;
}

} // namespace numbora
