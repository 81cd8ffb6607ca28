// The statistics commands through the real frame and main window: the keys open the real
// dialogs on the loaded results, and a changed weighting reaches NUMBORA.INI and the
// prediction.

#include "dialogs/bar_chart_dialog.h"
#include "dialogs/modify_weight_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "platform/resource_ids.h"
#include "records/results.h"
#include "shell/command_ids.h"
#include "shell/main_window.h"
#include "shell/numbora_frame.h"
#include "tests/shell/program_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace numbora::test {
namespace {

// Three draws: 5 is drawn three times, 12 twice (once as the bonus), 49 once as the bonus.
const char* const ThreeResults = "19/11/1994,1,5,9,17,33,48,12\r\n"
                                 "26/11/1994,2,5,12,18,34,47,49\r\n"
                                 "03/12/1994,3,5,13,19,35,46,21\r\n";

class StatisticsCommands : public TProgramTest {
protected:
    // Starts the real program on `results` with the settings lines `settings`.
    void StartUp(const std::string& results, const std::string& settings) {
        Write("LOTTERY.LOT", results);
        StartProgram("ResultFile0=" + Path("LOTTERY.LOT") + "\r\n" + settings);
    }
};

TEST_F(StatisticsCommands, CtrlBChartsTheCountsWithTheirLines) {
    StartUp(ThreeResults, "IncludeBonusInStatistics=1\r\n");
    ASSERT_EQ(Numbora->Results->GetCount(), 3);
    EXPECT_TRUE(PressAndDrive(Qt::Key_B, [](QWidget* modal) {
        auto* dialog = qobject_cast<TBarChartDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Numbora - Bar Chart of Lottery Results");
        EXPECT_EQ(dialog->ControlAs<QLabel>(TBarChartDialog::ControlLine1)->text(),
                  "From 3 results between 19/11/1994 and 03/12/1994");
        EXPECT_EQ(dialog->ControlAs<QLabel>(TBarChartDialog::ControlLine2)->text(),
                  "(Includes bonus numbers)");
        // The highest count, 3 (number 5), sets the value axis; bar 5 reaches it.
        const TBarChart* chart = dialog->GetChart();
        ASSERT_NE(chart, nullptr);
        const TScale& x = *chart->GetXScale();
        const int middle = (x.Map(4) + x.Map(5)) / 2;
        const QImage& picture = *chart->GetBitmap();
        EXPECT_EQ(picture.pixel(middle, chart->GetYScale()->Map(3)), qRgb(0, 0, 0));
        EXPECT_EQ(picture.pixel(middle, chart->GetYScale()->Map(3) + 2),
                  TBarChart::BarColours[4].rgb());
        QTest::keyClick(modal, Qt::Key_Escape);
    }));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The counts add up to 6 per result, or 7 with the bonus, and the second line says which.
TEST_F(StatisticsCommands, CtrlTTablesTheCountsWithOrWithoutTheBonus) {
    struct Case {
        const char* Setting;
        int Sum;
        const char* Twelve; // 12 was once a winning number and once the bonus
        const char* BonusLine;
    };
    const Case cases[] = {
        {"IncludeBonusInStatistics=0\r\n", 18, "1", "(Does not include bonus numbers)"},
        {"IncludeBonusInStatistics=1\r\n", 21, "2", "(Includes bonus numbers)"},
    };
    for (const Case& c : cases) {
        StartUp(ThreeResults, c.Setting);
        EXPECT_TRUE(PressAndDrive(Qt::Key_T, [&c](QWidget* modal) {
            auto* dialog = qobject_cast<TStatisticsDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto cell = [dialog](int number) {
                return dialog->ControlAs<QLabel>(TStatisticsDialog::ControlFirstCell + number - 1)
                    ->text();
            };
            int sum = 0;
            for (int number = 1; number <= 49; ++number) {
                sum += cell(number).toInt();
            }
            EXPECT_EQ(sum, c.Sum) << c.Setting;
            EXPECT_EQ(cell(5), "3");
            EXPECT_EQ(cell(12), c.Twelve) << c.Setting;
            EXPECT_EQ(dialog->ControlAs<QLabel>(TStatisticsDialog::ControlSummary)->text(),
                      "From 3 results between 19/11/1994 and 03/12/1994");
            EXPECT_EQ(dialog->ControlAs<QLabel>(TStatisticsDialog::ControlBonus)->text(),
                      c.BonusLine);
            QTest::mouseClick(dialog->ControlAs<QPushButton>(TStatisticsDialog::ControlDone),
                              Qt::LeftButton);
        }));
    }
}

// Ctrl+M on the weightings: OK without a change writes nothing and keeps the prediction; a
// new weighting rewrites NUMBORA.INI and recalculates.
TEST_F(StatisticsCommands, CtrlMChangesAWeightingAndThePrediction) {
    StartUp(ThreeResults, "");
    const std::string written = Read("NUMBORA.INI");
    const auto before = Numbora->Prediction;
    auto setFirstBox = [](const char* text) {
        return [text](QWidget* modal) {
            auto* dialog = qobject_cast<TModifyWeightDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* box = dialog->ControlAs<QLineEdit>(TModifyWeightDialog::ControlFirstWeight);
            box->selectAll();
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        };
    };
    EXPECT_TRUE(PressAndDrive(Qt::Key_M, setFirstBox("4")));
    EXPECT_EQ(Read("NUMBORA.INI"), written);
    EXPECT_EQ(Numbora->Prediction, before);

    EXPECT_TRUE(PressAndDrive(Qt::Key_M, setFirstBox("-9")));
    EXPECT_EQ(Numbora->Weight, (TWeights{-9, 3, 2, 1, 0}));
    const std::string rewritten = Read("NUMBORA.INI");
    EXPECT_NE(rewritten.find("\r\nWeight0=-9\r\nWeight1=3\r\n"), std::string::npos) << rewritten;
    EXPECT_NE(Numbora->Prediction, before);
}

} // namespace
} // namespace numbora::test
