#pragma once

// The results list (dialog 17000): every stored draw, oldest first, with the newest
// selected; Add and Modify open the result input dialog of the input mode, Delete asks
// first, Check shows the winning entries dialog for the selected draw whatever it holds.
// It ends with 1 when the results changed during its run, however it is closed, so that
// the caller recalculates; with 2 otherwise.

#include "dialogs/list_lines.h"
#include "records/result.h"
#include "widgets/dialog_plus.h"

#include <QString>
#include <cstdint>
#include <string>

class QListWidget;
class QPushButton;

namespace numbora {

class TEntries;
class TResults;

inline constexpr int DialogListResults = 17000;
inline constexpr int ControlResultsList = 17001;

class TListResultsDialog : public TDialogPlus {
    Q_OBJECT

public:
    // `entries` may be null: Check is then greyed. Neither collection is owned.
    TListResultsDialog(QWidget* parent, TResults* results, int16_t inputMode, TEntries* entries);
    ~TListResultsDialog() override;

    bool IsChanged() const { return Changed; }

    // The list's line of a draw: the date, four blanks, the six numbers and the bonus in
    // parentheses, ", " between them, two blanks before a number of one digit.
    static QString ResultLine(const std::string& dateText, const TResultNumbers& numbers);

protected:
    // Without the results or the list's controls the dialog ends at once with 2.
    void SetupWindow() override;
    void Command(int id) override;
    // The result input dialog of the input mode for adding (-1) or for the result at that
    // position; its end code.
    virtual int RunResultDialog(int index);

private:
    void CmAdd();
    void CmModify();
    void CmDelete();
    void CmCheck();
    // Done, Escape and the close button.
    void CmDone();
    // Refills the list in one go, selects the last line and sets the buttons.
    void FillList();
    // The selected line's position, or -1.
    int SelectedPosition() const;

    TResults* Results;
    int16_t InputMode;
    bool Changed = false;
    TEntries* Entries;
    QListWidget* List = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* ModifyButton = nullptr;
    QPushButton* CheckButton = nullptr;
};

} // namespace numbora
