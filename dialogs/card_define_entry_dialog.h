#pragma once

// Adds or modifies one regular entry by marking its six numbers on the playslip with the
// left mouse button (template 23000). Ends with 1 when the entries collection changed and
// with 2 otherwise; the collection validates the numbers and says why it refuses them,
// and the dialog then stays open with the card as the user left it.

#include "dialogs/card_dialog.h"
#include "records/entries.h"

#include <cstdint>

namespace numbora {

class TCardDefineEntryDialog : public TCardDialog {
    Q_OBJECT

public:
    // An index of -1 adds; any other is the position of the entry to modify.
    TCardDefineEntryDialog(QWidget* parent, TEntries* entries, int16_t entryIndex);
    ~TCardDefineEntryDialog() override;

protected:
    void SetupWindow() override;
    void CmOk() override;

private:
    TEntries* Entries;
    int16_t EntryIndex;
};

} // namespace numbora
