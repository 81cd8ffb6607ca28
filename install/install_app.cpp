/*
 * Prepares the application, creates the background window and then runs the event loop, which ends
 * once that window reports that it was closed.
 */
#include "install/install_app.h"

#include "install/install_frame.h"
#include "install/install_resources.h"
#include "platform/app_setup.h"

#include <QApplication>

namespace numbora {

TInstallApp::TInstallApp(QApplication& application) : Application(application) {}

// Defined here, where TInstallFrame is a complete type, as the unique_ptr needs to delete it.
TInstallApp::~TInstallApp() = default;

void TInstallApp::InitMainWindow(TShowState showState) {
    SetUpApplication(Application);
    // Boxes without a caption of their own carry the program's name.
    QApplication::setApplicationName(QStringLiteral("Install"));
    QApplication::setWindowIcon(InstallerIcon());

    Frame = std::make_unique<TInstallFrame>();
    // Queued, so quit runs from the event loop after the window's own closing code has returned.
    QObject::connect(Frame.get(), &TInstallFrame::Closed, &Application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    Frame->SetupWindow();
    if (showState == TShowState::Minimized) {
        Frame->showMinimized();
    } else {
        Frame->show();
    }
}

int TInstallApp::Run() {
    InitMainWindow();
    return Application.exec();
}

} // namespace numbora
