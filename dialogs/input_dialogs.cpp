#include "dialogs/input_dialogs.h"

namespace numbora {

// The input dialogs are still to come: until then nothing is changed.
int RunResultInputDialog(QWidget*, int16_t, TResults*, int, TEntries*) {
    return 2;
}

int RunEntryInputDialog(QWidget*, int16_t, TEntries*, int) {
    return 2;
}

} // namespace numbora
