/*
 * Brings menu items and accelerator keys together in Dispatch, which asks IsEnabled first and then
 * runs the command's own handler or, failing that, passes it to the target. Menus reach it through
 * the signals connected by AttachMenu and HookMenu, keys through an event filter on the
 * application. Enablers are evaluated at each use and no result is stored, so they should be quick
 * and free of side effects.
 */
#include "platform/command_router.h"

#include "platform/menu_resource.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace numbora {

TCommandRouter::TCommandRouter(QWidget* window) : QObject(window), Window(window) {
    // The filter sees the events of every widget in the program, which is why eventFilter has to
    // check the window itself.
    qApp->installEventFilter(this);
}

TCommandRouter::~TCommandRouter() {
    qApp->removeEventFilter(this);
}

void TCommandRouter::SetHandler(int id, std::function<void()> handler) {
    Handlers[id] = std::move(handler);
}

void TCommandRouter::SetEnabler(int id, std::function<bool()> enabler) {
    Enablers[id] = std::move(enabler);
}

void TCommandRouter::SetTarget(TCommandTarget* target) {
    // The target must outlive its use here; set null before it is destroyed, as nothing else
    // clears this pointer.
    Target = target;
}

void TCommandRouter::SetAccelerators(TAcceleratorTable table) {
    Accelerators = std::move(table);
}

bool TCommandRouter::IsEnabled(int id) const {
    // An empty function counts as no enabler, so setting one hands the question back to the
    // target.
    if (const auto enabler = Enablers.find(id); enabler != Enablers.end() && enabler->second) {
        return enabler->second();
    }
    return Target == nullptr || Target->CommandEnabled(id);
}

bool TCommandRouter::Dispatch(int id) {
    if (!IsEnabled(id)) {
        return false;
    }
    if (const auto handler = Handlers.find(id); handler != Handlers.end() && handler->second) {
        handler->second();
        return true;
    }
    return Target != nullptr && Target->Command(id);
}

void TCommandRouter::UpdateMenu(QMenu* menu) {
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (const int id = CommandId(action); id > 0) {
            action->setEnabled(IsEnabled(id));
        }
    }
}

// Attach a menu only once: a second call would add a second set of connections, and each choice
// would then dispatch its command twice.
void TCommandRouter::AttachMenu(QWidget* menu) {
    if (auto* popup = qobject_cast<QMenu*>(menu)) {
        HookMenu(popup);
        return;
    }
    if (auto* bar = qobject_cast<QMenuBar*>(menu)) {
        connect(bar, &QMenuBar::triggered, this, [this, bar](QAction* action) {
            // The bar also reports items chosen in its popups; those are left to the popups' own
            // connections, so only items directly on the bar run here.
            if (bar->actions().contains(action) && CommandId(action) > 0) {
                Dispatch(CommandId(action));
            }
        });
        const QList<QAction*> actions = bar->actions();
        for (QAction* action : actions) {
            if (QMenu* popup = action->menu()) {
                HookMenu(popup);
            }
        }
    }
}

void TCommandRouter::HookMenu(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
    // A menu also reports the items of its popups; each item runs once, from its own menu.
    connect(menu, &QMenu::triggered, this, [this, menu](QAction* action) {
        if (menu->actions().contains(action) && CommandId(action) > 0) {
            Dispatch(CommandId(action));
        }
    });
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (QMenu* popup = action->menu()) {
            HookMenu(popup);
        }
    }
}

bool TCommandRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || Window == nullptr || Accelerators.Keys.empty()) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys that work the menu bar (after Alt or F10) are its own, as are those of a modal run.
    if (widget == nullptr || widget->window() != Window || qobject_cast<QMenuBar*>(widget) ||
        QApplication::activeModalWidget() != nullptr) {
        return false;
    }
    const std::optional<int> command = Accelerators.Match(*static_cast<QKeyEvent*>(event));
    if (!command) {
        return false;
    }
    // The enabler is asked again here: a greyed command does not run from its key.
    Dispatch(*command);
    // The key is consumed once it matches, even if the command was disabled or nobody handled it,
    // so the focused widget does not see it.
    return true;
}

} // namespace numbora
