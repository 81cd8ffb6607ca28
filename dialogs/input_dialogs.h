#pragma once

// The entry and result input dialogs of an input mode: the playslip dialogs in card mode
// (114), the numeric dialogs otherwise. The main window and the two list dialogs open them
// through here. An index of -1 adds, any other is the position of the record to modify.
// Each returns the dialog's end code: 1 when it changed the collection, 2 otherwise.

#include <cstdint>

class QWidget;

namespace numbora {

class TEntries;
class TResults;

inline constexpr int16_t CardInputMode = 114;

int RunResultInputDialog(QWidget* parent, int16_t inputMode, TResults* results, int index,
                         TEntries* entries);
int RunEntryInputDialog(QWidget* parent, int16_t inputMode, TEntries* entries, int index);

} // namespace numbora
