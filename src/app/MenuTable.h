#pragma once
// Menus built from tables. A row at depth 0 opens a menu of the bar; deeper rows are items
// of the last row one level up. A caption "-" is a separator.

#include <QHash>
#include <QList>
#include <QString>
#include <span>

class QAction;
class QMenu;
class QWidget;

namespace tarvane {

struct MenuRow {
    int depth;
    const char *id;       // name to find the action by; "" for separators
    const char *caption;  // as shown; "&" marks the access key; "\t..." shows a key text only
    const char *shortcut; // bound key sequence, "" for none
};

struct BuiltMenus {
    QList<QMenu *> menus;              // the depth-0 menus, in order
    QHash<QString, QAction *> actions; // by id, items and submenus alike
    QHash<QString, QMenu *> submenus;  // by id
};

BuiltMenus BuildMenus(std::span<const MenuRow> rows, QWidget *parent);

} // namespace tarvane
