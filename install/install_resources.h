#pragma once

// The installer's own resources, under ":/install/": dialog templates 10000 and 11000, icon
// 9000 and the file table. The main program's resources are not looked at.

#include "platform/dialog_template.h"

#include <QIcon>

namespace numbora {

class TTemplateDialog;

inline constexpr int IconInstaller = 9000;
inline constexpr int DialogInstall = 10000;
inline constexpr int DialogStatus = 11000;

// The template ":/install/dialog_<id>.json"; an empty template with that id when it is missing.
TDialogTemplate LoadInstallTemplate(int id);

// Icon 9000.
QIcon InstallerIcon();

// Draws the icon into every icon control of the dialog (a custom control of class
// "icon:9000"), at the icon's own size of 32 x 32 pixels from the control's corner.
void ShowInstallerIcons(TTemplateDialog& dialog);

} // namespace numbora
