#include "dialogs/list_entries_dialog.h"

#include "dialogs/input_dialogs.h"
#include "dialogs/list_results_dialog.h"
#include "platform/qt_message_boxes.h"
#include "platform/resource_ids.h"
#include "records/entries.h"

#include <QFile>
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
        if (i > 0) {
            line += QLatin1String(", ");
        }
        // Two blanks are about as wide as a digit in the dialog font: the columns line up.
        const QString digits = QString::number(numbers[i]);
        if (digits.size() < 2) {
            line += QLatin1String("  ");
        }
        line += digits;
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
    // The whole file name: the window manager shortens the caption where it must.
    QString title = QFile::decodeName(QByteArray::fromStdString(Entries->GetName(false)));
    // "[*]" in a window title is Qt's mark for unsaved changes; doubled, it shows as itself.
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(QStringLiteral("Numbora - ") + title);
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
    List->clear();
    List->addItems(lines);
    if (count > 0) {
        List->setCurrentRow(count - 1);
        List->scrollToBottom();
    }
    DeleteButton->setEnabled(count > 0);
    ModifyButton->setEnabled(count > 0);
}

int TListEntriesDialog::SelectedPosition() const {
    const QListWidgetItem* item = List->currentItem();
    return item != nullptr && item->isSelected() ? List->row(item) : -1;
}

} // namespace numbora
