#pragma once

// Adds or modifies one regular entry by typing its six numbers (template 22000). Ends with 1
// when the entries collection changed and with 2 otherwise; the collection validates the
// numbers and says why it refuses them, and the dialog then stays open with what was typed.

#include "records/entries.h"
#include "widgets/dialog_plus.h"
#include "widgets/edit_plus.h"

#include <QLineEdit>
#include <array>
#include <cstdint>
#include <memory>

namespace numbora {

class TDefineEntryDialog : public TDialogPlus {
    Q_OBJECT

public:
    // An index of -1 adds; any other is the position of the entry to modify.
    TDefineEntryDialog(QWidget* parent, TEntries* entries, int16_t entryIndex);
    ~TDefineEntryDialog() override;

protected:
    void SetupWindow() override;
    void CmOk() override;

private:
    std::array<std::unique_ptr<TEditPlus>, 6> Numbers; // boxes 22001 to 22006
    TEntries* Entries;
    int16_t EntryIndex;
};

} // namespace numbora
