/*
 * Turns a flat table of rows into nested menus in a single forward pass. A stack of open menus,
 * indexed by depth, tells each row which menu it belongs to. What comes out are lookup tables of
 * plain pointers; the depth-0 menus belong to the parent widget passed in.
 */
#include "app/MenuTable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace tarvane {

BuiltMenus BuildMenus(std::span<const MenuRow> rows, QWidget *parent) {
    BuiltMenus built;
    QList<QMenu *> open; // open[d] is the menu that takes rows of depth d + 1
    for (const MenuRow &row : rows) {
        const QString id = QString::fromUtf8(row.id);
        const QString caption = QString::fromUtf8(row.caption);
        // Drops the menus at this depth and below, and pads skipped levels with null. For depths
        // 0, 1, 2, 1 the last row cuts the stack back to the depth-0 menu.
        open.resize(row.depth);
        if (row.depth == 0) {
            auto *menu = new QMenu(caption, parent);
            menu->setObjectName(id);
            built.menus.append(menu);
            built.submenus.insert(id, menu);
            built.actions.insert(id, menu->menuAction());
            open.append(menu);
            continue;
        }
        if (open.size() < row.depth || !open.last())
            continue; // a row without a parent menu
        QMenu *owner = open.last();
        if (caption == QLatin1String("-")) {
            QAction *sep = owner->addSeparator();
            if (!id.isEmpty())
                built.actions.insert(id, sep);
            // The null entry makes rows placed beneath a separator get skipped.
            open.append(nullptr);
            continue;
        }
        // The test for the last row must come first, because the next row is read straight from
        // memory.
        const bool hasChildren = (&row != &rows.back()) && (&row + 1)->depth > row.depth;
        if (hasChildren) {
            QMenu *sub = owner->addMenu(caption);
            sub->setObjectName(id);
            built.submenus.insert(id, sub);
            built.actions.insert(id, sub->menuAction());
            open.append(sub);
            continue;
        }
        QAction *action = owner->addAction(caption);
        action->setObjectName(id);
        if (row.shortcut[0] != '\0')
            action->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
        built.actions.insert(id, action);
        open.append(nullptr);
    }
    return built;
}

} // namespace tarvane
