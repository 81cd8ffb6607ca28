#include "shell/numbora_app.h"

#include "platform/app_setup.h"
#include "platform/resource_ids.h"
#include "shell/numbora_frame.h"

#include <QApplication>

namespace numbora {

TNumboraApp::TNumboraApp(QApplication& application) : Application(application) {}

TNumboraApp::~TNumboraApp() = default;

void TNumboraApp::InitMainWindow(TShowState showState) {
    SetUpApplication(Application);

    Frame = std::make_unique<TNumboraFrame>();
    Frame->AssignMenu(MenuMain);
    Frame->AssignIcon(IconMain);
    Frame->SetupWindow();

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
