#pragma once

// Adds or modifies one lottery result by typing the draw date, the six winning numbers and
// the bonus (template 16000). The date is typed when adding (the latest Saturday proposed)
// and only shown when modifying. Ends with 1 when the results collection changed, then
// having checked the regular entries against the draw, and with 2 otherwise.

#include "records/entries.h"
#include "records/results.h"
#include "widgets/dialog_plus.h"
#include "widgets/edit_plus.h"
#include "widgets/static_plus.h"

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <cstdint>
#include <memory>

namespace numbora {

class TDefineResultDialog : public TDialogPlus {
    Q_OBJECT

public:
    // An index of -1 adds; any other is the position of the result to modify. `entries`
    // may be null.
    TDefineResultDialog(QWidget* parent, TResults* results, int16_t resultIndex, TEntries* entries);
    ~TDefineResultDialog() override;

protected:
    void SetupWindow() override;
    void CmOk() override;

private:
    // Boxes 16001 to 16006 (the winning numbers) and 16007 (the bonus).
    std::array<std::unique_ptr<TEditPlus>, 7> Numbers;
    std::unique_ptr<TEditPlus> DateEdit;   // 16008, shown when adding
    std::unique_ptr<TStaticPlus> DateText; // 16009, shown when modifying
    TResults* Results;
    int16_t ResultIndex;
    TEntries* Entries;
};

} // namespace numbora
