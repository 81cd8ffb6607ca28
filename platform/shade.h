#pragma once

// The grey look's shaded frames and lines (a sunken or raised group frame, a dip or a bump).
// A line fills its own rectangle: a dip is dark grey in the first half of its thickness (at the
// template's position) and white in the second, below it or to its right; a bump the other way.

#include <QFrame>

namespace numbora {

class TShade : public QFrame {
    Q_OBJECT

public:
    enum class TKind {
        SunkenGroup = 1,
        HorzDip = 2,
        VertDip = 3,
        HorzBump = 4,
        VertBump = 5,
        RaisedGroup = 6
    };

    TShade(TKind kind, QWidget* parent);
    // From a template's style bits (kind in the low four bits; unknown kinds are sunken groups).
    static TKind KindFromBits(uint32_t bits);

    TKind Kind() const { return ShadeKind; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TKind ShadeKind;
};

} // namespace numbora
