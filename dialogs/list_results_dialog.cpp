#include "dialogs/list_results_dialog.h"

#include "dialogs/input_dialogs.h"
#include "dialogs/list_lines.h"
#include "platform/qt_message_boxes.h"
#include "platform/resource_ids.h"
#include "records/entries.h"
#include "records/results.h"

#include <QListWidget>
#include <QPushButton>
#include <QStringList>

namespace numbora {
TListResultsDialog::TListResultsDialog(QWidget* parent, TResults* results, int16_t inputMode,
                                       TEntries* entries)
    : TDialogPlus(parent, DialogListResults), Results(results), InputMode(inputMode),
      Entries(entries), List(ControlAs<QListWidget>(ControlResultsList)),
      DeleteButton(ControlAs<QPushButton>(ControlListDelete)),
      ModifyButton(ControlAs<QPushButton>(ControlListModify)),
      CheckButton(ControlAs<QPushButton>(ControlListCheck)) {
    if (List != nullptr) {
        // Every line has the same height: the view lays out thousands of lines at once.
        List->setUniformItemSizes(true);
        // The lines were laid out for a font whose blank is a pixel narrower than the dialog
        // font's: with the wider blank the longest lines would not fit the list's width.
        QFont font = List->font();
        font.setWordSpacing(-1);
        List->setFont(font);
        connect(List, &QListWidget::itemDoubleClicked, this, [this] { CmModify(); });
    }
}

TListResultsDialog::~TListResultsDialog() = default;

QString TListResultsDialog::ResultLine(const std::string& dateText, const TResultNumbers& numbers) {
    QString line = QString::fromStdString(dateText) + QLatin1String("    ");
    for (size_t i = 0; i + 1 < numbers.size(); ++i) {
        AppendListNumber(line, numbers[i], i == 0);
    }
    AppendListNumber(line, numbers.back(), false, QLatin1String("("));
    line += u')';
    return line;
}

void TListResultsDialog::SetupWindow() {
    TDialogPlus::SetupWindow();
    if (Results == nullptr || List == nullptr || DeleteButton == nullptr ||
        ModifyButton == nullptr || CheckButton == nullptr) {
        CloseWindow(IdCancel);
        return;
    }
    setWindowTitle(ListCaption(Results->GetName(false)));
    FillList();
}

void TListResultsDialog::Command(int id) {
    switch (id) {
    case ControlListAdd:
        CmAdd();
        break;
    case ControlListModify:
        CmModify();
        break;
    case ControlListDelete:
        CmDelete();
        break;
    case ControlListCheck:
        CmCheck();
        break;
    case ControlListDone:
    case IdCancel:
        CmDone();
        break;
    default:
        TDialogPlus::Command(id);
        break;
    }
}

int TListResultsDialog::RunResultDialog(int index) {
    return RunResultInputDialog(this, InputMode, Results, index, Entries);
}

void TListResultsDialog::CmAdd() {
    if (RunResultDialog(-1) == IdOk) {
        Changed = true;
        FillList();
    }
}

void TListResultsDialog::CmModify() {
    const int position = SelectedPosition();
    if (position < 0) {
        return;
    }
    if (RunResultDialog(position) == IdOk) {
        Changed = true;
        FillList();
    }
}

void TListResultsDialog::CmDelete() {
    const int position = SelectedPosition();
    if (position < 0) {
        return;
    }
    if (Results->DeleteResult(WindowHandle(this), position)) {
        Changed = true;
        FillList();
    }
}

void TListResultsDialog::CmCheck() {
    const int position = SelectedPosition();
    if (Entries == nullptr || position < 0) {
        return;
    }
    Entries->CheckAgainstResultAt(WindowHandle(this), Results, position, true);
}

void TListResultsDialog::CmDone() {
    // Closed any way after a change, the caller must recalculate: the prediction would
    // otherwise stand on draws that are gone.
    CloseWindow(Changed ? IdOk : IdCancel);
}

void TListResultsDialog::FillList() {
    const int count = Results->GetCount();
    QStringList lines;
    lines.reserve(count);
    std::string dateText;
    TResultNumbers numbers{};
    for (int position = 0; position < count; ++position) {
        Results->GetResult(position, dateText, numbers);
        lines.append(ResultLine(dateText, numbers));
    }
    ShowListLines(*List, lines);
    DeleteButton->setEnabled(count > 0);
    ModifyButton->setEnabled(count > 0);
    CheckButton->setEnabled(count > 0 && Entries != nullptr && Entries->GetCount() >= 1);
}

int TListResultsDialog::SelectedPosition() const {
    return SelectedListPosition(*List);
}

} // namespace numbora
