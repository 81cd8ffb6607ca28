// The screenshots of docs/ for the add-result dialogs: Ctrl+A in card input mode with numbers
// picked on the playslip, and in dialog input mode with numbers typed, each over the main
// window, taken from the screen of a real X server. Skipped unless NUMBORA_SCREENSHOT_DIR
// names the directory to write them to (see docs/architecture.md).

#include "dialogs/card_layout.h"
#include "platform/app_setup.h"
#include "platform/command_router.h"
#include "platform/resource_ids.h"
#include "records/draw_date.h"
#include "shell/command_ids.h"
#include "shell/main_window.h"
#include "shell/numbora_frame.h"
#include "tests/platform/modal_driver.h"
#include "widgets/lottery_card.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace numbora::test {
namespace {

bool Save(const QRect& area, const QString& name) {
    QApplication::processEvents();
    QTest::qWait(200);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                      area.width(), area.height());
    return shot.save(QDir(qEnvironmentVariable("NUMBORA_SCREENSHOT_DIR")).filePath(name));
}

TEST(EntryScreenshots, AddResultInBothInputModes) {
    if (qEnvironmentVariableIsEmpty("NUMBORA_SCREENSHOT_DIR")) {
        GTEST_SKIP() << "NUMBORA_SCREENSHOT_DIR is not set";
    }
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        GTEST_SKIP() << "screenshots need a real X server (QT_QPA_PLATFORM=xcb)";
    }
    const TDrawDate::TTodaySource previousToday =
        TDrawDate::SetTodaySource([] { return TDrawDate(5, 12, 1995); });
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QFile results(dir.filePath(QStringLiteral("LOTTERY.LOT")));
    ASSERT_TRUE(results.open(QIODevice::WriteOnly));
    results.write("18/11/1995,3,11,19,27,35,43,7\r\n25/11/1995,1,2,3,4,5,7,6\r\n");
    results.close();

    SetUpApplication(*qApp);
    TNumboraFrame frame;
    frame.AssignMenu(MenuMain);
    frame.AssignIcon(IconMain);
    frame.SetupWindow();
    TNumbora* numbora = frame.Client();
    numbora->ResultFile[0] = results.fileName().toStdString();
    QSignalSpy finished(numbora, &TNumbora::StartupFinished);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QTRY_COMPARE(finished.count(), 1);
    frame.activateWindow();
    const QRect area = frame.frameGeometry();

    frame.Router()->Dispatch(IdInputCard);
    bool shown = false;
    RunWhenModal([&](QWidget* modal) {
        shown = true;
        for (int16_t number : {8, 14, 23, 31, 38, 45}) {
            QTest::mouseClick(modal, Qt::LeftButton, {},
                              CardOrigin + TLotteryCard::CellRect(number).center());
        }
        QTest::mouseClick(modal, Qt::RightButton, {},
                          CardOrigin + TLotteryCard::CellRect(19).center());
        EXPECT_TRUE(Save(area.united(modal->frameGeometry()), "add_result_card.png"));
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::keyClick(numbora, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(shown);

    frame.Router()->Dispatch(IdInputDialog);
    shown = false;
    RunWhenModal([&](QWidget* modal) {
        shown = true;
        for (const char* number : {"8", "14", "23", "31", "38", "45", "19"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), number);
        }
        EXPECT_TRUE(Save(area.united(modal->frameGeometry()), "add_result_numbers.png"));
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::keyClick(numbora, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(shown);

    QDir::setCurrent(previous);
    TDrawDate::SetTodaySource(previousToday);
}

} // namespace
} // namespace numbora::test
