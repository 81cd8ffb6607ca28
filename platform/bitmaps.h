#pragma once

// The program's bitmap resources by number, from ":/art/<id>.png", and the screen's colour
// depth, which picks the 16- or 256-colour background.

#include <QImage>
#include <QPixmap>
#include <optional>

class QWidget;

namespace numbora {

bool HasBitmap(int id);
// The picture as stored (an indexed image keeps its palette); a null image when missing.
QImage LoadBitmapImage(int id);
// The picture for drawing; a null pixmap when missing.
QPixmap LoadBitmap(int id);

// Bits per pixel of the screen `widget` is on (the primary screen without one).
int ScreenColourDepth(const QWidget* widget = nullptr);
// Tests pretend another depth (nothing: the real one).
void OverrideScreenColourDepth(std::optional<int> bitsPerPixel);

} // namespace numbora
