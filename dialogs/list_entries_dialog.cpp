#include "dialogs/list_entries_dialog.h"

#include "dialogs/input_dialogs.h"
#include "dialogs/list_lines.h"
#include "platform/qt_message_boxes.h"
#include "platform/resource_ids.h"
#include "records/entries.h"

#include <QListWidget>
#include <QPushButton>
#include <QStringList>

namespace numbora {

TListEntriesDialog::TListEntriesDialog(QWidget* parent, TEntries* entries, int16_t inputMode)
    : TDialogPlus(parent, DialogListEntries), Entries(entries), InputMode(inputMode),
      List(ControlAs<QListWidget>(ControlEntriesList)),
      DeleteButton(ControlAs<QPushButton>(ControlListDelete)),
      ModifyButton(ControlAs<QPushButton>(ControlListModify)) {
    if (List != nullptr) {
        // Every line has the same height: the view lays out thousands of lines at once.
        List->setUniformItemSizes(true);
        connect(List, &QListWidget::itemDoubleClicked, this, [this] { CmModify(); });
    }
}

TListEntriesDialog::~TListEntriesDialog() = default;

QString TListEntriesDialog::EntryLine(const TEntryNumbers& numbers) {
    QString line;
    for (size_t i = 0; i < numbers.size(); ++i) {
        AppendListNumber(line, numbers[i], i == 0);
    }
    return line;
}

void TListEntriesDialog::SetupWindow() {
    TDialogPlus::SetupWindow();
    if (Entries == nullptr || List == nullptr || DeleteButton == nullptr ||
        ModifyButton == nullptr) {
        CloseWindow(IdCancel);
        return;
    }
    setWindowTitle(ListCaption(Entries->GetName(false)));
    FillList();
}

void TListEntriesDialog::Command(int id) {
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
    case ControlListDone:
    case IdCancel:
        CloseWindow(IdCancel);
        break;
    default:
        TDialogPlus::Command(id);
        break;
    }
}

int TListEntriesDialog::RunEntryDialog(int index) {
    return RunEntryInputDialog(this, InputMode, Entries, index);
}

void TListEntriesDialog::CmAdd() {
    if (RunEntryDialog(-1) == IdOk) {
        FillList();
    }
}

void TListEntriesDialog::CmModify() {
    const int position = SelectedPosition();
    if (position >= 0 && RunEntryDialog(position) == IdOk) {
        FillList();
    }
}

void TListEntriesDialog::CmDelete() {
    const int position = SelectedPosition();
    if (position >= 0 && Entries->DeleteEntry(WindowHandle(this), position)) {
        FillList();
    }
}

void TListEntriesDialog::FillList() {
    const int count = Entries->GetCount();
    QStringList lines;
    lines.reserve(count);
    TEntryNumbers numbers{};
    for (int position = 0; position < count; ++position) {
        Entries->GetEntry(position, numbers);
        lines.append(EntryLine(numbers));
    }
    ShowListLines(*List, lines);
    DeleteButton->setEnabled(count > 0);
    ModifyButton->setEnabled(count > 0);
}

int TListEntriesDialog::SelectedPosition() const {
    return SelectedListPosition(*List);
}

} // namespace numbora
