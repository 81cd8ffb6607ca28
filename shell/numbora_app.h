#pragma once

// The application object: it sets up the platform (the grey dialog look, the fonts, the
// message boxes), creates the main frame with its menu and icon and runs the program.

#include <memory>
#include <optional>
#include <string>

class QApplication;

namespace numbora {

class TNumboraFrame;

// How the program was asked to show its main window at start.
enum class TShowState { Normal = 1, Minimized = 2, Maximized = 3 };

class TNumboraApp {
public:
    explicit TNumboraApp(QApplication& application);
    ~TNumboraApp();
    TNumboraApp(const TNumboraApp&) = delete;
    TNumboraApp& operator=(const TNumboraApp&) = delete;

    // Creates and shows the main window. A program started minimised stays minimised; every
    // other request shows the window at its normal size, never maximised.
    void InitMainWindow(TShowState showState = TShowState::Normal);
    // Creates the main window and runs the program; the exit code.
    int Run();
    // Has the main window open the results file `path` once its start-up has run, as File >
    // Open Results would. Takes effect at InitMainWindow.
    void OpenResultsAtStart(std::string path) { ResultsAtStart = std::move(path); }

    TNumboraFrame* MainWindow() const { return Frame.get(); }

private:
    QApplication& Application;
    std::unique_ptr<TNumboraFrame> Frame;
    std::optional<std::string> ResultsAtStart;
};

} // namespace numbora
