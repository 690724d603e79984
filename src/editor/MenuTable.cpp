#include "editor/MenuTable.h"

#include "editor/CommandRegistry.h"
#include "editor/DocumentWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace tarvane {

namespace {

QString Text(const char *text) {
    return QString::fromUtf8(text ? text : "");
}

// Each menu runs its fillers and sets its items' enabling from their rules as it opens.
void UpdateOnShow(QMenu *menu, DocumentWindow *owner) {
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, owner = QPointer<DocumentWindow>(owner)] {
        Commands().fillMenu(menu->objectName(), owner);
        Commands().updateEnabled(menu->actions());
    });
}

QMenu *AddSubmenu(QMenu *owner, const QString &id, const QString &caption, BuiltMenus &built,
                  DocumentWindow *window) {
    QMenu *sub = owner->addMenu(caption);
    sub->setObjectName(id);
    sub->menuAction()->setObjectName(id);
    // A submenu is no command; a folder may give it an enabling rule by its id.
    sub->menuAction()->setProperty("submenuId", id);
    UpdateOnShow(sub, window);
    built.submenus.insert(id, sub);
    built.actions.insert(id, sub->menuAction());
    return sub;
}

QAction *AddItem(QMenu *owner, const MenuRow &row, DocumentWindow *window) {
    const QString id = Text(row.id);
    QAction *action = Commands().createAction(id, owner, window);
    if (row.caption)
        action->setText(Text(row.caption));
    if (row.shortcut)
        action->setShortcut(QKeySequence(Text(row.shortcut)));
    owner->addAction(action);
    return action;
}

} // namespace

BuiltMenus BuildMenus(std::span<const MenuRow> table, QWidget *parent, DocumentWindow *owner) {
    const std::vector<MenuRow> rows = Commands().expandMenus(table);
    BuiltMenus built;
    QList<QMenu *> open; // open[d] is the menu that takes rows of depth d + 1
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MenuRow &row = rows[i];
        const QString id = Text(row.id);
        const QString caption = Text(row.caption);
        const bool hasChildren = i + 1 < rows.size() && rows[i + 1].depth > row.depth;
        open.resize(row.depth);
        if (row.depth == 0) {
            auto *menu = new QMenu(caption, parent);
            menu->setObjectName(id);
            UpdateOnShow(menu, owner);
            if (hasChildren)
                built.menus.append(menu); // a menu nobody has filled yet stays off the bar
            built.submenus.insert(id, menu);
            built.actions.insert(id, menu->menuAction());
            open.append(menu);
            continue;
        }
        if (open.size() < row.depth || !open.last())
            continue; // a row without a parent menu
        QMenu *menu = open.last();
        if (caption == QLatin1String("-")) {
            QAction *sep = menu->addSeparator();
            if (!id.isEmpty()) {
                sep->setObjectName(id);
                built.actions.insert(id, sep);
                Commands().trackAction(id, sep);
            }
            open.append(nullptr);
            continue;
        }
        if (hasChildren) {
            open.append(AddSubmenu(menu, id, caption, built, owner));
            continue;
        }
        built.actions.insert(id, AddItem(menu, row, owner));
        open.append(nullptr);
    }
    return built;
}

} // namespace tarvane
