#pragma once

// Application set-up: Fusion style, "MS Sans Serif" drawn with Liberation Sans, the Qt
// message boxes installed.

#include <QFont>
#include <QString>

class QApplication;

namespace numbora {

void SetUpApplication(QApplication& app);

// The font substitutions alone (dialogs call this too, so they look the same in tests).
void InstallFontSubstitutions();

// A dialog font: `points` at the 96 dots per inch the dialog units were laid out for.
QFont DialogFont(const QString& name, int points);

} // namespace numbora
