/*
 * Finds an item by command id in a menu tree and inserts a new item behind it, wrapping each popup
 * it meets in a temporary object and recursing. A window without a menu bar yields a null handle,
 * on which InsertAfter reports false.
 */
#include "widgets/menu_plus.h"

#include "platform/menu_resource.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace numbora {

TMenuPlus::TMenuPlus(QMenuBar* menuBar) : Handle(menuBar) {}

TMenuPlus::TMenuPlus(QMenu* menu) : Handle(menu) {}

TMenuPlus TMenuPlus::OfWindow(QWidget* window) {
    QMenuBar* bar = nullptr;
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        // menuWidget only looks, whereas QMainWindow::menuBar would create an empty bar when there
        // is none.
        bar = qobject_cast<QMenuBar*>(mainWindow->menuWidget());
    } else if (window != nullptr) {
        bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return TMenuPlus(static_cast<QWidget*>(bar));
}

bool TMenuPlus::InsertAfter(int existingId, int newId, const QString& text) {
    if (Handle == nullptr) {
        return false;
    }
    const int count = MenuItemCount(Handle);
    for (int position = 0; position < count; ++position) {
        if (MenuItemId(Handle, position) == existingId) {
            InsertMenuItem(Handle, position + 1, newId, text);
            return true;
        }
        if (QMenu* popup = MenuItemPopup(Handle, position)) {
            // Success returns through every level at once, so no loop goes on with a count taken
            // before the insertion.
            if (TMenuPlus(popup).InsertAfter(existingId, newId, text)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace numbora
