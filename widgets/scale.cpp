#include "widgets/scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace numbora {

TScale::TScale(float lowValue, float highValue, int16_t lowPixel, int16_t highPixel)
    : Factor(0.0F), Origin(lowPixel), Minimum(lowValue) {
    const float range = highValue - lowValue;
    if (range != 0.0F && std::isfinite(range)) {
        Factor = static_cast<float>(highPixel - lowPixel) / range;
    }
}

int16_t TScale::Map(float value) const {
    const float offset = std::trunc((value - Minimum) * Factor);
    // A pixel far off any picture still stays a 16-bit position rather than wrapping.
    const float pixel =
        std::clamp(offset + static_cast<float>(Origin), float{std::numeric_limits<int16_t>::min()},
                   float{std::numeric_limits<int16_t>::max()});
    return std::isnan(pixel) ? Origin : static_cast<int16_t>(pixel);
}

} // namespace numbora
