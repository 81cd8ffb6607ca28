/*
 * Fills a dialog with the outcome of a check and starts the win sound when a line has three or
 * more matches. The constructor only binds the controls; SetupWindow checks that they exist,
 * writes the texts and counters, builds and selects the list lines, and creates the player last.
 * The outcome is held by reference throughout, and the player belongs to the dialog, so the sound
 * stops when the dialog is destroyed.
 */
#include "widgets/win/winning_entry_dialog.h"

#include "platform/qt_message_boxes.h"
#include "platform/resource_ids.h"
#include "widgets/static_plus.h"
#include "widgets/win/play_wave_file.h"

#include <QItemSelection>
#include <QListWidget>
#include <QStringList>
#include <algorithm>

namespace numbora {

TWinningEntryDialog::TWinningEntryDialog(QWidget* parent, const TWinningEntries& outcome)
    : TDialogPlus(parent, DialogWinningEntries), Outcome(outcome),
      List(ControlAs<QListWidget>(ControlWinningList)),
      NumbersText(std::make_unique<TStaticPlus>(this, ControlResultNumbers, 80)),
      DateText(std::make_unique<TStaticPlus>(this, ControlResultDate, 15)) {
    for (size_t i = 0; i < Counters.size(); ++i) {
        // The eight counters take the ids 24002 to 24009, right below the id of the result
        // numbers.
        Counters[i] =
            std::make_unique<TStaticPlus>(this, ControlFirstMatchCounter + static_cast<int>(i), 3);
    }
    if (List != nullptr) {
        // The two blanks before a one-digit number are as wide as a digit in the dialog
        // font, so the numbers stand in columns.
        List->setFont(DialogFont());
        // Every line has the same height: thousands of lines are laid out at once.
        List->setUniformItemSizes(true);
    }
}

TWinningEntryDialog::~TWinningEntryDialog() = default;

QString ResultNumbersText(const TResultNumbers& numbers) {
    QString text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            text += QLatin1String(", ");
        }
        // The last number is the bonus and goes in brackets, so 5, 12 and 9 read "5, 12, (9)".
        const bool bonus = i + 1 == numbers.size();
        if (bonus) {
            text += u'(';
        }
        text += QString::number(numbers[i]);
        if (bonus) {
            text += u')';
        }
    }
    return text;
}

void TWinningEntryDialog::SetupWindow() {
    TDialogPlus::SetupWindow();
    const bool countersThere = std::all_of(Counters.begin(), Counters.end(),
                                           [](const auto& counter) { return counter->IsValid(); });
    // This must come before anything is filled in, since the code below uses List and the texts
    // without checking again.
    if (List == nullptr || !NumbersText->IsValid() || !DateText->IsValid() || !countersThere) {
        CloseWindow(IdCancel);
        return;
    }
    DateText->SetText(QString::fromStdString(Outcome.ResultDateText));
    NumbersText->SetText(ResultNumbersText(Outcome.ResultNumbers));
    for (size_t i = 0; i < Counters.size(); ++i) {
        Counters[i]->SetNumber(Outcome.MatchCounts[i]);
    }

    // The lines in one go, then the winning ones selected as runs of neighbouring lines.
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(Outcome.Wins.size()));
    std::vector<int> winning;
    std::string line;
    for (const TWin& win : Outcome.Wins) {
        // GetText writes the line and returns its match count. The row is noted before the line is
        // appended, when the size of the list still equals the index the line will get.
        if (win.GetText(line) >= 3) {
            winning.push_back(static_cast<int>(lines.size()));
        }
        lines.append(QString::fromStdString(line));
    }
    List->clear();
    List->addItems(lines);
    QItemSelection selection;
    QAbstractItemModel* model = List->model();
    // The rows in winning rise strictly, so neighbours differ by one. Rows 2, 3, 4 and 7 become
    // two ranges, 2 to 4 and 7 to 7, which keeps the selection small when many lines in a row win.
    for (size_t first = 0; first < winning.size();) {
        size_t last = first;
        while (last + 1 < winning.size() && winning[last + 1] == winning[last] + 1) {
            ++last;
        }
        selection.select(model->index(winning[first], 0), model->index(winning[last], 0));
        first = last + 1;
    }
    List->selectionModel()->select(selection, QItemSelectionModel::Select);
    if (!winning.empty()) {
        // A long list opens at its first winner, which is also where the keys start from.
        const QModelIndex first = model->index(winning.front(), 0);
        // NoUpdate moves the current row without touching the selection made just above.
        List->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        List->scrollTo(first, QAbstractItemView::PositionAtTop);
    }

    if (!winning.empty() && Outcome.WaveFileName) {
        Player = std::make_unique<TPlayWaveFile>(*Outcome.WaveFileName);
    }
}

void TWinningEntryDialog::Command(int id) {
    if (id == ControlWinningDone) {
        CloseWindow(IdCancel);
        return;
    }
    TDialogPlus::Command(id);
}

void InstallWinningEntryDialog() {
    SetWinningEntriesDialog([](TWindowHandle owner, const TWinningEntries& outcome) {
        // The dialog lives on the stack, so it and its player are gone once Execute returns, and
        // the outcome need only outlive this call.
        TWinningEntryDialog dialog(WidgetFromHandle(owner), outcome);
        dialog.Execute();
    });
}

} // namespace numbora
