// The application object: the main window it creates, with the menu, the icon and the show
// state the program was started with (minimised stays minimised, maximised becomes normal).

#include "platform/command_router.h"
#include "platform/help/help_viewer.h"
#include "platform/menu_resource.h"
#include "shell/main_window.h"
#include "shell/numbora_app.h"
#include "shell/numbora_frame.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace numbora::test {
namespace {

QApplication& Application() {
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

TEST(TNumboraApp, CreatesTheFrameWithItsMenuAndIconInTheRequestedShowState) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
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
    QDir::setCurrent(previous);
}

TEST(TNumboraApp, ClosingTheMainWindowEndsTheProgramAndClosesHelp) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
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
    QDir::setCurrent(previous);
}

} // namespace
} // namespace numbora::test
