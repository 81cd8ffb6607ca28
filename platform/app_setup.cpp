/*
 * Prepares the look that all dialogs share: style, font substitution and message boxes. DialogFont
 * installs the substitution itself, so it also works where SetUpApplication has not run.
 */
#include "platform/app_setup.h"

#include "platform/qt_message_boxes.h"

#include <QApplication>
#include <QStyleFactory>

namespace numbora {

void InstallFontSubstitutions() {
    // fontconfig alone would draw it with the much wider DejaVu Sans.
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)installed;
}

QFont DialogFont(const QString& name, int points) {
    InstallFontSubstitutions();
    QFont font(name);
    // Points to pixels at 96 dots per inch; adding 36, half of 72, rounds to nearest: 8 points
    // give 804 / 72 = 11 pixels.
    font.setPixelSize((points * 96 + 36) / 72);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void SetUpApplication(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    InstallFontSubstitutions();
    app.setApplicationName(QStringLiteral("Numbora"));
    app.setApplicationDisplayName(QString());
    InstallQtMessageBoxes();
}

} // namespace numbora
