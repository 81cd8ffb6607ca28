/*
 * Binds to a label of a dialog and refits the label's geometry each time a text is set. Every fit
 * starts from the place recorded at construction, so widenings never add up from one text to the
 * next. For the same reason the next SetText undoes a move made by other code.
 */
#include "widgets/static_plus.h"

#include "platform/template_dialog.h"
#include "widgets/number_text.h"

#include <QLabel>
#include <algorithm>

namespace numbora {

TStaticPlus::TStaticPlus(TTemplateDialog* dialog, int id, int textLength)
    : Label(dialog != nullptr ? dialog->ControlAs<QLabel>(id) : nullptr), Length(textLength) {
    if (!Label.isNull()) {
        Place = Label->geometry();
    }
}

TStaticPlus::~TStaticPlus() = default;

int16_t TStaticPlus::GetNumber() const {
    return NumberFromText(GetText());
}

void TStaticPlus::SetNumber(int16_t value) {
    SetText(QString::number(value));
}

QString TStaticPlus::GetText() const {
    return Label.isNull() ? QString() : Label->text();
}

void TStaticPlus::SetText(const QString& text) {
    if (Label.isNull()) {
        return;
    }
    Label->setText(text);
    FitText();
}

void TStaticPlus::FitText() {
    QRect place = Place;
    const QMargins margins = Label->contentsMargins();
    const int room = place.width() - margins.left() - margins.right();
    const int needed = Label->fontMetrics().horizontalAdvance(Label->text());
    // Wrapping counts only when the text has a space to break at and the wrapped lines fit the
    // height of the recorded place.
    const bool fits = needed <= room || (Label->wordWrap() && Label->text().contains(u' ') &&
                                         Label->heightForWidth(place.width()) <= place.height());
    if (!fits) {
        const int extra = needed - room;
        const Qt::Alignment alignment = Label->alignment();
        if (alignment & Qt::AlignRight) {
            place.setLeft(place.left() - extra);
        } else if (alignment & Qt::AlignHCenter) {
            // The two halves always add up to the whole: an extra of 11 moves the left edge by 5
            // and the right edge by 6.
            place.adjust(-extra / 2, 0, extra - extra / 2, 0);
        } else {
            place.setRight(place.right() + extra);
        }
        // Within the dialog: a label pushed over an edge moves back inside.
        if (const QWidget* dialog = Label->parentWidget()) {
            place.moveRight(std::min(place.right(), dialog->width() - 1));
            // The left edge goes last and so wins: a label wider than the dialog starts at 0 and
            // runs past the right edge.
            place.moveLeft(std::max(place.left(), 0));
        }
    }
    Label->setGeometry(place);
}

} // namespace numbora
