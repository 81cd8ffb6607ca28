#pragma once

// The playslip in the card dialogs: a picture of fixed size in pixels at (15, 15) of the
// client area, in a dialog whose controls are laid out in dialog units. The dialog is fitted
// around the card once it is built, so that the whole card shows and no control covers it
// (a control over the card would take the clicks meant for its numbers).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace numbora {

class TTemplateDialog;

inline constexpr QPoint CardOrigin(15, 15);
inline constexpr QSize CardSize(98, 255);
// The card's place in the client area.
inline constexpr QRect CardPlace(CardOrigin, CardSize);

// Controls that start left of the card's middle can only sit below it and move down under
// it; the others sit beside it and move, together, to its right. Each group keeps its own
// layout, the controls below are widened with the dialog so their text stays centred, and
// the dialog grows to hold the card with a margin of six dialog units below it, and to show
// its whole `caption` in the title bar.
void FitAroundCard(TTemplateDialog& dialog, const QRect& card, const QString& caption);

} // namespace numbora
