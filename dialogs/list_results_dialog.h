#pragma once

// The results list (dialog 17000): every stored draw, oldest first, with the newest
// selected; Add and Modify open the result input dialog of the input mode, Delete asks
// first, Check shows the winning entries dialog for the selected draw whatever it holds.
// It ends with 1 when the results changed during its run, however it is closed, so that
// the caller recalculates; with 2 otherwise.

#include "dialogs/list_dialog.h"
#include "dialogs/list_lines.h"
#include "records/result.h"

#include <QString>
#include <cstdint>
#include <string>

class QPushButton;

namespace numbora {

class TEntries;
class TResults;

inline constexpr int DialogListResults = 17000;
inline constexpr int ControlResultsList = 17001;

class TListResultsDialog : public TListDialog {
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
    bool HasCollection() const override;
    std::string CollectionName() const override;
    int RecordCount() const override;
    QString LineAt(int position) const override;
    int RunInputDialog(int index) override;
    bool DeleteAt(int position) override;
    void NoteChange() override { Changed = true; }
    void EnableOwnButtons(int count) override;
    void CmDone() override;
    void Command(int id) override;

private:
    void CmCheck();

    TResults* Results;
    int16_t InputMode;
    bool Changed = false;
    TEntries* Entries;
    QPushButton* CheckButton = nullptr;
};

} // namespace numbora
