#include "dialogs/card_define_entry_dialog.h"

#include "dialogs/card_layout.h"
#include "dialogs/store_record.h"
#include "platform/qt_message_boxes.h"
#include "platform/resource_ids.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace numbora {
namespace {

const QString AddCaption = QStringLiteral("Numbora - Add Entry");
const QString ModifyCaption = QStringLiteral("Numbora - Modify Entry");

} // namespace

TCardDefineEntryDialog::TCardDefineEntryDialog(QWidget* parent, TEntries* entries,
                                               int16_t entryIndex)
    : TDialogPlus(parent, 23000), Entries(entries), EntryIndex(entryIndex) {
    FitAroundCard(*this, CardPlace, EntryIndex == -1 ? AddCaption : ModifyCaption);
}

TCardDefineEntryDialog::~TCardDefineEntryDialog() = default;

void TCardDefineEntryDialog::SetupWindow() {
    TDialogPlus::SetupWindow();
    if (Entries == nullptr) {
        CloseWindow(IdCancel);
        return;
    }
    if (EntryIndex == -1) {
        setWindowTitle(AddCaption);
        Card = std::make_unique<TLotteryCard>(this, CardOrigin);
    } else {
        setWindowTitle(ModifyCaption);
        TEntryNumbers stored{};
        Entries->GetEntry(EntryIndex, stored);
        int16_t numbers[TLotteryCard::Places] = {};
        std::copy(stored.begin(), stored.end(), numbers); // an entry has no bonus
        Card = std::make_unique<TLotteryCard>(this, CardOrigin, numbers);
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

void TCardDefineEntryDialog::paintEvent(QPaintEvent* event) {
    TDialogPlus::paintEvent(event);
    if (Card != nullptr) {
        QPainter painter(this);
        Card->Draw(painter);
    }
}

void TCardDefineEntryDialog::mousePressEvent(QMouseEvent* event) {
    // Only the left button: an entry has no bonus.
    if (Card != nullptr && event->button() == Qt::LeftButton) {
        Card->MarkNumber(event->position().toPoint());
        return;
    }
    TDialogPlus::mousePressEvent(event);
}

} // namespace numbora
