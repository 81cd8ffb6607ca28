#include "dialogs/list_results_dialog.h"

#include "dialogs/input_dialogs.h"
#include "platform/qt_message_boxes.h"
#include "platform/resource_ids.h"
#include "records/entries.h"
#include "records/results.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

namespace numbora {
namespace {

// ", " before every number but the first; two blanks before a number of one digit, so
// that the digits line up in the dialog font, where two blanks are about as wide as a digit.
void AppendNumber(QString& line, int16_t number, bool first, const char* opening = "") {
    if (!first) {
        line += QLatin1String(", ");
    }
    line += QLatin1String(opening);
    const QString digits = QString::number(number);
    if (digits.size() < 2) {
        line += QLatin1String("  ");
    }
    line += digits;
}

} // namespace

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
        AppendNumber(line, numbers[i], i == 0);
    }
    AppendNumber(line, numbers.back(), false, "(");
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
    // The whole file name: the window manager shortens the caption where it must.
    QString title = QFile::decodeName(QByteArray::fromStdString(Results->GetName(false)));
    // "[*]" in a window title is Qt's mark for unsaved changes; doubled, it shows as itself.
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(QStringLiteral("Numbora - ") + title);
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
    List->clear();
    List->addItems(lines);
    if (count > 0) {
        List->setCurrentRow(count - 1);
        List->scrollToBottom();
    }
    DeleteButton->setEnabled(count > 0);
    ModifyButton->setEnabled(count > 0);
    CheckButton->setEnabled(count > 0 && Entries != nullptr && Entries->GetCount() >= 1);
}

int TListResultsDialog::SelectedPosition() const {
    const QListWidgetItem* item = List->currentItem();
    return item != nullptr && item->isSelected() ? List->row(item) : -1;
}

} // namespace numbora
