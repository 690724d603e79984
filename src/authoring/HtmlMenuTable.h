#pragma once
// The document window's "&HTML" menu: every submenu and item with its caption, shortcut
// and the insertion it makes. The same menu pops up on a right click in the text.

#include "editor/MenuTable.h"

#include <QString>

#include <span>
#include <vector>

class QMenu;

namespace tarvane {

class CommandRegistry;

enum class TagAction {
    None,           // a submenu
    WrapInTag,      // WrapInTag(a)
    WrapInTagPair,  // WrapInTagPair(a, b)
    TagBefore,      // InsertTagBefore(a)
    Comment,        // ReplaceSelection("<!--" + selection + "-->")
    List,           // InsertList(a, b)
    DefinitionList, // InsertDefinitionList()
    Escape,         // InsertBeforeSelection(a in the preferred case)
};

struct HtmlMenuItem {
    MenuRow row; // depth 0 is the "&HTML" menu itself
    TagAction action;
    const char *a;
    const char *b;
};

std::span<const HtmlMenuItem> HtmlMenuItems();
// Runs the insertion of one item on the active document window.
void RunTagAction(TagAction action, const QString &a, const QString &b);
// Registers every item as a command and places the menu's rows in "&HTML".
void RegisterHtmlMenu(CommandRegistry &registry);

} // namespace tarvane
