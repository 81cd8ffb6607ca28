#pragma once

// Adds or modifies one lottery result on the playslip (template 18000): the six winning
// numbers with the left mouse button, the bonus with the right one, the date typed when
// adding and shown when modifying. Ends with 1 when the results collection changed, then
// having checked the regular entries against the draw, and with 2 otherwise.

#include "dialogs/card_dialog.h"
#include "records/entries.h"
#include "records/results.h"

#include <cstdint>

class QLabel;
class QLineEdit;

namespace numbora {

class TCardDefineResultDialog : public TCardDialog {
    Q_OBJECT

public:
    // An index of -1 adds; any other is the position of the result to modify. `entries`
    // may be null.
    TCardDefineResultDialog(QWidget* parent, TResults* results, int16_t resultIndex,
                            TEntries* entries);
    ~TCardDefineResultDialog() override;

protected:
    void SetupWindow() override;
    void CmOk() override;

private:
    int16_t ResultIndex;
    TResults* Results;
    TEntries* Entries;
    QLabel* DateText;    // 18002, shown when modifying
    QLineEdit* DateEdit; // 18001, shown when adding
};

} // namespace numbora
