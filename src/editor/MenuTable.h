#pragma once
// Menus placed from tables of command ids. A row at depth 0 opens a menu of the bar; deeper
// rows are items of the last row one level up; a row followed by deeper rows is a submenu.
// A caption "-" is a separator. An item's caption and shortcut come from its command in the
// registry unless the row gives its own. Items other folders register for a menu id
// (CommandRegistry::addMenuItems) are placed after that menu's own rows.

#include <QHash>
#include <QList>
#include <QString>
#include <span>

class QAction;
class QMenu;
class QWidget;

namespace tarvane {

class DocumentWindow;

struct MenuRow {
    int depth;
    const char *id;                 // the command's id; "" for separators
    const char *caption = nullptr;  // null: the command's caption
    const char *shortcut = nullptr; // null: the command's shortcut; "" none
};

struct BuiltMenus {
    QList<QMenu *> menus;              // the depth-0 menus that hold items, in order
    QHash<QString, QAction *> actions; // by id, items and submenus alike
    QHash<QString, QMenu *> submenus;  // by id
};

// Builds the menus of the rows. Each item runs its command for owner (null: the active
// document at the time), and each menu updates its items' enabling as it opens.
BuiltMenus BuildMenus(std::span<const MenuRow> rows, QWidget *parent,
                      DocumentWindow *owner = nullptr);

} // namespace tarvane
