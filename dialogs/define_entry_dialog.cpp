#include "dialogs/define_entry_dialog.h"

#include "dialogs/input_captions.h"
#include "dialogs/store_record.h"
#include "platform/qt_message_boxes.h"
#include "platform/resource_ids.h"

#include <algorithm>

namespace numbora {
namespace {

constexpr int FirstNumberId = 22001;
constexpr int NumberLength = 3; // two digits and the terminating zero

} // namespace

TDefineEntryDialog::TDefineEntryDialog(QWidget* parent, TEntries* entries, int16_t entryIndex)
    : TDialogPlus(parent, 22000), Entries(entries), EntryIndex(entryIndex) {
    for (size_t i = 0; i < Numbers.size(); ++i) {
        Numbers[i] =
            std::make_unique<TEditPlus>(this, FirstNumberId + static_cast<int>(i), NumberLength);
    }
}

TDefineEntryDialog::~TDefineEntryDialog() = default;

void TDefineEntryDialog::SetupWindow() {
    TDialogPlus::SetupWindow();
    if (Entries == nullptr ||
        std::ranges::any_of(Numbers, [](const auto& box) { return !box->IsValid(); })) {
        CloseWindow(IdCancel);
        return;
    }
    if (EntryIndex == -1) {
        setWindowTitle(AddEntryCaption());
        for (const auto& box : Numbers) {
            box->SetText(QString());
        }
        return;
    }
    setWindowTitle(ModifyEntryCaption());
    TEntryNumbers stored{};
    Entries->GetEntry(EntryIndex, stored);
    for (size_t i = 0; i < Numbers.size(); ++i) {
        Numbers[i]->SetNumber(stored[i]);
    }
    // A number typed at once replaces the first one.
    Numbers[0]->TakeFocus();
}

void TDefineEntryDialog::CmOk() {
    if (Entries == nullptr) {
        return;
    }
    // In box order; the collection sorts them when it stores them.
    TEntryNumbers numbers{};
    for (size_t i = 0; i < Numbers.size(); ++i) {
        numbers[i] = Numbers[i]->GetNumber();
    }

    if (const int end = StoreEntry(WindowHandle(this), *Entries, EntryIndex, numbers);
        end != StayOpen) {
        CloseWindow(end);
    }
}

} // namespace numbora
