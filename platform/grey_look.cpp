/*
 * Builds one grey palette and puts it on a widget. GreyPalette sets the same shades for the
 * active, inactive and disabled groups, so a window keeps its look when it loses focus, and only
 * text and entry backgrounds differ when disabled.
 */
#include "platform/grey_look.h"

#include <QWidget>

namespace numbora {

QPalette GreyPalette() {
    const QColor face(192, 192, 192);
    QPalette palette(face);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Midlight, QColor(223, 223, 223));
        palette.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Dark, QColor(128, 128, 128));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::AlternateBase, QColor(232, 232, 232));
        palette.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        const QColor text = group == QPalette::Disabled ? QColor(128, 128, 128) : Qt::black;
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    // Must follow the loop, which gives all three groups a white Base; disabled entry fields then
    // blend into the face.
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

void ApplyGreyLook(QWidget* widget) {
    widget->setPalette(GreyPalette());
    // Off by default in Qt; a child widget would otherwise let its parent's background show
    // through.
    widget->setAutoFillBackground(true);
    widget->setBackgroundRole(QPalette::Window);
}

} // namespace numbora
