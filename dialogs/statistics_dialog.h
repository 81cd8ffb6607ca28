#pragma once

// "Numbora - Lottery Result Statistics": how often each number 1 to 49 was drawn, in a grid
// laid out like the numbers (the column head is the last digit, the row head the range), with
// the summary line and the bonus line under it.

#include "widgets/dialog_plus.h"
#include "widgets/static_plus.h"

#include <array>
#include <cstdint>
#include <memory>

namespace numbora {

class TStatisticsDialog : public TDialogPlus {
    Q_OBJECT

public:
    static constexpr int TemplateId = 14000;
    static constexpr int ControlDone = 55;
    static constexpr int ControlFirstCell = 14001; // the cell of number n is 14000 + n
    static constexpr int ControlSummary = 14050;
    static constexpr int ControlBonus = 14051;

    // `counts` holds the count of number n at n - 1; neither it nor the two lines (each may
    // be null) are copied: they must outlive the modal run.
    TStatisticsDialog(QWidget* parent, const int16_t* counts, const char* summaryText,
                      const char* bonusText);
    // The same on another template of that layout.
    TStatisticsDialog(QWidget* parent, const TDialogTemplate& dialogTemplate, const int16_t* counts,
                      const char* summaryText, const char* bonusText);
    ~TStatisticsDialog() override;

protected:
    void SetupWindow() override;
    void Command(int id) override;

private:
    void CreateFields();

    const int16_t* Counts;
    const char* SummaryText;
    const char* BonusText;
    std::array<std::unique_ptr<TStaticPlus>, 49> CountCells;
    std::unique_ptr<TStaticPlus> SummaryCell;
    std::unique_ptr<TStaticPlus> BonusCell;
};

} // namespace numbora
