#pragma once

// Menus from the menu resource (":/ui/menu_<id>.json") and the menu operations the program
// uses: every command item is a QAction carrying its command id; check marks; finding and
// deleting an item by command id anywhere in the tree; the item-by-position access that
// TMenuPlus::InsertAfter works with.
//
// The file format (JSON): { "id": 10003, "items": [ item, ... ] } where an item is
//   { "text": "&File", "popup": [ item, ... ] }      a popup menu
//   { "text": "E&xit\tAlt+F4", "id": 24310 }          a command
//   { "separator": true }
// "\t" separates an item's text from the key shown at its right.
//
// `menu` arguments below are a QMenuBar or a QMenu (both hold their items as actions).

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace numbora {

struct TMenuItemTemplate {
    QString Text;
    int Id = 0; // command id; 0 for separators and popups
    bool Separator = false;
    bool IsPopup = false;
    std::vector<TMenuItemTemplate> Items; // the popup's items
};

struct TMenuTemplate {
    int Id = 0;
    std::vector<TMenuItemTemplate> Items;
};

std::optional<TMenuTemplate> ParseMenuTemplate(const QByteArray& json);
std::optional<TMenuTemplate> LoadMenuTemplate(int id);

// Appends the template's items to `menu` (popups become QMenus owned by their parent menu).
void BuildMenu(QWidget* menu, const TMenuTemplate& menuTemplate);
// Loads menu resource `id` and builds it into `menu`; false when the resource is missing.
bool BuildMenu(QWidget* menu, int id);

// The command id of an item: its id for commands, -1 for popups, 0 for separators.
int CommandId(const QAction* action);
// Makes a command item with that id and text (owned by `parent`); not yet in any menu.
QAction* MakeCommand(QWidget* parent, int id, const QString& text);

// Depth first, in menu order: the first item with the command id, or null.
QAction* FindCommand(const QWidget* menu, int id);
// Deletes the first item with that command id, wherever it is; false when there is none.
bool DeleteCommand(QWidget* menu, int id);

// Check marks by command id (the first item with the id, as above); false when none.
bool SetCommandChecked(QWidget* menu, int id, bool checked);
bool IsCommandChecked(const QWidget* menu, int id);
// The check mark of one item.
void SetItemChecked(QAction* action, bool checked);
bool IsItemChecked(const QAction* action);

// Items by position, for TMenuPlus.
int MenuItemCount(const QWidget* menu);
int MenuItemId(const QWidget* menu, int position);       // as CommandId; 0 when out of range
QMenu* MenuItemPopup(const QWidget* menu, int position); // null for non-popups
// Inserts a command item at `position` (at the end when position >= count).
QAction* InsertMenuItem(QWidget* menu, int position, int id, const QString& text);

} // namespace numbora
