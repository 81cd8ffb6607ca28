// TBarChart: the value-label steps, and the picture it draws, read pixel by pixel.

#include "widgets/bar_chart.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace numbora {
namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRect Area(10, 10, 476, 278);

TEST(BarChartLabels, FollowTheStepTable) {
    struct Case {
        int32_t Highest;
        std::vector<int32_t> Labels;
    };
    const Case cases[] = {
        {1, {0, 1}},
        {5, {0, 1, 2, 3, 4, 5}},
        {6, {0, 2, 4, 6}},
        {9, {0, 2, 4, 6, 8}},
        {29, {0, 5, 10, 15, 20, 25}},
        {30, {0, 10, 20, 30}},
        {299, {0, 50, 100, 150, 200, 250}},
        {2999, {0, 500, 1000, 1500, 2000, 2500}},
        {3000, {0, 1000, 2000, 3000}},
        {9999, {0, 2000, 4000, 6000, 8000}},
        {10000, {0, 5000, 10000}},
        {32767, {0, 10000, 20000, 30000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TBarChart::ValueLabels(c.Highest), c.Labels) << c.Highest;
    }
}

// Whatever the highest value, up to the largest 32-bit one: a 1-2-5 step that never shrinks
// as the values grow, labels from 0 up to the last step at or below the highest value, and
// never more than about ten of them.
TEST(BarChartLabels, StayFewAndEvenForEveryHighestValue) {
    std::vector<int32_t> highs;
    for (int32_t h = 1; h <= 40000; ++h) {
        highs.push_back(h);
    }
    highs.push_back(std::numeric_limits<int32_t>::max());
    int32_t previousStep = 1;
    for (const int32_t highest : highs) {
        const int32_t step = TBarChart::ValueStep(highest);
        int32_t mantissa = step;
        while (mantissa % 10 == 0) {
            mantissa /= 10;
        }
        ASSERT_TRUE(mantissa == 1 || mantissa == 2 || mantissa == 5) << highest << ": " << step;
        ASSERT_GE(step, previousStep) << highest;
        previousStep = step;

        const std::vector<int32_t> labels = TBarChart::ValueLabels(highest);
        ASSERT_FALSE(labels.empty());
        ASSERT_LE(labels.size(), 10U) << highest;
        ASSERT_EQ(labels.front(), 0);
        for (size_t i = 1; i < labels.size(); ++i) {
            ASSERT_EQ(labels[i] - labels[i - 1], step) << highest;
        }
        ASSERT_LE(labels.back(), highest);
        ASSERT_GT(int64_t{labels.back()} + step, highest);
    }
}

// 49 counts from 1 to 17, with the counts of 4 and 21 at 0.
std::array<int16_t, 49> SomeCounts() {
    std::array<int16_t, 49> counts{};
    for (size_t i = 0; i < counts.size(); ++i) {
        counts[i] = static_cast<int16_t>(1 + (i * 5) % 17);
    }
    counts[3] = 0;
    counts[20] = 0;
    return counts;
}

class BarChart : public testing::Test {
protected:
    QRgb At(int x, int y) const { return Chart->GetBitmap()->pixel(x, y); }
    void Make(const int16_t* values, int16_t count, QRect area = Area) {
        Chart = std::make_unique<TBarChart>(&Window, area, values, count);
    }

    QWidget Window;
    std::unique_ptr<TBarChart> Chart;
};

TEST_F(BarChart, IsAWhitePictureInABlackFrame) {
    const std::array<int16_t, 49> counts{};
    Make(counts.data(), 49);
    const QImage& picture = *Chart->GetBitmap();
    ASSERT_EQ(picture.size(), Area.size());
    for (int x = 0; x < picture.width(); ++x) {
        ASSERT_EQ(At(x, 0), Black) << x;
        ASSERT_EQ(At(x, picture.height() - 1), Black) << x;
    }
    for (int y = 0; y < picture.height(); ++y) {
        ASSERT_EQ(At(0, y), Black) << y;
        ASSERT_EQ(At(picture.width() - 1, y), Black) << y;
    }
    for (int x = 1; x < picture.width() - 1; ++x) {
        ASSERT_EQ(At(x, 1), White) << x;
        ASSERT_EQ(At(x, picture.height() - 2), White) << x;
    }
    for (int y = 1; y < picture.height() - 1; ++y) {
        ASSERT_EQ(At(picture.width() - 2, y), White) << y;
    }
}

// Bar i fills [XScale(i), XScale(i + 1)) by [YScale(value), baseline), outlined in black, in
// colour i mod 7; a bar of 0 leaves its place white and the next bar keeps its own colour.
TEST_F(BarChart, DrawsEachBarInItsColourFromItsValueToTheBaseline) {
    const std::array<int16_t, 49> counts = SomeCounts();
    Make(counts.data(), 49);
    const TScale& x = *Chart->GetXScale();
    const TScale& y = *Chart->GetYScale();
    const int y0 = y.Map(0);
    for (int i = 0; i < 49; ++i) {
        const int left = x.Map(static_cast<float>(i));
        const int right = x.Map(static_cast<float>(i + 1)); // the next bar's left edge
        const int middle = (left + right) / 2;
        if (counts[i] == 0) {
            for (int row = y.Map(17); row < y0 - 1; ++row) {
                ASSERT_EQ(At(middle, row), White) << "bar " << i << " row " << row;
            }
            continue;
        }
        const int top = y.Map(counts[i]);
        const QRgb colour = TBarChart::BarColours[static_cast<size_t>(i % 7)].rgb();
        EXPECT_EQ(At(middle, top - 1), White) << "bar " << i;
        EXPECT_EQ(At(middle, top), Black) << "bar " << i;
        EXPECT_EQ(At(left, (top + y0) / 2), Black) << "bar " << i;
        EXPECT_EQ(At(right - 1, (top + y0) / 2), Black) << "bar " << i;
        for (int column = left + 1; column < right - 1; ++column) {
            for (int row = top + 1; row < y0 - 1; ++row) {
                ASSERT_EQ(At(column, row), colour) << "bar " << i << " at " << column << "," << row;
            }
        }
        // Neighbours touch: no white column between this bar and the next drawn one.
        if (i + 1 < 49 && counts[i + 1] >= counts[i]) {
            EXPECT_EQ(At(right, (top + y0) / 2), Black) << "bar " << i + 1;
        }
    }
}

// The rows of the value ticks, read in the column just left of the axis, and the columns of
// the number ticks, read in the row just below the baseline.
TEST_F(BarChart, TicksTheValueLabelsAndEveryFifthNumber) {
    const std::array<int16_t, 49> counts = SomeCounts();
    Make(counts.data(), 49);
    const TScale& x = *Chart->GetXScale();
    const TScale& y = *Chart->GetYScale();
    const int x0 = x.Map(0);
    const int y0 = y.Map(0);

    std::vector<int> tickRows;
    for (int row = 1; row < Area.height() - 1; ++row) {
        if (At(x0 - 3, row) == Black) {
            tickRows.push_back(row);
        }
    }
    std::vector<int> expectedRows;
    for (const int32_t v : {15, 10, 5, 0}) { // top down
        expectedRows.push_back(y.Map(static_cast<float>(v)));
    }
    EXPECT_EQ(tickRows, expectedRows);

    std::vector<int> tickColumns;
    for (int column = x0 + 1; column < Area.width() - 1; ++column) {
        if (At(column, y0 + 2) == Black) {
            tickColumns.push_back(column);
        }
    }
    std::vector<int> expectedColumns;
    for (int n = 5; n <= 45; n += 5) {
        expectedColumns.push_back(x.Map(static_cast<float>(n) - 0.5F));
    }
    EXPECT_EQ(tickColumns, expectedColumns);
}

// Where ink lies: the value labels end just left of their ticks, each centred on its tick's
// row; the number labels hang under their ticks.
TEST_F(BarChart, PutsEachLabelAtItsTick) {
    const std::array<int16_t, 49> counts = SomeCounts();
    Make(counts.data(), 49);
    const TScale& x = *Chart->GetXScale();
    const TScale& y = *Chart->GetYScale();
    const int x0 = x.Map(0);
    const int y0 = y.Map(0);
    const QFontMetrics metrics(Window.font());
    const int th = metrics.height();
    const std::vector<int32_t> labels = TBarChart::ValueLabels(17);

    auto inkIn = [&](QRect box) {
        for (int row = box.top(); row <= box.bottom(); ++row) {
            for (int column = box.left(); column <= box.right(); ++column) {
                if (At(column, row) != White) {
                    return true;
                }
            }
        }
        return false;
    };
    // Left of the axis, ink only in the labels' boxes, and some in every box.
    for (int row = 1; row < y0 + th; ++row) {
        const bool inABox = std::any_of(labels.begin(), labels.end(), [&](int32_t v) {
            const int top = y.Map(static_cast<float>(v)) - th / 2;
            return row >= top && row < top + th;
        });
        if (!inABox) {
            ASSERT_FALSE(inkIn(QRect(1, row, x0 - 5, 1))) << "row " << row;
        }
    }
    for (const int32_t v : labels) {
        const int tw = metrics.horizontalAdvance(QString::number(v));
        const QRect box(x0 - 4 - tw, y.Map(static_cast<float>(v)) - th / 2, tw, th);
        EXPECT_TRUE(inkIn(box)) << "label " << v;
        const int left = std::max(1, box.left() - 3);
        EXPECT_FALSE(inkIn(QRect(left, box.top(), box.left() - left, th))) << "label " << v;
    }
    for (int n = 5; n <= 45; n += 5) {
        const int xc = x.Map(static_cast<float>(n) - 0.5F);
        const int tw = metrics.horizontalAdvance(QString::number(n));
        EXPECT_TRUE(inkIn(QRect(xc - tw / 2, y0 + 4, tw, th))) << "number " << n;
    }
    // Below the number labels the picture is empty.
    EXPECT_FALSE(inkIn(QRect(1, y0 + 4 + th + 1, Area.width() - 2, Area.height() - y0 - th - 6)));
}

// The text of the highest value sets the left margin: the axis stands 7 pixels right of it.
TEST_F(BarChart, LeavesRoomForTheWidestValueLabel) {
    const QFontMetrics metrics(Window.font());
    for (const int16_t highest : {int16_t{9}, int16_t{32767}}) {
        std::array<int16_t, 49> counts{};
        counts[10] = highest;
        Make(counts.data(), 49);
        const int x0 = metrics.horizontalAdvance(QString::number(highest)) + 7;
        // Half-way up, between two labels.
        const int row = (Chart->GetYScale()->Map(0) + Chart->GetYScale()->Map(highest)) / 2;
        EXPECT_EQ(At(x0 - 2, row), White) << highest;
        EXPECT_EQ(At(x0 - 1, row), Black) << highest;
        EXPECT_EQ(At(x0, row), Black) << highest;
        EXPECT_EQ(Chart->GetXScale()->Map(0), x0) << highest;
    }
}

TEST_F(BarChart, SurvivesCrampedAndEmptyCharts) {
    const std::array<int16_t, 49> counts = SomeCounts();
    Make(counts.data(), 0); // no bars: the number axis has an empty range
    ASSERT_NE(Chart->GetBitmap(), nullptr);
    Make(counts.data(), 49, QRect(0, 0, 12, 9)); // smaller than its own margins
    ASSERT_NE(Chart->GetBitmap(), nullptr);
    Make(counts.data(), 49, QRect(5, 5, 0, 40));
    EXPECT_EQ(Chart->GetBitmap(), nullptr);
}

} // namespace
} // namespace numbora
