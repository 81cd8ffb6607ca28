#include "platform/shade.h"

#include <QPainter>
#include <qdrawutil.h>

namespace numbora {

TShade::TShade(TKind kind, QWidget* parent) : QFrame(parent), ShadeKind(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

TShade::TKind TShade::KindFromBits(uint32_t bits) {
    const uint32_t kind = bits & 0xFU;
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
        qDrawShadeLine(&painter, area.left(), area.top(), area.right(), area.top(), colours,
                       ShadeKind == TKind::HorzDip, 1, 0);
        break;
    case TKind::VertDip:
    case TKind::VertBump:
        qDrawShadeLine(&painter, area.left(), area.top(), area.left(), area.bottom(), colours,
                       ShadeKind == TKind::VertDip, 1, 0);
        break;
    }
}

} // namespace numbora
