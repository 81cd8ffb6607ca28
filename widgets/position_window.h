#pragma once

// Places a window: over its parent (or the screen), or stretched to the parent's (or the
// screen's) width and height. Constructing one places the window; it holds nothing.

#include <cstdint>

class QWidget;

namespace numbora {

inline constexpr int16_t CentreWindow = 1; // centre over the parent
inline constexpr int16_t FullWidth = 2;    // stretch to the parent's width
inline constexpr int16_t FullHeight = 4;   // stretch to the parent's height

class TPositionWindow {
public:
    // Applies the flags set in `position` in the order 1, 2, 4.
    TPositionWindow(QWidget* window, int16_t position);

private:
    static void Centre(QWidget* window);
    static void StretchWidth(QWidget* window);
    static void StretchHeight(QWidget* window);
};

} // namespace numbora
