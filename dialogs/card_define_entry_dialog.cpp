#include "dialogs/card_define_entry_dialog.h"

#include "dialogs/input_captions.h"
#include "dialogs/store_record.h"
#include "platform/qt_message_boxes.h"
#include "platform/resource_ids.h"

#include <algorithm>

namespace numbora {

TCardDefineEntryDialog::TCardDefineEntryDialog(QWidget* parent, TEntries* entries,
                                               int16_t entryIndex)
    : TCardDialog(parent, 23000, entryIndex == -1 ? AddEntryCaption() : ModifyEntryCaption(),
                  false), // only the left button: an entry has no bonus
      Entries(entries), EntryIndex(entryIndex) {}

TCardDefineEntryDialog::~TCardDefineEntryDialog() = default;

void TCardDefineEntryDialog::SetupWindow() {
    TCardDialog::SetupWindow();
    if (Entries == nullptr) {
        CloseWindow(IdCancel);
        return;
    }
    if (EntryIndex == -1) {
        setWindowTitle(AddEntryCaption());
        CreateCard();
    } else {
        setWindowTitle(ModifyEntryCaption());
        TEntryNumbers stored{};
        Entries->GetEntry(EntryIndex, stored);
        int16_t numbers[TLotteryCard::Places] = {};
        std::copy(stored.begin(), stored.end(), numbers); // an entry has no bonus
        CreateCard(numbers);
    }
}

void TCardDefineEntryDialog::CmOk() {
    if (Card == nullptr || Entries == nullptr) {
        return;
    }
    int16_t marked[TLotteryCard::Places] = {};
    Card->GetNumbers(marked);
    TEntryNumbers numbers{};
    std::copy(marked, marked + numbers.size(), numbers.begin());

    if (const int end = StoreEntry(WindowHandle(this), *Entries, EntryIndex, numbers);
        end != StayOpen) {
        CloseWindow(end);
    }
}

} // namespace numbora
