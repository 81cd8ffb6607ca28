#include "dialogs/statistics_dialog.h"

#include "platform/resource_ids.h"

#include <algorithm>

namespace numbora {

TStatisticsDialog::TStatisticsDialog(QWidget* parent, const int16_t* counts,
                                     const char* summaryText, const char* bonusText)
    : TDialogPlus(parent, TemplateId, CentreWindow), Counts(counts), SummaryText(summaryText),
      BonusText(bonusText) {
    CreateFields();
}

TStatisticsDialog::TStatisticsDialog(QWidget* parent, const TDialogTemplate& dialogTemplate,
                                     const int16_t* counts, const char* summaryText,
                                     const char* bonusText)
    : TDialogPlus(parent, dialogTemplate, CentreWindow), Counts(counts), SummaryText(summaryText),
      BonusText(bonusText) {
    CreateFields();
}

void TStatisticsDialog::CreateFields() {
    // A cell keeps the length of two digits; a count of 100 or more still shows whole.
    for (size_t i = 0; i < CountCells.size(); ++i) {
        CountCells[i] =
            std::make_unique<TStaticPlus>(this, ControlFirstCell + static_cast<int>(i), 3);
    }
    SummaryCell = std::make_unique<TStaticPlus>(this, ControlSummary, 70);
    BonusCell = std::make_unique<TStaticPlus>(this, ControlBonus, 70);
}

TStatisticsDialog::~TStatisticsDialog() = default;

void TStatisticsDialog::SetupWindow() {
    TDialogPlus::SetupWindow();
    const bool complete =
        SummaryCell->IsValid() && BonusCell->IsValid() &&
        std::all_of(CountCells.begin(), CountCells.end(),
                    [](const std::unique_ptr<TStaticPlus>& cell) { return cell->IsValid(); });
    if (!complete || Counts == nullptr) {
        CloseWindow(IdCancel);
        return;
    }
    for (size_t i = 0; i < CountCells.size(); ++i) {
        CountCells[i]->SetNumber(Counts[i]);
    }
    if (SummaryText != nullptr) {
        SummaryCell->SetText(QString::fromLocal8Bit(SummaryText));
    }
    if (BonusText != nullptr) {
        BonusCell->SetText(QString::fromLocal8Bit(BonusText));
    }
}

void TStatisticsDialog::Command(int id) {
    if (id == ControlDone) {
        CloseWindow(IdCancel);
        return;
    }
    TDialogPlus::Command(id);
}

} // namespace numbora
