#pragma once

// The real program in a temporary current directory: its files written there, the frame
// with the program's menu started on them, and its keys pressed with a dialog driven.

#include "platform/menu_resource.h"
#include "platform/resource_ids.h"
#include "shell/main_window.h"
#include "shell/numbora_frame.h"
#include "tests/support/modal_driver.h"
#include "tests/support/qt_paths.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace numbora::test {

class TProgramTest : public testing::Test {
protected:
    TProgramTest() { QDir::setCurrent(QtPath(Dir)); }
    ~TProgramTest() override { QDir::setCurrent(Previous); }

    std::string Path(const char* name) const { return Dir.Path(name); }
    void Write(const char* name, const std::string& text) {
        QFile file(QtPath(Dir, name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    std::string Read(const char* name) {
        QFile file(QtPath(Dir, name));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
    }

    // Starts the real program with the lines `settings` in its NUMBORA.INI, once its
    // start-up has run.
    void StartProgram(const std::string& settings) {
        Write("NUMBORA.INI", "[Numbora]\r\n" + settings);
        Frame = std::make_unique<TNumboraFrame>();
        Frame->AssignMenu(MenuMain);
        Frame->SetupWindow();
        Numbora = Frame->Client();
        QSignalSpy finished(Numbora, &TNumbora::StartupFinished);
        Frame->show();
        ASSERT_TRUE(finished.wait(10000));
        Numbora->setFocus();
    }

    // Presses `key` with Ctrl on the main window; `inDialog` runs on the dialog it opens,
    // which it must close. False when no dialog opened.
    bool PressAndDrive(Qt::Key key, std::function<void(QWidget*)> inDialog) {
        auto opened = std::make_shared<bool>(false);
        test::RunModal([&] { QTest::keyClick(Numbora, key, Qt::ControlModifier); },
                       [opened, inDialog = std::move(inDialog)](QWidget* modal) {
                           *opened = true;
                           inDialog(modal);
                       });
        return *opened;
    }

    QString Previous = QDir::currentPath();
    TTempDir Dir;
    TScriptedMessageBoxes Boxes;
    std::unique_ptr<TNumboraFrame> Frame;
    TNumbora* Numbora = nullptr;
};

} // namespace numbora::test
