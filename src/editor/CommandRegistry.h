#pragma once
// Every command of the editor, one row each: id, caption, shortcut, picture, tips, what it
// does and when it is enabled. Menus and toolbars only place ids; each folder registers
// its own rows at start-up. A placed id that nobody registered belongs to a feature that
// is not built yet: its menu item and its button are shown disabled.

#include "editor/MenuTable.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <span>
#include <vector>

class QAction;
class QObject;

namespace tarvane {

class DocumentWindow;

// Whether a command's key is bound to its menu item, or only shown beside it because the
// text box handles the key itself (Ctrl+Z, Ctrl+C, Del): bound, the item would take the key
// from the box wherever the focus is.
enum class KeyUse { Bound, ShownOnly };

struct CommandRow {
    const char *id;
    const char *caption;          // as in a menu; "&" marks the access key
    const char *shortcut = "";    // key sequence, "" for none
    const char *picture = "";     // the key of its toolbar picture, "" for none
    const char *toolTip = "";     // its button's tool tip
    const char *description = ""; // status text while the pointer rests on its button
    KeyUse keyUse = KeyUse::Bound;
};

// What a command acts on: the document window whose menu it was chosen from, else the
// active document (null when none is open), and the item or button chosen.
struct CommandContext {
    DocumentWindow *window = nullptr;
    QAction *action = nullptr;
    // The window whose own menu it was chosen from; null for the frame's menus and bars.
    DocumentWindow *menuWindow = nullptr;
};

using CommandAction = std::function<void(const CommandContext &)>;
using EnabledRule = std::function<bool(const CommandContext &)>;
// Fills a menu as it opens (captions, shown items), before its items' rules run. owner is
// the document window whose menu it is, null for the frame's menus.
using MenuFiller = std::function<void(DocumentWindow *owner)>;

// A menu item's text with a key it shows but does not bind: "&Undo\tCtrl+Z".
QString MenuTextWithKey(const QString &caption, const QString &shortcut);

struct Command {
    QString id, caption, shortcut, picture, toolTip, description;
    KeyUse keyUse = KeyUse::Bound;
    CommandAction action; // null for a submenu that only has an enabling rule
    EnabledRule enabled;  // null: always enabled
    bool submenu = false; // a submenu's rule: it has no action of its own
};

class CommandRegistry {
public:
    // A command; without an action it is shown disabled (its feature is not built yet).
    void add(const CommandRow &row, CommandAction action, EnabledRule enabled = {});
    // An enabling rule for a submenu (it has no action of its own).
    void addSubmenuRule(const QString &id, EnabledRule enabled);
    const Command *find(const QString &id) const;
    bool contains(const QString &id) const { return find(id) != nullptr; }

    // Rows placed under the menu or submenu `menuId`, after its own; depth 1 is directly in
    // it. Several registrations for one menu follow each other in order.
    void addMenuItems(const QString &menuId, std::span<const MenuRow> rows);
    // A filler for the menu `menuId` each time it opens; several run in the order added.
    void addMenuFiller(const QString &menuId, MenuFiller filler);
    // Runs the fillers of a menu that is opening.
    void fillMenu(const QString &menuId, DocumentWindow *owner) const;
    // The rows of a table with every registered menu's items put in place.
    std::vector<MenuRow> expandMenus(std::span<const MenuRow> rows) const;

    // An action for a menu item or button of the command (disabled when nobody registered
    // it). It runs the command for owner, or for the active document when owner is null.
    QAction *createAction(const QString &id, QObject *parent, DocumentWindow *owner = nullptr);
    // Runs a command as if chosen; false when it is not registered or has no action.
    bool run(const QString &id, const CommandContext &context) const;
    // Sets the enabling of actions made by createAction from their rules.
    void updateEnabled(const QList<QAction *> &actions) const;
    // Counts an action made elsewhere (a separator with an id) among the command's actions.
    void trackAction(const QString &id, QAction *action);
    // The live actions made for a command, in every menu and toolbar.
    QList<QAction *> actions(const QString &id) const;

    // Forgets every command and menu registration (tests start afresh).
    void clear();

private:
    CommandContext contextOf(QAction *action) const;

    QHash<QString, Command> commands_;
    QHash<QString, std::vector<MenuRow>> menuItems_;
    QHash<QString, std::vector<MenuFiller>> menuFillers_;
    mutable QHash<QString, QList<QPointer<QAction>>> actions_;
};

// The editor's one registry.
CommandRegistry &Commands();

// A rule for commands that need an open document.
bool HasDocument(const CommandContext &context);

// An action that makes the command's document window the active one, then runs `run`
// (which works on the active document, as the wizards do). Nothing runs without a window.
CommandAction InActiveWindow(void (*run)());

} // namespace tarvane
