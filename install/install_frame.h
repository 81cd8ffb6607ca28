#pragma once

// The installer's background: a window without caption or border, pure blue, over the whole
// screen. A quarter of a second after it is set up it runs the installation dialog, and it
// closes when the dialog has ended, which ends the program.

#include <QWidget>

namespace numbora {

class TInstallFrame : public QWidget {
    Q_OBJECT

public:
    static constexpr int TimerPeriod = 250; // milliseconds

    TInstallFrame();
    ~TInstallFrame() override;

    // Covers the screen and starts the timer; the window must exist, so this creates it.
    void SetupWindow();

signals:
    void Closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int Timer = 0;
    bool DialogRunning = false; // the background stays until the dialog has ended
};

} // namespace numbora
