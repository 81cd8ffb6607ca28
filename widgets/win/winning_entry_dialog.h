#pragma once

// The outcome of checking the regular entries against one draw (dialog 24000, "Numbora -
// Winning Entries"): the draw's date and numbers, one line per entry in the order of the
// entries collection with its matches, every line with three or more matches selected, and
// how many entries had 0 to 6 matches and five with the bonus. When a line is selected and
// a wave file is chosen, the win sound plays while the dialog is open.
//
// The records call it through their winning-entries seam (records/winning_entries.h);
// InstallWinningEntryDialog puts it there.

#include "records/winning_entries.h"
#include "widgets/dialog_plus.h"

#include <array>
#include <memory>

class QListWidget;

namespace numbora {

class TPlayWaveFile;
class TStaticPlus;

inline constexpr int DialogWinningEntries = 24000;
inline constexpr int ControlWinningList = 24001;
inline constexpr int ControlFirstMatchCounter = 24002; // counter i is 24002 + i
inline constexpr int ControlResultNumbers = 24010;
inline constexpr int ControlResultDate = 24011;
inline constexpr int ControlWinningDone = 55;

class TWinningEntryDialog : public TDialogPlus {
    Q_OBJECT

public:
    // Shows `outcome`, which the caller keeps until the dialog is gone.
    TWinningEntryDialog(QWidget* parent, const TWinningEntries& outcome);
    ~TWinningEntryDialog() override;

    // The win sound this dialog started; null when none.
    const TPlayWaveFile* GetPlayer() const { return Player.get(); }

protected:
    // Fills the texts, the counters and the list, and starts the sound on a win; without
    // one of its controls the dialog ends at once with 2.
    void SetupWindow() override;
    // Done ends the dialog with 2.
    void Command(int id) override;

private:
    const TWinningEntries& Outcome;
    std::unique_ptr<TPlayWaveFile> Player;
    QListWidget* List;
    std::unique_ptr<TStaticPlus> NumbersText;
    std::unique_ptr<TStaticPlus> DateText;
    std::array<std::unique_ptr<TStaticPlus>, 8> Counters;
};

// The result line, for example "5, 12, 20, 33, 41, 47, (9)".
QString ResultNumbersText(const TResultNumbers& numbers);

// Makes this dialog the one the records open after a check, owned by the window that asked.
void InstallWinningEntryDialog();

} // namespace numbora
