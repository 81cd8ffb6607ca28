/*
 * Paints a group frame or a two-tone line, chosen once by the kind given at construction.
 * KindFromBits turns template bits into that kind, and paintEvent draws it from the current
 * palette and widget size.
 */
#include "platform/shade.h"

#include <QPainter>
#include <algorithm>
#include <qdrawutil.h>

namespace numbora {

TShade::TShade(TKind kind, QWidget* parent) : QFrame(parent), ShadeKind(kind) {
    // The shade is decoration: clicks pass through to what lies beneath it, and Tab skips it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

TShade::TKind TShade::KindFromBits(uint32_t bits) {
    const uint32_t kind = bits & 0xFU;
    // The cast relies on the enum's values running from 1 to 6. Bits 0x12 give 2, HorzDip; 0x17
    // gives 7 and falls back.
    if (kind >= 1 && kind <= 6) {
        return static_cast<TKind>(kind);
    }
    return TKind::SunkenGroup;
}

void TShade::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRect area = rect();
    switch (ShadeKind) {
    case TKind::SunkenGroup:
    case TKind::RaisedGroup:
        qDrawShadePanel(&painter, area, colours, ShadeKind == TKind::SunkenGroup, 1, nullptr);
        break;
    case TKind::HorzDip:
    case TKind::HorzBump:
    case TKind::VertDip:
    case TKind::VertBump: {
        // The first half at the line's place, the second beside it (below or to the right):
        // dark then white for a dip, white then dark for a bump.
        const bool horizontal = ShadeKind == TKind::HorzDip || ShadeKind == TKind::HorzBump;
        const bool dip = ShadeKind == TKind::HorzDip || ShadeKind == TKind::VertDip;
        const QColor first = colours.color(dip ? QPalette::Dark : QPalette::Light);
        const QColor second = colours.color(dip ? QPalette::Light : QPalette::Dark);
        const int thickness = horizontal ? area.height() : area.width();
        // A thickness of 5 splits into 2 and 3. A thickness of 1 gives the first colour the whole
        // line and leaves the second rectangle empty.
        const int half = std::max(1, thickness / 2);
        if (horizontal) {
            painter.fillRect(QRect(area.left(), area.top(), area.width(), half), first);
            painter.fillRect(
                QRect(area.left(), area.top() + half, area.width(), area.height() - half), second);
        } else {
            painter.fillRect(QRect(area.left(), area.top(), half, area.height()), first);
            painter.fillRect(
                QRect(area.left() + half, area.top(), area.width() - half, area.height()), second);
        }
        break;
    }
    }
}

} // namespace numbora
