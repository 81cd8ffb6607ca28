#pragma once

// What the two playslip input dialogs share: the card at (15, 15) of the client area, the
// dialog fitted around it, its picture painted over the dialog, and the mouse buttons on it.
// The left button marks winning numbers; the right one the bonus, where the dialog takes one
// (a result), and nothing where it does not (an entry).

#include "widgets/dialog_plus.h"
#include "widgets/lottery_card.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace numbora {

class TCardDialog : public TDialogPlus {
    Q_OBJECT

public:
    ~TCardDialog() override;

    // The playslip, from the set-up on.
    TLotteryCard* GetCard() const { return Card.get(); }

protected:
    // `caption` is the one the set-up will give the dialog: the dialog is made wide enough
    // to show it whole.
    TCardDialog(QWidget* parent, int templateId, const QString& caption, bool takesBonus);

    // Puts the card up with its seven starting places (none: an empty card).
    void CreateCard(const int16_t* startNumbers = nullptr);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    std::unique_ptr<TLotteryCard> Card;

private:
    bool TakesBonus;
};

} // namespace numbora
