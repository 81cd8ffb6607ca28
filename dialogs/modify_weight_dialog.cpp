#include "dialogs/modify_weight_dialog.h"

#include "platform/resource_ids.h"

#include <QStyle>
#include <algorithm>

namespace numbora {

TModifyWeightDialog::TModifyWeightDialog(QWidget* parent, int16_t* weights)
    : TDialogPlus(parent, TemplateId, CentreWindow), Weights(weights) {
    CreateFields();
}

TModifyWeightDialog::TModifyWeightDialog(QWidget* parent, const TDialogTemplate& dialogTemplate,
                                         int16_t* weights)
    : TDialogPlus(parent, dialogTemplate, CentreWindow), Weights(weights) {
    CreateFields();
}

void TModifyWeightDialog::CreateFields() {
    // Each box takes two typed characters; a weighting from the configuration file that
    // needs more still shows whole, so OK does not cut it.
    for (size_t i = 0; i < WeightEdits.size(); ++i) {
        WeightEdits[i] =
            std::make_unique<TEditPlus>(this, ControlFirstWeight + static_cast<int>(i), 3);
    }
}

TModifyWeightDialog::~TModifyWeightDialog() = default;

void TModifyWeightDialog::SetupWindow() {
    TDialogPlus::SetupWindow();
    const bool complete =
        std::all_of(WeightEdits.begin(), WeightEdits.end(),
                    [](const std::unique_ptr<TEditPlus>& edit) { return edit->IsValid(); });
    if (!complete || Weights == nullptr) {
        CloseWindow(IdCancel);
        return;
    }
    for (size_t i = 0; i < WeightEdits.size(); ++i) {
        WeightEdits[i]->SetNumber(Weights[i]);
        FitBox(WeightEdits[i]->Control());
    }
    // The first box takes what the user types first, as if it had been tabbed to.
    WeightEdits[0]->TakeFocus();
}

// A weighting from the file too wide for its box (-32768) widens the box to the right, up
// to the buttons, so that it reads whole; it shows from its first character.
void TModifyWeightDialog::FitBox(QLineEdit* edit) const {
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const QMargins margins = edit->textMargins();
    // The frame, the line edit's own two pixels a side, the cursor.
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * frame +
                       margins.left() + margins.right() + 2 * 2 + 1;
    if (needed > edit->width()) {
        int right = width() - 1;
        if (const QWidget* ok = Control(IdOk)) {
            right = ok->x() - 3;
        }
        edit->resize(std::max(edit->width(), std::min(needed, right - edit->x() + 1)),
                     edit->height());
    }
    edit->setCursorPosition(0);
}

// No range check: a box reads as its leading number, and as 0 when it holds none.
void TModifyWeightDialog::CmOk() {
    bool changed = false;
    for (size_t i = 0; i < WeightEdits.size(); ++i) {
        const int16_t value = WeightEdits[i]->GetNumber();
        if (value != Weights[i]) {
            Weights[i] = value;
            changed = true;
        }
    }
    CloseWindow(changed ? IdOk : IdCancel);
}

} // namespace numbora
