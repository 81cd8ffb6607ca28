#pragma once

// What OK does in the entry and result input dialogs, typed or marked on the playslip alike:
// hand the numbers to the collection, which validates them and says why it refuses them,
// and tell the dialog how to end.

#include "platform/core/message_box.h"
#include "records/entry.h"
#include "records/result.h"

#include <cstdint>
#include <string>

namespace numbora {

class TEntries;
class TResults;

// The dialog stays open: the collection refused the numbers and has said why.
inline constexpr int StayOpen = 0;

// Adds the entry (index -1) or replaces the one at `index`. The same six numbers in any
// order are the entry that is stored there already: 2, nothing asked. Otherwise 1 once the
// collection took them, or StayOpen.
int StoreEntry(TWindowHandle owner, TEntries& entries, int16_t index, const TEntryNumbers& numbers);

// Adds the result of `dateText` (index -1, with the collection's date questions) or modifies
// the stored one of that date: 2 when the seven numbers equal the stored ones place by place.
// Once stored, `entries` (when there are any) are checked against it, the winning entries
// dialog showing only for a win, and the end is 1; a refusal gives StayOpen.
int StoreResult(TWindowHandle owner, TResults& results, int16_t index, const std::string& dateText,
                const TResultNumbers& numbers, TEntries* entries);

} // namespace numbora
