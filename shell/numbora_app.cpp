#include "shell/numbora_app.h"

#include "platform/app_setup.h"
#include "platform/resource_ids.h"
#include "shell/main_window.h"
#include "shell/numbora_frame.h"
#include "widgets/win/winning_entry_dialog.h"

#include <QApplication>

namespace numbora {

TNumboraApp::TNumboraApp(QApplication& application) : Application(application) {}

TNumboraApp::~TNumboraApp() = default;

void TNumboraApp::InitMainWindow(TShowState showState) {
    SetUpApplication(Application);
    InstallWinningEntryDialog();

    Frame = std::make_unique<TNumboraFrame>();
    // Closing the main window ends the program, even while the help viewer, a window of its
    // own, is still open; the main window's destructor then closes the viewer.
    QObject::connect(Frame.get(), &TNumboraFrame::Closed, &Application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    Frame->AssignMenu(MenuMain);
    Frame->AssignIcon(IconMain);
    Frame->SetupWindow();
    if (ResultsAtStart) {
        TNumbora* client = Frame->Client();
        QObject::connect(client, &TNumbora::StartupFinished, client,
                         [client, path = *ResultsAtStart] { client->OpenResultsFile(path); });
    }

    if (showState == TShowState::Minimized) {
        Frame->showMinimized();
    } else {
        Frame->showNormal();
    }
}

int TNumboraApp::Run() {
    InitMainWindow();
    return Application.exec();
}

} // namespace numbora
