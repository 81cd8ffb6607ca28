#include "dialogs/define_result_dialog.h"

#include "dialogs/input_captions.h"
#include "dialogs/proposed_date.h"
#include "dialogs/store_record.h"
#include "engine/sort_array.h"
#include "platform/qt_message_boxes.h"
#include "platform/resource_ids.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <span>
#include <string>

namespace numbora {
namespace {

constexpr int FirstNumberId = 16001;
constexpr int DateEditId = 16008;
constexpr int DateTextId = 16009;
constexpr int NumberLength = 3; // two digits and the terminating zero
constexpr int DateLength = 20;  // 19 characters and the terminating zero

} // namespace

TDefineResultDialog::TDefineResultDialog(QWidget* parent, TResults* results, int16_t resultIndex,
                                         TEntries* entries)
    : TDialogPlus(parent, 16000), Results(results), ResultIndex(resultIndex), Entries(entries) {
    for (size_t i = 0; i < Numbers.size(); ++i) {
        Numbers[i] =
            std::make_unique<TEditPlus>(this, FirstNumberId + static_cast<int>(i), NumberLength);
    }
    DateEdit = std::make_unique<TEditPlus>(this, DateEditId, DateLength);
    DateText = std::make_unique<TStaticPlus>(this, DateTextId, DateLength);
}

TDefineResultDialog::~TDefineResultDialog() = default;

void TDefineResultDialog::SetupWindow() {
    TDialogPlus::SetupWindow();
    if (Results == nullptr || !DateEdit->IsValid() || !DateText->IsValid() ||
        std::ranges::any_of(Numbers, [](const auto& box) { return !box->IsValid(); })) {
        CloseWindow(IdCancel);
        return;
    }
    // The box and the text share one place: exactly one of them shows.
    const bool adding = ResultIndex == -1;
    DateEdit->Control()->setVisible(adding);
    DateText->Control()->setVisible(!adding);

    if (adding) {
        setWindowTitle(AddResultCaption());
        DateEdit->SetText(QString::fromStdString(ProposedDrawDate(*Results)));
        DateEdit->Control()->selectAll();
        for (const auto& box : Numbers) {
            box->SetText(QString());
        }
        return;
    }
    setWindowTitle(ModifyResultCaption());
    std::string dateText;
    TResultNumbers stored{};
    Results->GetResult(ResultIndex, dateText, stored);
    DateText->SetText(QString::fromStdString(dateText));
    for (size_t i = 0; i < Numbers.size(); ++i) {
        Numbers[i]->SetNumber(stored[i]);
    }
    // A number typed at once replaces the first one.
    Numbers[0]->TakeFocus();
}

void TDefineResultDialog::CmOk() {
    if (Results == nullptr) {
        return;
    }
    TResultNumbers numbers{};
    for (size_t i = 0; i < Numbers.size(); ++i) {
        numbers[i] = Numbers[i]->GetNumber();
    }
    // The six winning numbers ascending; the bonus stays seventh.
    TSortArray(std::span(numbers).first(6), true);

    const bool adding = ResultIndex == -1;
    // The date whole, as typed: a cut text could read as another date.
    const std::string dateText = (adding ? DateEdit->GetText() : DateText->GetText()).toStdString();
    if (const int end =
            StoreResult(WindowHandle(this), *Results, ResultIndex, dateText, numbers, Entries);
        end != StayOpen) {
        CloseWindow(end);
    }
}

} // namespace numbora
