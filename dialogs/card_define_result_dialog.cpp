#include "dialogs/card_define_result_dialog.h"

#include "dialogs/input_captions.h"
#include "dialogs/proposed_date.h"
#include "dialogs/store_record.h"
#include "platform/qt_message_boxes.h"
#include "platform/resource_ids.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <string>

namespace numbora {
namespace {

constexpr int DateEditId = 18001;
constexpr int DateTextId = 18002;
constexpr int DateLength = 20; // with the terminating zero: 19 characters

} // namespace

TCardDefineResultDialog::TCardDefineResultDialog(QWidget* parent, TResults* results,
                                                 int16_t resultIndex, TEntries* entries)
    : TCardDialog(parent, 18000, resultIndex == -1 ? AddResultCaption() : ModifyResultCaption(),
                  true),
      ResultIndex(resultIndex), Results(results), Entries(entries),
      DateText(ControlAs<QLabel>(DateTextId)), DateEdit(ControlAs<QLineEdit>(DateEditId)) {
    if (DateEdit != nullptr) {
        DateEdit->setMaxLength(DateLength - 1);
    }
}

TCardDefineResultDialog::~TCardDefineResultDialog() = default;

void TCardDefineResultDialog::SetupWindow() {
    TCardDialog::SetupWindow();
    if (Results == nullptr || DateEdit == nullptr || DateText == nullptr) {
        CloseWindow(IdCancel);
        return;
    }
    const bool adding = ResultIndex == -1;
    DateEdit->setVisible(adding);
    DateText->setVisible(!adding);

    TResultNumbers numbers{};
    if (adding) {
        setWindowTitle(AddResultCaption());
        DateEdit->setText(QString::fromStdString(ProposedDrawDate(*Results)));
        DateEdit->selectAll();
        DateEdit->setFocus();
    } else {
        setWindowTitle(ModifyResultCaption());
        std::string dateText;
        Results->GetResult(ResultIndex, dateText, numbers);
        DateText->setText(QString::fromStdString(dateText));
    }
    CreateCard(numbers.data());
}

void TCardDefineResultDialog::CmOk() {
    if (Card == nullptr || Results == nullptr) {
        return;
    }
    // The numbers go on in the places the card holds them: six winning numbers, the bonus.
    TResultNumbers numbers{};
    Card->GetNumbers(numbers.data());

    const bool adding = ResultIndex == -1;
    // The date whole, as typed: a cut text could read as another date.
    const std::string dateText = (adding ? DateEdit->text() : DateText->text()).toStdString();
    if (const int end =
            StoreResult(WindowHandle(this), *Results, ResultIndex, dateText, numbers, Entries);
        end != StayOpen) {
        CloseWindow(end);
    }
}

} // namespace numbora
