// The statistics table: every count in its cell of the number grid, the two lines under it,
// and counts too long for a two-digit cell.

#include "dialogs/statistics_dialog.h"
#include "platform/resource_ids.h"
#include "tests/platform/modal_driver.h"

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <optional>

namespace numbora {
namespace {

using TCounts = std::array<int16_t, 49>;

QLabel* Cell(const TStatisticsDialog& dialog, int number) {
    return dialog.ControlAs<QLabel>(TStatisticsDialog::ControlFirstCell + number - 1);
}

// The static text of the template with exactly this text.
const QLabel* Head(const TStatisticsDialog& dialog, const QString& text) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (TTemplateDialog::ControlId(label) == -1 && label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

// Each number sits under the column head of its last digit and beside the row head of its
// range: 49 in the "9" column of "41 - 49", 40 in the "0" column of "31 - 40", 10 under "0".
TEST(StatisticsDialog, ShowsEachCountInItsPlaceOfTheNumberGrid) {
    TCounts counts{};
    for (int n = 1; n <= 49; ++n) {
        counts[static_cast<size_t>(n - 1)] = static_cast<int16_t>(n % 13);
    }
    TStatisticsDialog dialog(nullptr, counts.data(), "From 2 results", "(x)");
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Numbora - Lottery Result Statistics");
    const char* const rows[] = {"1 - 10", "11 - 20", "21 - 30", "31 - 40", "41 - 49"};
    for (int n = 1; n <= 49; ++n) {
        const QLabel* cell = Cell(dialog, n);
        ASSERT_NE(cell, nullptr) << n;
        EXPECT_EQ(cell->text(), QString::number(n % 13)) << n;
        const QLabel* column = Head(dialog, QString::number(n % 10));
        const QLabel* row = Head(dialog, rows[(n - 1) / 10]);
        ASSERT_NE(column, nullptr);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(cell->geometry().center().x(), column->geometry().center().x()) << n;
        EXPECT_GT(cell->y(), column->geometry().bottom()) << n;
        EXPECT_EQ(cell->y(), row->y()) << n;
        EXPECT_GT(cell->x(), row->geometry().right()) << n;
    }
    EXPECT_EQ(Cell(dialog, 40)->geometry(), dialog.ToPixels(QRect(215, 65, 15, 8)));
    EXPECT_EQ(Cell(dialog, 49)->geometry(), dialog.ToPixels(QRect(195, 80, 15, 8)));
    EXPECT_EQ(dialog.ControlAs<QLabel>(TStatisticsDialog::ControlSummary)->text(),
              "From 2 results");
    EXPECT_EQ(dialog.ControlAs<QLabel>(TStatisticsDialog::ControlBonus)->text(), "(x)");
}

// The grid is drawn in shaded lines: dark grey at the template's position, white beside it
// (below a horizontal line, right of a vertical one), the dialog's grey on the other side.
TEST(StatisticsDialog, TheGridLinesShowTheirDarkAndTheirWhiteHalf) {
    TCounts counts{};
    TStatisticsDialog dialog(nullptr, counts.data(), nullptr, nullptr);
    dialog.show();
    const QImage picture = dialog.grab().toImage();
    const QRgb dark = dialog.palette().color(QPalette::Dark).rgb();
    const QRgb light = dialog.palette().color(QPalette::Light).rgb();
    const QRgb grey = dialog.palette().color(QPalette::Window).rgb();
    ASSERT_NE(dark, light);
    ASSERT_NE(light, grey);
    // The line under the column heads, between the "5" and "6" columns, and the line between
    // the row heads and the counts, between the rows "21 - 30" and "31 - 40".
    const QRect under = dialog.ToPixels(QRect(4, 16, 229, 1));
    const int x = dialog.ToPixels(QRect(127, 0, 1, 1)).x();
    EXPECT_EQ(picture.pixel(x, under.top() - 1), grey);
    EXPECT_EQ(picture.pixel(x, under.top()), dark);
    EXPECT_EQ(picture.pixel(x, under.top() + 1), light);
    EXPECT_EQ(picture.pixel(x, under.top() + 2), grey);
    const QRect beside = dialog.ToPixels(QRect(32, 2, 1, 89));
    const int y = dialog.ToPixels(QRect(0, 62, 1, 1)).y();
    EXPECT_EQ(picture.pixel(beside.left() - 1, y), grey);
    EXPECT_EQ(picture.pixel(beside.left(), y), dark);
    EXPECT_EQ(picture.pixel(beside.left() + 1, y), light);
    EXPECT_EQ(picture.pixel(beside.left() + 2, y), grey);
}

// A history of a few hundred draws counts past 99: the cell shows every digit, centred on
// its column.
TEST(StatisticsDialog, ShowsCountsOfThreeDigitsAndMoreWhole) {
    TCounts counts{};
    counts[0] = 100;
    counts[10] = 999;
    counts[48] = 32767;
    TStatisticsDialog dialog(nullptr, counts.data(), nullptr, nullptr);
    dialog.show();
    for (const auto& [number, text] :
         {std::pair{1, "100"}, std::pair{11, "999"}, std::pair{49, "32767"}}) {
        const QLabel* cell = Cell(dialog, number);
        EXPECT_EQ(cell->text(), text);
        EXPECT_GE(cell->contentsRect().width(), cell->fontMetrics().horizontalAdvance(text))
            << text;
        const QRect place = dialog.ToPixels(
            QRect(35 + 20 * ((number - 1) % 10), 20 + 15 * ((number - 1) / 10), 15, 8));
        EXPECT_LE(std::abs(cell->geometry().center().x() - place.center().x()), 1) << text;
    }
    EXPECT_EQ(dialog.ControlAs<QLabel>(TStatisticsDialog::ControlSummary)->text(), "");
    EXPECT_EQ(dialog.ControlAs<QLabel>(TStatisticsDialog::ControlBonus)->text(), "");
}

TEST(StatisticsDialog, DoneAndEscapeEndItWithTwo) {
    const TCounts counts{};
    for (const bool done : {true, false}) {
        TStatisticsDialog dialog(nullptr, counts.data(), nullptr, nullptr);
        test::RunWhenModal([&](QWidget* modal) {
            auto* button = dialog.ControlAs<QPushButton>(TStatisticsDialog::ControlDone);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isDefault());
            if (done) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        EXPECT_EQ(dialog.Execute(), IdCancel) << done;
    }
}

TEST(StatisticsDialog, EndsAtOnceWithTwoWhenACellIsMissing) {
    std::optional<TDialogTemplate> layout = LoadDialogTemplate(TStatisticsDialog::TemplateId);
    ASSERT_TRUE(layout);
    std::erase_if(layout->Controls, [](const TControlTemplate& control) {
        return control.Id == TStatisticsDialog::ControlFirstCell + 48;
    });
    const TCounts counts{};
    TStatisticsDialog dialog(nullptr, *layout, counts.data(), nullptr, nullptr);
    EXPECT_EQ(dialog.Execute(), IdCancel);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace numbora
