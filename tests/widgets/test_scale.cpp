// TScale: the linear map from values to pixels on the bar chart's axes.

#include "widgets/scale.h"

#include <gtest/gtest.h>

namespace numbora {
namespace {

TEST(Scale, MapsLinearlyTruncatingTowardZero) {
    struct Case {
        float Low, High;
        int16_t LowPixel, HighPixel;
        float Value;
        int16_t Expected;
    };
    const Case cases[] = {
        {0, 49, 40, 495, 0, 40},      {0, 49, 40, 495, 49, 495},
        {0, 49, 40, 495, 24.5F, 267}, // 227.5 pixels in
        {0, 10, 200, 20, 0, 200},     {0, 10, 200, 20, 10, 20},
        {0, 10, 200, 20, 3.3F, 141}, // -59.4 truncates to -59, not -60
        {2, 6, 0, 100, 4, 50},       // the low end need not be 0
        {0, 10, 200, 20, 12, -16},   // beyond the high end the line goes on
    };
    for (const Case& c : cases) {
        const TScale scale(c.Low, c.High, c.LowPixel, c.HighPixel);
        EXPECT_EQ(scale.Map(c.Value), c.Expected)
            << c.Low << ".." << c.High << " onto " << c.LowPixel << ".." << c.HighPixel << " at "
            << c.Value;
    }
}

TEST(Scale, AnEmptyRangeMapsEverythingOntoTheLowPixel) {
    const TScale scale(5, 5, 30, 90);
    EXPECT_EQ(scale.GetFactor(), 0.0F);
    for (const float value : {5.0F, 0.0F, 1000.0F}) {
        EXPECT_EQ(scale.Map(value), 30) << value;
    }
}

TEST(Scale, APixelFarOffThePictureStaysInSixteenBits) {
    const TScale scale(0, 1, 0, 30000);
    EXPECT_EQ(scale.Map(2), 32767);
    EXPECT_EQ(scale.Map(-2), -32768);
}

} // namespace
} // namespace numbora
