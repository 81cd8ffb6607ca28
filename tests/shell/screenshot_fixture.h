#pragma once

// What the screenshot tests share: they run only when NUMBORA_SCREENSHOT_DIR names the
// directory for the pictures (made when missing) and the program is on a real X server (see
// docs/architecture.md; ctest takes them on Xvfb into the build tree, never into docs/), in
// a temporary current directory, with the real program started on the files they write there.

#include "platform/app_setup.h"
#include "platform/resource_ids.h"
#include "shell/main_window.h"
#include "shell/numbora_frame.h"
#include "tests/support/qt_paths.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace numbora::test {

class TScreenshotTest : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("NUMBORA_SCREENSHOT_DIR")) {
            GTEST_SKIP() << "NUMBORA_SCREENSHOT_DIR is not set";
        }
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            GTEST_SKIP() << "screenshots need a real X server (QT_QPA_PLATFORM=xcb)";
        }
        ASSERT_TRUE(QDir().mkpath(qEnvironmentVariable("NUMBORA_SCREENSHOT_DIR")));
        QDir::setCurrent(QtPath(Dir));
    }
    void TearDown() override { QDir::setCurrent(Previous); }

    // Writes `text` into `name` in the temporary directory; the file's full path.
    std::string Write(const char* name, const QByteArray& text) {
        QFile file(QtPath(Dir, QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName().toStdString();
    }

    // The real program with its menu and icon, on the results and entries files at these
    // paths (empty: none), once its start-up has run and it is the active window.
    void StartProgram(const std::string& results, const std::string& entries = {}) {
        SetUpApplication(*qApp);
        Frame = std::make_unique<TNumboraFrame>();
        Frame->AssignMenu(MenuMain);
        Frame->AssignIcon(IconMain);
        Frame->SetupWindow();
        Numbora = Frame->Client();
        if (!results.empty()) {
            Numbora->ResultFile[0] = results;
        }
        if (!entries.empty()) {
            Numbora->EntryFile[0] = entries;
        }
        QSignalSpy finished(Numbora, &TNumbora::StartupFinished);
        Frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame.get()));
        QTRY_COMPARE(finished.count(), 1);
        Frame->activateWindow();
    }

    // Saves the screen's pixels under `area`, popups and dialogs included, as `name` in the
    // screenshot directory.
    static bool Save(const QRect& area, const QString& name) {
        QApplication::processEvents();
        QTest::qWait(200);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
            0, area.x(), area.y(), area.width(), area.height());
        return shot.save(QDir(qEnvironmentVariable("NUMBORA_SCREENSHOT_DIR")).filePath(name));
    }

    QString Previous = QDir::currentPath();
    TTempDir Dir;
    std::unique_ptr<TNumboraFrame> Frame;
    TNumbora* Numbora = nullptr;
};

} // namespace numbora::test
