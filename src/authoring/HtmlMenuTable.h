#pragma once
// The document window's "&HTML" menu: every submenu and item with its caption, shortcut
// and the insertion it makes. The same menu pops up on a right click in the text.

#include "app/MenuTable.h"

#include <span>
#include <vector>

class QMenu;

namespace tarvane {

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
// The menu rows of the table, for BuildMenus.
std::vector<MenuRow> HtmlMenuRows();
// Runs the insertion of one item on the active document window.
void RunTagAction(TagAction action, const QString &a, const QString &b);
// Connects every item of a built HTML menu to its insertion.
void ConnectHtmlMenu(const BuiltMenus &built);

} // namespace tarvane
