#pragma once

// The entries list (dialog 21000): every regular entry in order, the last one selected;
// Add and Modify open the entry input dialog of the input mode, Delete asks first. The
// entries keep their own changed state, so the dialog always ends with 2.

#include "dialogs/list_lines.h"
#include "records/entry.h"
#include "widgets/dialog_plus.h"

#include <QString>
#include <cstdint>

class QListWidget;
class QPushButton;

namespace numbora {

class TEntries;

inline constexpr int DialogListEntries = 21000;
inline constexpr int ControlEntriesList = 21001;

class TListEntriesDialog : public TDialogPlus {
    Q_OBJECT

public:
    // The collection is not owned.
    TListEntriesDialog(QWidget* parent, TEntries* entries, int16_t inputMode);
    ~TListEntriesDialog() override;

    // The list's line of an entry: the six numbers, ", " between them, two blanks before a
    // number of one digit.
    static QString EntryLine(const TEntryNumbers& numbers);

protected:
    // Without the entries or the list's controls the dialog ends at once with 2.
    void SetupWindow() override;
    void Command(int id) override;
    // The entry input dialog of the input mode for adding (-1) or for the entry at that
    // position; its end code.
    virtual int RunEntryDialog(int index);

private:
    void CmAdd();
    void CmModify();
    void CmDelete();
    // Refills the list in one go, selects the last line and sets the buttons.
    void FillList();
    // The selected line's position, or -1.
    int SelectedPosition() const;

    TEntries* Entries;
    int16_t InputMode;
    QListWidget* List = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* ModifyButton = nullptr;
};

} // namespace numbora
