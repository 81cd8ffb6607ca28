#pragma once

// Commands by id: the window that owns a menu and an accelerator table gives each command a
// handler and, where it has one, an enabler (or one virtual pair for all of them, through
// TCommandTarget). The enablers are asked whenever a menu is about to open, which greys the
// items that are not available, and again just before an accelerator runs its command, so a
// greyed command never runs from its key either. Commands without an enabler are available.

#include "platform/accelerators.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QMenu;
class QWidget;

namespace numbora {

// The virtual pair: the router asks it for commands that have no handler (or enabler) of
// their own.
class TCommandTarget {
public:
    virtual ~TCommandTarget() = default;
    // Runs the command; false when the target does not handle it.
    virtual bool Command(int id) = 0;
    virtual bool CommandEnabled(int /*id*/) const { return true; }
};

class TCommandRouter : public QObject {
    Q_OBJECT

public:
    // `window`: the top-level window whose key presses the accelerators see (not owned; the
    // router is its child and dies with it).
    explicit TCommandRouter(QWidget* window);
    ~TCommandRouter() override;

    void SetHandler(int id, std::function<void()> handler);
    void SetEnabler(int id, std::function<bool()> enabler);
    void SetTarget(TCommandTarget* target); // not owned; may be null

    // Routes the items of `menu` (a QMenuBar or QMenu) and of all its popups, also items
    // inserted later; greys and enables its items from the enablers before each popup opens.
    void AttachMenu(QWidget* menu);
    // The table whose keys run commands while `window` (or a child of it) has the focus and
    // no modal dialog is open.
    void SetAccelerators(TAcceleratorTable table);

    bool IsEnabled(int id) const;
    // Runs the command when it is enabled and has a handler; returns whether it ran.
    bool Dispatch(int id);
    // Greys or enables the command items of one popup (what opening it does).
    void UpdateMenu(QMenu* menu);

    // Key presses for the accelerators.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HookMenu(QMenu* menu);

    QPointer<QWidget> Window;
    TCommandTarget* Target = nullptr;
    std::map<int, std::function<void()>> Handlers;
    std::map<int, std::function<bool()>> Enablers;
    TAcceleratorTable Accelerators;
};

} // namespace numbora
