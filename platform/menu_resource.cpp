/*
 * Turns a JSON menu description into a tree of Qt actions, then finds, checks, inserts and deletes
 * items in that tree. The text is first parsed into plain template structs, and widgets are made
 * only from a template that parsed completely, so a malformed resource leaves the menu untouched.
 * A command's id and check mark are stored as dynamic properties on its QAction, so the searches
 * need no table beside the menu itself. Lookups by id and by position both read items through
 * CommandId.
 */
#include "platform/menu_resource.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>

namespace numbora {
namespace {

const char* const CommandProperty = "numboraCommand";
// The mark the program asked for, kept apart from QAction's own checked state because Qt flips
// that one when a checkable item is chosen.
const char* const CheckedProperty = "numboraChecked";

// Reads one level and calls itself for popups, so one bad item at any depth fails the whole parse.
// Items read before the failure stay in `items`; ParseMenuTemplate then drops the whole result. A
// popup whose value is not an array reads as an empty popup.
bool ReadItems(const QJsonArray& list, std::vector<TMenuItemTemplate>& items) {
    for (const QJsonValue& value : list) {
        if (!value.isObject()) {
            return false;
        }
        const QJsonObject object = value.toObject();
        TMenuItemTemplate item;
        if (object.value(QStringLiteral("separator")).toBool(false)) {
            item.Separator = true;
        } else if (object.contains(QStringLiteral("popup"))) {
            item.IsPopup = true;
            item.Text = object.value(QStringLiteral("text")).toString();
            if (!ReadItems(object.value(QStringLiteral("popup")).toArray(), item.Items)) {
                return false;
            }
        } else {
            item.Text = object.value(QStringLiteral("text")).toString();
            item.Id = object.value(QStringLiteral("id")).toInt(0);
            // toInt(0) gives 0 for a missing or non-numeric id, so this one test refuses those and
            // negative ids. It also keeps commands clear of 0 and -1, which CommandId returns for
            // separators and popups.
            if (item.Id <= 0) {
                return false;
            }
        }
        items.push_back(std::move(item));
    }
    return true;
}

// The menu that holds `action` directly (searching `menu` and its popups), or null.
QWidget* HolderOf(QWidget* menu, const QAction* action) {
    const QList<QAction*> actions = menu->actions();
    for (QAction* item : actions) {
        if (item == action) {
            return menu;
        }
        if (QMenu* popup = item->menu()) {
            if (QWidget* holder = HolderOf(popup, action)) {
                return holder;
            }
        }
    }
    return nullptr;
}

} // namespace

std::optional<TMenuTemplate> ParseMenuTemplate(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    TMenuTemplate result;
    result.Id = document.object().value(QStringLiteral("id")).toInt(0);
    // A missing or non-numeric menu id reads as 0 and is refused. Missing items read as an empty
    // array, which is a valid menu with nothing in it.
    if (result.Id == 0 ||
        !ReadItems(document.object().value(QStringLiteral("items")).toArray(), result.Items)) {
        return std::nullopt;
    }
    return result;
}

std::optional<TMenuTemplate> LoadMenuTemplate(int id) {
    QFile file(QStringLiteral(":/ui/menu_%1.json").arg(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    std::optional<TMenuTemplate> result = ParseMenuTemplate(file.readAll());
    // The id inside the file must agree with the one in its name: a menu_10003.json that says
    // 10004 is refused.
    if (result && result->Id != id) {
        return std::nullopt;
    }
    return result;
}

namespace {

void BuildItems(QWidget* menu, const std::vector<TMenuItemTemplate>& items) {
    for (const TMenuItemTemplate& item : items) {
        if (item.Separator) {
            auto* separator = new QAction(menu);
            separator->setSeparator(true);
            menu->addAction(separator);
        } else if (item.IsPopup) {
            auto* popup = new QMenu(item.Text, menu);
            // The popup enters its parent through its own menuAction, whose menu() leads back to
            // the popup. The recursive searches go down through that link.
            menu->addAction(popup->menuAction());
            BuildItems(popup, item.Items);
        } else {
            menu->addAction(MakeCommand(menu, item.Id, item.Text));
        }
    }
}

} // namespace

void BuildMenu(QWidget* menu, const TMenuTemplate& menuTemplate) {
    BuildItems(menu, menuTemplate.Items);
}

bool BuildMenu(QWidget* menu, int id) {
    const std::optional<TMenuTemplate> menuTemplate = LoadMenuTemplate(id);
    if (!menuTemplate) {
        return false;
    }
    BuildMenu(menu, *menuTemplate);
    return true;
}

int CommandId(const QAction* action) {
    if (action == nullptr || action->isSeparator()) {
        return 0;
    }
    if (action->menu() != nullptr) {
        return -1;
    }
    // An action that was not made by MakeCommand lacks the property, which reads as 0, the same
    // answer as for a separator.
    return action->property(CommandProperty).toInt();
}

QAction* MakeCommand(QWidget* parent, int id, const QString& text) {
    auto* action = new QAction(text, parent);
    action->setProperty(CommandProperty, id);
    action->setProperty(CheckedProperty, false);
    // A check mark changes only through SetItemChecked: choosing the item must not flip it.
    QObject::connect(action, &QAction::toggled, action, [action](bool on) {
        // Choosing a marked item makes Qt uncheck it: `on` is false while the property is still
        // true, so the check is put back. That setChecked fires toggled once more, but now both
        // agree and the recursion ends.
        if (on != IsItemChecked(action)) {
            action->setChecked(IsItemChecked(action));
        }
    });
    return action;
}

QAction* FindCommand(const QWidget* menu, int id) {
    if (menu == nullptr) {
        return nullptr;
    }
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        // Callers should pass a positive id, since 0 would match the first separator and -1 the
        // first popup.
        if (CommandId(action) == id) {
            return action;
        }
        if (QMenu* popup = action->menu()) {
            if (QAction* found = FindCommand(popup, id)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool DeleteCommand(QWidget* menu, int id) {
    QAction* action = FindCommand(menu, id);
    if (action == nullptr) {
        return false;
    }
    // The item may sit in a nested popup, and removeAction works only on the widget that holds it
    // directly. HolderOf walks the same tree as FindCommand, so it finds a holder for what was
    // just found.
    HolderOf(menu, action)->removeAction(action);
    // Out of the menu at once, but freed later: the item may be the one whose command is
    // running now, and the menu still refers to it when that command returns.
    action->deleteLater();
    return true;
}

void SetItemChecked(QAction* action, bool checked) {
    // The property goes first because setChecked fires toggled, and the handler from MakeCommand
    // resets the action to what the property says. With the old value still there, a new mark
    // would be undone at once.
    action->setProperty(CheckedProperty, checked);
    // Only a marked item is checkable, so unmarked items show no empty box.
    action->setCheckable(checked);
    action->setChecked(checked);
}

bool IsItemChecked(const QAction* action) {
    // Null counts as unmarked, so IsCommandChecked can pass on the result of a failed search.
    return action != nullptr && action->property(CheckedProperty).toBool();
}

bool SetCommandChecked(QWidget* menu, int id, bool checked) {
    QAction* action = FindCommand(menu, id);
    if (action == nullptr) {
        return false;
    }
    SetItemChecked(action, checked);
    return true;
}

bool IsCommandChecked(const QWidget* menu, int id) {
    return IsItemChecked(FindCommand(menu, id));
}

int MenuItemCount(const QWidget* menu) {
    return menu != nullptr ? static_cast<int>(menu->actions().size()) : 0;
}

int MenuItemId(const QWidget* menu, int position) {
    // A null menu counts 0 items, so every position is out of range and the menu is not
    // dereferenced below.
    if (position < 0 || position >= MenuItemCount(menu)) {
        return 0;
    }
    return CommandId(menu->actions().at(position));
}

QMenu* MenuItemPopup(const QWidget* menu, int position) {
    if (position < 0 || position >= MenuItemCount(menu)) {
        return nullptr;
    }
    return menu->actions().at(position)->menu();
}

QAction* InsertMenuItem(QWidget* menu, int position, int id, const QString& text) {
    const QList<QAction*> actions = menu->actions();
    // insertAction appends when `before` is null. With 3 items, position 1 makes the new item the
    // second, while 3 or -1 puts it last.
    QAction* before = position >= 0 && position < actions.size() ? actions.at(position) : nullptr;
    QAction* action = MakeCommand(menu, id, text);
    menu->insertAction(before, action);
    return action;
}

} // namespace numbora
