#pragma once

// The main frame: a fixed-size top-level window with the menu bar, whose client area is
// exactly the main window's background picture. It can be moved, minimised and closed, but
// neither resized nor maximised. It routes the menu and the accelerators to the main window.

#include <QMainWindow>
#include <memory>

namespace numbora {

class TCommandRouter;
class TNumbora;

class TNumboraFrame : public QMainWindow {
    Q_OBJECT

public:
    // Creates the frame with its client, a new TNumbora, and the accelerators 10000.
    TNumboraFrame();
    // The same with a client of the caller's making.
    explicit TNumboraFrame(std::unique_ptr<TNumbora> client);
    ~TNumboraFrame() override;

    // Builds menu resource `menuId` into the menu bar and routes its commands.
    void AssignMenu(int menuId);
    // The frame's icon from bitmap resource `iconId` (none when it is missing).
    void AssignIcon(int iconId);

    // Window set-up: the client picks its picture and size, the frame fits itself around it
    // and centres itself on the screen.
    void SetupWindow();

    TNumbora* Client() const { return ClientWindow; }
    TCommandRouter* Router() const { return Commands; }

signals:
    // The frame has been closed: the main window agreed to close.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Fits the frame around the client, which sets the frame's size.
    void FitToClient();

    TNumbora* ClientWindow;   // owned as the central widget
    TCommandRouter* Commands; // a child of the frame
};

} // namespace numbora
