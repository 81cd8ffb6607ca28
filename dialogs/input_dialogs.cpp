#include "dialogs/input_dialogs.h"

#include "dialogs/card_define_entry_dialog.h"
#include "dialogs/card_define_result_dialog.h"
#include "dialogs/define_entry_dialog.h"
#include "dialogs/define_result_dialog.h"

namespace numbora {

int RunResultInputDialog(QWidget* parent, int16_t inputMode, TResults* results, int index,
                         TEntries* entries) {
    if (inputMode == CardInputMode) {
        TCardDefineResultDialog dialog(parent, results, static_cast<int16_t>(index), entries);
        return dialog.Execute();
    }
    TDefineResultDialog dialog(parent, results, static_cast<int16_t>(index), entries);
    return dialog.Execute();
}

int RunEntryInputDialog(QWidget* parent, int16_t inputMode, TEntries* entries, int index) {
    if (inputMode == CardInputMode) {
        TCardDefineEntryDialog dialog(parent, entries, static_cast<int16_t>(index));
        return dialog.Execute();
    }
    TDefineEntryDialog dialog(parent, entries, static_cast<int16_t>(index));
    return dialog.Execute();
}

} // namespace numbora
