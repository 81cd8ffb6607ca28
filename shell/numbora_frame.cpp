#include "shell/numbora_frame.h"

#include "platform/accelerators.h"
#include "platform/bitmaps.h"
#include "platform/command_router.h"
#include "platform/menu_resource.h"
#include "platform/resource_ids.h"
#include "shell/command_ids.h"
#include "shell/main_window.h"
#include "widgets/position_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>

namespace numbora {

TNumboraFrame::TNumboraFrame() : TNumboraFrame(std::make_unique<TNumbora>()) {}

TNumboraFrame::TNumboraFrame(std::unique_ptr<TNumbora> client)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      ClientWindow(client.release()), Commands(new TCommandRouter(this)) {
    setCentralWidget(ClientWindow);
    // The frame always has exactly the size that its menu bar and client need.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    menuBar()->setNativeMenuBar(false);

    Commands->SetTarget(ClientWindow);
    // Exit closes the frame, which asks the client first.
    Commands->SetHandler(IdExit, [this] { close(); });
    if (std::optional<TAcceleratorTable> table = LoadAcceleratorTable(AcceleratorsMain)) {
        Commands->SetAccelerators(std::move(*table));
    }
}

TNumboraFrame::~TNumboraFrame() {
    // The client goes first, while the frame and its menu still exist.
    Commands->SetTarget(nullptr);
    delete ClientWindow;
}

void TNumboraFrame::AssignMenu(int menuId) {
    BuildMenu(menuBar(), menuId);
    Commands->AttachMenu(menuBar());
    FitToClient();
}

void TNumboraFrame::AssignIcon(int iconId) {
    const QPixmap icon = LoadBitmap(iconId);
    if (!icon.isNull()) {
        setWindowIcon(QIcon(icon));
    }
}

void TNumboraFrame::SetupWindow() {
    ClientWindow->SetupWindow();
    FitToClient();
    // The window must exist for its frame to count in the placement.
    winId();
    TPositionWindow(this, CentreWindow);
}

void TNumboraFrame::FitToClient() {
    // The menu bar's height is known only once it has its style and font.
    ensurePolished();
    menuBar()->ensurePolished();
    layout()->activate();
    adjustSize();
}

void TNumboraFrame::closeEvent(QCloseEvent* event) {
    if (ClientWindow->CanClose()) {
        event->accept();
        emit Closed();
    } else {
        event->ignore();
    }
}

} // namespace numbora
