#pragma once

// A linear map from a range of values onto a range of pixel positions, used on both axes of
// the bar chart. The pixel range may run backwards (larger values higher up the screen).

#include <cstdint>

namespace numbora {

class TScale {
public:
    // `lowValue` maps onto `lowPixel` and `highValue` onto `highPixel`. An empty value range
    // (the two values equal) maps every value onto `lowPixel` instead of dividing by zero.
    TScale(float lowValue, float highValue, int16_t lowPixel, int16_t highPixel);

    // (value - Minimum) * Factor truncated toward zero, plus Origin.
    int16_t Map(float value) const;

    float GetFactor() const { return Factor; }

private:
    float Factor;   // pixels per value unit, negative when the pixels run backwards
    int16_t Origin; // pixel of the low value
    float Minimum;  // the low value
};

} // namespace numbora
