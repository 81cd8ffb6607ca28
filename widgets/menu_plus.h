#pragma once

// A menu (a menu bar or a popup) that can insert a text item directly after the item with a
// given command id, wherever that item sits in the menu tree. It does not own the menu.

#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

namespace numbora {

class TMenuPlus {
public:
    explicit TMenuPlus(QMenuBar* menuBar);
    explicit TMenuPlus(QMenu* menu);
    // The menu bar of `window` (a QMainWindow's, or its QMenuBar child); none when it has none.
    static TMenuPlus OfWindow(QWidget* window);

    // Inserts item `newId` with `text` after the first item with command id `existingId`,
    // searching depth first in menu order; false, and the menu unchanged, when there is none.
    bool InsertAfter(int existingId, int newId, const QString& text);

    QWidget* Menu() const { return Handle; }

private:
    explicit TMenuPlus(QWidget* menu) : Handle(menu) {}
    QWidget* Handle;
};

} // namespace numbora
