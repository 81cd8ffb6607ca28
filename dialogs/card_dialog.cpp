#include "dialogs/card_dialog.h"

#include "dialogs/card_layout.h"

#include <QMouseEvent>
#include <QPainter>

namespace numbora {

TCardDialog::TCardDialog(QWidget* parent, int templateId, const QString& caption, bool takesBonus)
    : TDialogPlus(parent, templateId), TakesBonus(takesBonus) {
    FitAroundCard(*this, CardPlace, caption);
}

TCardDialog::~TCardDialog() = default;

void TCardDialog::CreateCard(const int16_t* startNumbers) {
    Card = std::make_unique<TLotteryCard>(this, CardOrigin, startNumbers);
}

void TCardDialog::paintEvent(QPaintEvent* event) {
    TDialogPlus::paintEvent(event);
    if (Card != nullptr) {
        QPainter painter(this);
        Card->Draw(painter);
    }
}

void TCardDialog::mousePressEvent(QMouseEvent* event) {
    if (Card != nullptr && event->button() == Qt::LeftButton) {
        Card->MarkNumber(event->position().toPoint());
        return;
    }
    if (Card != nullptr && TakesBonus && event->button() == Qt::RightButton) {
        Card->MarkBonus(event->position().toPoint());
        return;
    }
    TDialogPlus::mousePressEvent(event);
}

} // namespace numbora
