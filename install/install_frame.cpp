/*
 * Puts a blue window over the screen and, from a one-shot timer, runs the installation dialog on
 * top of it. SetupWindow starts the chain; the timer handler then runs the dialog and closes the
 * window, and an accepted close emits Closed. DialogRunning ties the two handlers together: while
 * it is set, a close request is refused.
 */
#include "install/install_frame.h"

#include "install/install_dialog.h"
#include "install/install_resources.h"
#include "widgets/position_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimerEvent>

namespace numbora {

TInstallFrame::TInstallFrame() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle(QString());
    setWindowIcon(InstallerIcon());
    // paintEvent fills the whole rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TInstallFrame::~TInstallFrame() = default;

void TInstallFrame::SetupWindow() {
    create();
    TPositionWindow(this, FullWidth | FullHeight);
    Timer = startTimer(TimerPeriod);
}

void TInstallFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 255));
}

void TInstallFrame::timerEvent(QTimerEvent* event) {
    if (event->timerId() != Timer) {
        QWidget::timerEvent(event);
        return;
    }
    // Qt timers repeat: left running, the next tick handled while the dialog is open would start a
    // second one.
    killTimer(Timer);
    Timer = 0;
    {
        // Its end code does not matter: Cancel and a finished installation both end here.
        DialogRunning = true;
        TInstallDialog dialog(this);
        dialog.Execute();
        DialogRunning = false;
    }
    close();
}

void TInstallFrame::closeEvent(QCloseEvent* event) {
    if (DialogRunning) {
        event->ignore(); // the window manager's close while files are being copied
        return;
    }
    QWidget::closeEvent(event);
    emit Closed();
}

} // namespace numbora
