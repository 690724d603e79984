/*
 * Keeps the commands in a table by id and joins them to the menu items and buttons that show them.
 * Registration fills the tables, expandMenus merges the added rows into a menu table, and
 * createAction makes the QActions. A triggered action finds its command again through the id
 * stored on it. Caption, shortcut and tips are copied when the action is made, so a command has to
 * be registered before its actions are created for them to show.
 */
#include "editor/CommandRegistry.h"

#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"

#include <QAction>
#include <QKeySequence>
#include <QVariant>

namespace tarvane {

namespace {

// Dynamic properties that createAction sets; contextOf, updateEnabled and the trigger read them
// back, so an action needs no subclass.
const char *const kCommandId = "commandId";
const char *const kOwner = "commandOwner";

QString Text(const char *text) {
    return QString::fromUtf8(text ? text : "");
}

} // namespace

QString MenuTextWithKey(const QString &caption, const QString &shortcut) {
    if (shortcut.isEmpty())
        return caption;
    return caption + u'\t' + QKeySequence(shortcut).toString(QKeySequence::NativeText);
}

CommandRegistry &Commands() {
    static CommandRegistry registry;
    return registry;
}

bool HasDocument(const CommandContext &context) {
    return context.window != nullptr;
}

CommandAction InActiveWindow(void (*run)()) {
    return [run](const CommandContext &context) {
        if (!context.window)
            return;
        ActivateDocument(context.window);
        run();
    };
}

void CommandRegistry::add(const CommandRow &row, CommandAction action, EnabledRule enabled) {
    Command command;
    command.id = Text(row.id);
    command.caption = Text(row.caption);
    command.shortcut = Text(row.shortcut);
    command.picture = Text(row.picture);
    command.toolTip = Text(row.toolTip);
    command.description = Text(row.description);
    command.keyUse = row.keyUse;
    command.action = std::move(action);
    command.enabled = std::move(enabled);
    // A later registration of the same id replaces the earlier one. addSubmenuRule writes to the
    // same table, so a command and a submenu rule cannot share an id.
    commands_.insert(command.id, std::move(command));
}

void CommandRegistry::addSubmenuRule(const QString &id, EnabledRule enabled) {
    Command command;
    command.id = id;
    command.enabled = std::move(enabled);
    command.submenu = true;
    commands_.insert(id, std::move(command));
}

const Command *CommandRegistry::find(const QString &id) const {
    const auto it = commands_.constFind(id);
    return it == commands_.constEnd() ? nullptr : &it.value();
}

void CommandRegistry::addMenuItems(const QString &menuId, std::span<const MenuRow> rows) {
    std::vector<MenuRow> &items = menuItems_[menuId];
    items.insert(items.end(), rows.begin(), rows.end());
}

void CommandRegistry::addMenuFiller(const QString &menuId, MenuFiller filler) {
    menuFillers_[menuId].push_back(std::move(filler));
}

void CommandRegistry::fillMenu(const QString &menuId, DocumentWindow *owner) const {
    const auto it = menuFillers_.constFind(menuId);
    if (it == menuFillers_.constEnd())
        return;
    for (const MenuFiller &filler : it.value())
        filler(owner);
}

// Keeps a stack of the menus still open. A row closes those at its own depth or deeper, and a
// closing menu puts out its registered items. With "File" at depth 0, its own rows at 1 and then
// "Edit" at 0, the items added to "File" come out just before "Edit". Added rows are expanded in
// turn, so they may hold submenus with additions of their own, but must not lead back to the same
// menu id, or the recursion would not end.
std::vector<MenuRow> CommandRegistry::expandMenus(std::span<const MenuRow> rows) const {
    std::vector<MenuRow> out;
    out.reserve(rows.size());
    // A menu's registered items go after the last of its own rows.
    std::vector<std::pair<int, QString>> open; // depth and id of the menus still open
    auto closeDownTo = [&](int depth) {
        while (!open.empty() && open.back().first >= depth) {
            // A copy, because pop_back destroys the entry while its id is still needed.
            const auto [menuDepth, id] = open.back();
            open.pop_back();
            const auto it = menuItems_.constFind(id);
            if (it == menuItems_.constEnd())
                continue;
            std::vector<MenuRow> shifted;
            for (MenuRow row : it.value()) {
                // Registered depths count from the menu: depth 1 under a submenu at depth 2
                // becomes 3.
                row.depth += menuDepth;
                shifted.push_back(row);
            }
            for (const MenuRow &row : expandMenus(shifted))
                out.push_back(row);
        }
    };
    for (const MenuRow &row : rows) {
        closeDownTo(row.depth);
        out.push_back(row);
        // A plain command's row is pushed too; if nobody added rows under its id, closing it puts
        // out nothing. Separators stay out even when they have an id.
        if (Text(row.caption) != QLatin1String("-") && row.id[0] != '\0')
            open.emplace_back(row.depth, Text(row.id));
    }
    // No further row closes the menus at the table's end, so their items are added here.
    closeDownTo(0);
    return out;
}

QAction *CommandRegistry::createAction(const QString &id, QObject *parent, DocumentWindow *owner) {
    auto *action = new QAction(parent);
    action->setObjectName(id);
    action->setProperty(kCommandId, id);
    action->setProperty(kOwner, QVariant::fromValue<QObject *>(owner));
    const Command *command = find(id);
    if (command) {
        action->setText(command->caption);
        if (command->keyUse == KeyUse::ShownOnly)
            action->setText(MenuTextWithKey(command->caption, command->shortcut));
        else if (!command->shortcut.isEmpty())
            action->setShortcut(QKeySequence(command->shortcut));
        action->setToolTip(command->toolTip.isEmpty() ? command->caption : command->toolTip);
        action->setStatusTip(command->description);
    }
    // Only the starting state: the command's rule is first asked in updateEnabled.
    action->setEnabled(command && command->action);
    // The command is looked up at each trigger, so a replaced registration takes effect on
    // existing actions. The lambda holds the registry's address, so the registry must outlive the
    // action's use.
    QObject::connect(action, &QAction::triggered, action, [this, action] {
        run(action->property(kCommandId).toString(), contextOf(action));
    });
    actions_[id].append(action);
    return action;
}

CommandContext CommandRegistry::contextOf(QAction *action) const {
    CommandContext context;
    context.action = action;
    context.menuWindow =
        qobject_cast<DocumentWindow *>(action->property(kOwner).value<QObject *>());
    // An item in a window's own menu acts on that window even when another is active.
    context.window = context.menuWindow ? context.menuWindow : ActiveDocument();
    if (context.window && context.window->state().Deleted)
        context.window = nullptr; // closing: it takes no more commands
    return context;
}

bool CommandRegistry::run(const QString &id, const CommandContext &context) const {
    const Command *command = find(id);
    if (!command || !command->action)
        return false;
    command->action(context);
    return true;
}

void CommandRegistry::updateEnabled(const QList<QAction *> &actions) const {
    for (QAction *action : actions) {
        const QString submenu = action->property("submenuId").toString();
        if (!submenu.isEmpty()) {
            const Command *rule = find(submenu);
            // Without a rule the submenu keeps the state it has.
            if (rule && rule->submenu && rule->enabled)
                action->setEnabled(rule->enabled(contextOf(action)));
            continue;
        }
        const QString id = action->property(kCommandId).toString();
        if (id.isEmpty())
            continue;
        const Command *command = find(id);
        // An entry made by addSubmenuRule has no action but passes here, so that its rule below is
        // still asked.
        if (!command || (!command->action && !command->submenu)) {
            action->setEnabled(false);
            continue;
        }
        if (command->enabled)
            action->setEnabled(command->enabled(contextOf(action)));
    }
}

void CommandRegistry::trackAction(const QString &id, QAction *action) {
    actions_[id].append(action);
}

QList<QAction *> CommandRegistry::actions(const QString &id) const {
    QList<QAction *> live;
    // For an unknown id this adds an empty list, and the next line drops deleted actions; both
    // change the table in a const method, hence the mutable member.
    QList<QPointer<QAction>> &list = actions_[id];
    list.removeIf([](const QPointer<QAction> &a) { return a.isNull(); });
    for (const QPointer<QAction> &a : list)
        live.append(a.data());
    return live;
}

// The QActions themselves stay with their parents; until their id is registered again, triggering
// one does nothing.
void CommandRegistry::clear() {
    commands_.clear();
    menuItems_.clear();
    menuFillers_.clear();
    actions_.clear();
}

} // namespace tarvane
