#pragma once

// The installer's application object: it sets up the platform (the standard dialog look, the
// fonts, the message boxes) and creates the blue background window, which runs the rest.

#include <memory>

class QApplication;

namespace numbora {

class TInstallFrame;

class TInstallApp {
public:
    // How the program was asked to show its window at start.
    enum class TShowState { Normal = 1, Minimized = 2 };

    explicit TInstallApp(QApplication& application);
    ~TInstallApp();
    TInstallApp(const TInstallApp&) = delete;
    TInstallApp& operator=(const TInstallApp&) = delete;

    // Creates the background window with icon 9000 and shows it (minimised when the program
    // was started minimised).
    void InitMainWindow(TShowState showState = TShowState::Normal);
    // Creates the window and runs the program to its end; the exit code.
    int Run();

    TInstallFrame* MainWindow() const { return Frame.get(); }

private:
    QApplication& Application;
    std::unique_ptr<TInstallFrame> Frame;
};

} // namespace numbora
