#pragma once

// "Numbora - Modify Markov Weightings": the five weightings with which the Markov chains
// score a pair of numbers, by what the pair was in a draw: two winning numbers, one winning
// number and the bonus, one winning number, the bonus, neither.

#include "widgets/dialog_plus.h"
#include "widgets/edit_plus.h"

#include <array>
#include <cstdint>
#include <memory>

namespace numbora {

class TModifyWeightDialog : public TDialogPlus {
    Q_OBJECT

public:
    static constexpr int TemplateId = 12000;
    static constexpr int ControlFirstWeight = 12001; // weighting i is in box 12001 + i
    static constexpr int WeightCount = 5;

    // Edits the five weightings at `weights` in place (not copied: they must outlive the
    // modal run). Ends with 1 when OK changed at least one of them, otherwise with 2.
    TModifyWeightDialog(QWidget* parent, int16_t* weights);
    // The same on another template of that layout.
    TModifyWeightDialog(QWidget* parent, const TDialogTemplate& dialogTemplate, int16_t* weights);
    ~TModifyWeightDialog() override;

protected:
    void SetupWindow() override;
    void CmOk() override;

private:
    void CreateFields();
    void FitBox(QLineEdit* edit) const;

    int16_t* Weights;
    std::array<std::unique_ptr<TEditPlus>, WeightCount> WeightEdits;
};

} // namespace numbora
