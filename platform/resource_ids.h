#pragma once

// The resource numbers of the program's own resources, and the end codes every dialog uses.

namespace numbora {

// Dialog end codes (and the ids of the OK and Cancel buttons).
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;

inline constexpr int AcceleratorsMain = 10000;
inline constexpr int IconMain = 10001;
inline constexpr int MenuMain = 10003;

inline constexpr int BitmapAbout = 10004;     // 64 x 64, on bitmap button 9004
inline constexpr int BitmapPlayslip = 10011;  // 98 x 255
inline constexpr int Bitmap16Colour = 10012;  // background, 500 x 375, 4 bits
inline constexpr int Bitmap256Colour = 10013; // background, 500 x 375, 8 bits

inline constexpr int DialogLoading = 19000; // "Loading previous results..."
inline constexpr int DialogAbout = 20000;   // "Numbora Version 2.0"
inline constexpr int ControlAboutPicture = 9004;

} // namespace numbora
