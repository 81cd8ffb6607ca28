// The bar chart dialog: its lines and button, and the chart read from the dialog's own
// grabbed picture.

#include "dialogs/bar_chart_dialog.h"
#include "platform/resource_ids.h"
#include "tests/support/modal_driver.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace numbora {
namespace {

using TCounts = std::array<int16_t, 49>;

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A dialog shown (so set up) on `counts`, with the picture of its whole client area.
struct TShownChart {
    explicit TShownChart(const TCounts& counts, const char* line1 = "From 3 results",
                         const char* line2 = "(Includes bonus numbers)")
        : Dialog(nullptr, TBarChartDialog::TemplateId, counts.data(), 49, line1, line2) {
        Dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
        Picture = Grab(Dialog);
    }
    const TBarChart& Chart() const { return *Dialog.GetChart(); }
    // A pixel of the chart, in the chart's own coordinates, read from the dialog's picture.
    QRgb At(int x, int y) const {
        return Picture.pixel(Chart().GetArea().topLeft() + QPoint(x, y));
    }

    TBarChartDialog Dialog;
    QImage Picture;
};

TEST(BarChartDialog, ShowsItsTwoLinesAndEndsWithTwoOnDone) {
    const TCounts counts{};
    TBarChartDialog dialog(nullptr, TBarChartDialog::TemplateId, counts.data(), 49,
                           "From 52 results between 19/11/1994 and 11/11/1995",
                           "(Includes bonus numbers)");
    ASSERT_TRUE(dialog.IsValid());
    EXPECT_EQ(test::RunModal(
                  [&] { return dialog.Execute(); },
                  [&](QWidget* modal) {
                      EXPECT_EQ(modal->windowTitle(), "Numbora - Bar Chart of Lottery Results");
                      EXPECT_EQ(dialog.ControlAs<QLabel>(TBarChartDialog::ControlLine1)->text(),
                                "From 52 results between 19/11/1994 and 11/11/1995");
                      EXPECT_EQ(dialog.ControlAs<QLabel>(TBarChartDialog::ControlLine2)->text(),
                                "(Includes bonus numbers)");
                      auto* done = dialog.ControlAs<QPushButton>(TBarChartDialog::ControlDone);
                      ASSERT_NE(done, nullptr);
                      EXPECT_TRUE(done->isDefault());
                      QTest::mouseClick(done, Qt::LeftButton);
                  }),
              IdCancel);
}

TEST(BarChartDialog, LeavesTheLinesEmptyWithoutTexts) {
    const TCounts counts{};
    TBarChartDialog dialog(nullptr, TBarChartDialog::TemplateId, counts.data(), 49, nullptr,
                           nullptr);
    dialog.show();
    EXPECT_EQ(dialog.ControlAs<QLabel>(TBarChartDialog::ControlLine1)->text(), "");
    EXPECT_EQ(dialog.ControlAs<QLabel>(TBarChartDialog::ControlLine2)->text(), "");
    ASSERT_NE(dialog.GetChart(), nullptr);
}

// The chart takes the client area less 10 pixels at the sides and top and 100 at the bottom,
// and shows there exactly the picture it drew.
TEST(BarChartDialog, CopiesItsChartIntoTheClientAreaInset) {
    TCounts counts{};
    counts[0] = 3;
    TShownChart shown(counts);
    const QRect area = shown.Chart().GetArea();
    const QSize client = shown.Dialog.size();
    EXPECT_EQ(area, QRect(10, 10, client.width() - 20, client.height() - 110));
    EXPECT_EQ(shown.Picture.copy(area), *shown.Chart().GetBitmap());
    // Around it the dialog's own grey.
    EXPECT_NE(shown.Picture.pixel(area.left() - 1, area.top() + 5), White);
    EXPECT_NE(shown.Picture.pixel(area.left() - 1, area.top() + 5), Black);
}

// One result without the bonus: six bars of 1; 8 and 9 keep light red and light green
// although the bars of 2 to 7 are empty.
TEST(BarChartDialog, ColoursEachBarByItsNumberWithEmptyBarsSkipped) {
    TCounts counts{};
    for (const int number : {1, 8, 9, 25, 33, 49}) {
        counts[static_cast<size_t>(number - 1)] = 1;
    }
    TShownChart shown(counts);
    const TScale& x = *shown.Chart().GetXScale();
    const TScale& y = *shown.Chart().GetYScale();
    const int y0 = y.Map(0);
    const int top = y.Map(1);
    const int row = (top + y0) / 2;
    const QRgb lightRed = qRgb(255, 0, 0);
    const QRgb lightGreen = qRgb(0, 255, 0);
    const QRgb gray = qRgb(128, 128, 128);
    const std::vector<std::pair<int, QRgb>> expected = {{1, lightRed},
                                                        {8, lightRed},
                                                        {9, lightGreen},
                                                        {25, qRgb(255, 255, 0)},
                                                        {33, qRgb(0, 255, 255)},
                                                        {49, gray},
                                                        {2, White},
                                                        {16, White},
                                                        {48, White}};
    for (const auto& [number, colour] : expected) {
        const int middle = (x.Map(number - 1.0F) + x.Map(static_cast<float>(number))) / 2;
        EXPECT_EQ(shown.At(middle, row), colour) << "number " << number;
        if (colour != White) {
            EXPECT_EQ(shown.At(middle, top), Black) << "number " << number;
            EXPECT_EQ(shown.At(middle, top - 1), White) << "number " << number;
        }
    }
}

// The rows of the value ticks for each highest value, read just left of the axis.
TEST(BarChartDialog, LabelsTheValueAxisByTheStepTable) {
    struct Case {
        int16_t Highest;
        std::vector<int32_t> Labels;
    };
    const Case cases[] = {
        {1, {0, 1}},
        {5, {0, 1, 2, 3, 4, 5}},
        {6, {0, 2, 4, 6}},
        {29, {0, 5, 10, 15, 20, 25}},
        {2999, {0, 500, 1000, 1500, 2000, 2500}},
        {3000, {0, 1000, 2000, 3000}},
        {32767, {0, 10000, 20000, 30000}},
    };
    for (const Case& c : cases) {
        TCounts counts{};
        counts[20] = c.Highest;
        counts[21] = static_cast<int16_t>(c.Highest / 2);
        TShownChart shown(counts);
        EXPECT_EQ(TBarChart::ValueLabels(c.Highest), c.Labels);
        const TScale& y = *shown.Chart().GetYScale();
        const int x0 = shown.Chart().GetXScale()->Map(0);
        std::vector<int> rows;
        for (int row = 1; row < shown.Chart().GetArea().height() - 1; ++row) {
            if (shown.At(x0 - 3, row) == Black) {
                rows.insert(rows.begin(), row); // bottom up, as the labels go
            }
        }
        std::vector<int> expected;
        for (const int32_t v : c.Labels) {
            expected.push_back(y.Map(static_cast<float>(v)));
        }
        EXPECT_EQ(rows, expected) << "highest " << c.Highest;
        // The value axis reaches up to the highest value.
        EXPECT_EQ(shown.At(x0 - 1, y.Map(c.Highest)), Black) << "highest " << c.Highest;
        EXPECT_EQ(shown.At(x0 - 1, y.Map(c.Highest) - 1), White) << "highest " << c.Highest;
    }
}

// Painting again, after the dialog was hidden under another window, copies the very same
// picture: the chart is not drawn anew.
TEST(BarChartDialog, RepaintsByCopyingTheSamePicture) {
    TCounts counts{};
    for (size_t i = 0; i < counts.size(); ++i) {
        counts[i] = static_cast<int16_t>(i % 9);
    }
    TShownChart shown(counts);
    const QImage* bitmap = shown.Chart().GetBitmap();
    const qint64 drawn = bitmap->cacheKey();

    QWidget cover;
    cover.setGeometry(shown.Dialog.geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    cover.hide();
    shown.Dialog.repaint();
    const QImage again = Grab(shown.Dialog);

    const QRect area = shown.Chart().GetArea();
    EXPECT_EQ(again.copy(area), shown.Picture.copy(area));
    EXPECT_EQ(again.copy(area), *bitmap);
    EXPECT_EQ(shown.Chart().GetBitmap(), bitmap);
    EXPECT_EQ(bitmap->cacheKey(), drawn);
}

} // namespace
} // namespace numbora
