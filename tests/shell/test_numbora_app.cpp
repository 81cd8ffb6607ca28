// The application object: the main window it creates, with the menu, the icon and the show
// state the program was started with (minimised stays minimised, maximised becomes normal).

#include "platform/command_router.h"
#include "platform/help/help_viewer.h"
#include "platform/menu_resource.h"
#include "records/results.h"
#include "shell/main_window.h"
#include "shell/numbora_app.h"
#include "shell/numbora_frame.h"
#include "tests/support/qt_paths.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

namespace numbora::test {
namespace {

QApplication& Application() {
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

TEST(TNumboraApp, CreatesTheFrameWithItsMenuAndIconInTheRequestedShowState) {
    const TTempDir dir;
    const TCurrentDir inDir(dir.Dir());
    struct Case {
        TShowState Requested;
        bool Minimized;
    };
    const Case cases[] = {
        {TShowState::Normal, false},
        {TShowState::Maximized, false},
        {TShowState::Minimized, true},
    };
    for (const Case& c : cases) {
        TNumboraApp app(Application());
        app.InitMainWindow(c.Requested);
        TNumboraFrame* frame = app.MainWindow();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_EQ(frame->isMinimized(), c.Minimized);
        EXPECT_NE(FindCommand(frame->menuBar(), 24310), nullptr);
        EXPECT_FALSE(frame->windowIcon().isNull());
        EXPECT_EQ(frame->centralWidget()->size(), QSize(500, 375));
        EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    }
}

TEST(TNumboraApp, ClosingTheMainWindowEndsTheProgramAndClosesHelp) {
    const TTempDir dir;
    const TCurrentDir inDir(dir.Dir());
    {
        TNumboraApp app(Application());
        app.InitMainWindow();
        TNumboraFrame* frame = app.MainWindow();
        bool timedOut = false;
        QTimer::singleShot(0, frame, [frame] {
            frame->Router()->Dispatch(100); // help contents: a window of its own
            frame->close();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::quit();
        });
        guard.start(10000);
        QCoreApplication::exec();
        EXPECT_FALSE(timedOut);
    }
    EXPECT_EQ(OpenHelpViewer(), nullptr);
}

// `numbora RESULTS.LOT`: once started on its own settings, the program opens the file named
// on its command line as File > Open Results would: it becomes the current results file,
// the previous one moves down the list, and the settings are written.
TEST(TNumboraApp, OpensTheResultsFileOfTheCommandLineOnceStarted) {
    const TTempDir dir;
    const TCurrentDir inDir(dir.Dir());
    const auto write = [&dir](const char* name, const QByteArray& text) {
        QFile file(QtPath(dir, name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("OLD.LOT", "19/11/1994,1,2,3,4,5,6,7\r\n");
    write("NEW.LOT", "19/11/1994,1,2,3,4,5,6,7\r\n26/11/1994,8,9,10,11,12,13,14\r\n");
    write("NUMBORA.INI", "ResultFile0=OLD.LOT\r\nCalculationMode=3\r\n");
    const std::string path = dir.Path("NEW.LOT");
    {
        TNumboraApp app(Application());
        app.OpenResultsAtStart(path);
        app.InitMainWindow();
        TNumbora* numbora = app.MainWindow()->Client();
        QSignalSpy finished(numbora, &TNumbora::StartupFinished);
        ASSERT_TRUE(finished.wait(10000));
        ASSERT_NE(numbora->Results, nullptr);
        EXPECT_EQ(numbora->Results->GetCount(), 2);
        EXPECT_EQ(numbora->ResultFile[0], path);
        EXPECT_EQ(numbora->ResultFile[1], "OLD.LOT");
        QFile settings(QtPath(dir, "NUMBORA.INI"));
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        EXPECT_TRUE(settings.readAll().startsWith(QByteArray("[Numbora]\r\nResultFile0=") +
                                                  path.c_str() + "\r\nResultFile1=OLD.LOT\r\n"));
    }
}

} // namespace
} // namespace numbora::test
