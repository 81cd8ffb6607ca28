#pragma once

// The grey dialog look: light grey face, white and dark grey shading, black text.

#include <QPalette>

class QWidget;

namespace numbora {

QPalette GreyPalette();
// Gives `widget` (a dialog) the grey palette and fills its background with it.
void ApplyGreyLook(QWidget* widget);

} // namespace numbora
