#pragma once

// How the number fields read a whole number from a text: blanks skipped, an optional sign,
// then the decimal digits up to the first other character. A text without a leading number
// reads as 0; a number beyond 16 bits reads as the nearest 16-bit value (32767 or -32768).

#include <QString>
#include <cstdint>

namespace numbora {

int16_t NumberFromText(const QString& text);

} // namespace numbora
