#include "dialogs/list_entries_dialog.h"

#include "dialogs/input_dialogs.h"
#include "dialogs/list_lines.h"
#include "platform/qt_message_boxes.h"
#include "records/entries.h"

namespace numbora {

TListEntriesDialog::TListEntriesDialog(QWidget* parent, TEntries* entries, int16_t inputMode)
    : TListDialog(parent, DialogListEntries, ControlEntriesList), Entries(entries),
      InputMode(inputMode) {}

TListEntriesDialog::~TListEntriesDialog() = default;

QString TListEntriesDialog::EntryLine(const TEntryNumbers& numbers) {
    QString line;
    for (size_t i = 0; i < numbers.size(); ++i) {
        AppendListNumber(line, numbers[i], i == 0);
    }
    return line;
}

bool TListEntriesDialog::HasCollection() const {
    return Entries != nullptr;
}

std::string TListEntriesDialog::CollectionName() const {
    return Entries->GetName(false);
}

int TListEntriesDialog::RecordCount() const {
    return Entries->GetCount();
}

QString TListEntriesDialog::LineAt(int position) const {
    TEntryNumbers numbers{};
    return Entries->GetEntry(position, numbers) ? EntryLine(numbers) : QString();
}

int TListEntriesDialog::RunInputDialog(int index) {
    return RunEntryInputDialog(this, InputMode, Entries, index);
}

bool TListEntriesDialog::DeleteAt(int position) {
    return Entries->DeleteEntry(WindowHandle(this), position);
}

} // namespace numbora
