/*
 * Describes the HTML menu as one flat table and turns it into commands and menu rows.
 * RegisterHtmlMenu walks the table once: rows below the top level go to the menu, and those with
 * an insertion also become commands that keep copies of the row's action and texts. When such a
 * command runs, RunTagAction picks the matching insertion function, which works on the current
 * insertion target. Nesting is expressed only by depth and order, so a row moved in the table can
 * end up under another submenu.
 */
#include "authoring/HtmlMenuTable.h"

#include "authoring/Lists.h"
#include "editor/CommandRegistry.h"
#include "editor/TagInsertion.h"
#include "editor/RichTextBox.h"

#include <QAction>

namespace tarvane {

namespace {

// Depth, id, caption ("&" marks the access key, "&&" shows "&"), shortcut; the insertion
// and its texts. Texts are in lower case; the insertions write them in the preferred case.
// The escape captions are the characters of the Latin-1 code page they stand for.
// Kept as they are, not slips to correct: the caption "Pre&formated" is the menu's own
// spelling, and the table data item writes "td  colspan" with its two blanks.
// clang-format off
constexpr HtmlMenuItem kItems[] = {
    {{0, "mnuHtml", "&HTML", ""}, TagAction::None, "", ""},
    {{1, "mnuHtmlTop", "&Top Level", ""}, TagAction::None, "", ""},
    {{2, "mnuHtmlTopIndex0", "&HTML", ""}, TagAction::WrapInTag, "html", ""},
    {{2, "mnuHtmlTopIndex1", "H&ead", ""}, TagAction::WrapInTag, "head", ""},
    {{2, "mnuHtmlTopIndex2", "&Title", ""}, TagAction::WrapInTag, "title", ""},
    {{2, "mnuHtmlTopIndex3", "&Meta", ""}, TagAction::TagBefore, "meta", ""},
    {{2, "mnuHtmlTopIndex4", "&Body", ""}, TagAction::WrapInTagPair, "body bgcolor=\"\" text=\"\" link=\"\" vlink=\"\" alink=\"\"", "body"},
    {{1, "mnuhtmlFrame", "&Frames", ""}, TagAction::None, "", ""},
    {{2, "mnuhtmlFrameIndex0", "Frame &Set", ""}, TagAction::WrapInTagPair, "frameset rows=\"\" cols=\"\"", "frameset"},
    {{2, "mnuhtmlFrameIndex1", "&Frame", ""}, TagAction::TagBefore, "frame src=\"\" name=\"\"", ""},
    {{2, "mnuhtmlFrameIndex2", "&No Frames", ""}, TagAction::WrapInTag, "noframes", ""},
    {{1, "mnuHtmlFormat", "&Format", ""}, TagAction::None, "", ""},
    {{2, "mnuHtmlFormatHeading", "&Heading", ""}, TagAction::None, "", ""},
    {{3, "mnuHtmlFormatHeadingIndex0", "H&1", ""}, TagAction::WrapInTag, "h1", ""},
    {{3, "mnuHtmlFormatHeadingIndex1", "H&2", ""}, TagAction::WrapInTag, "h2", ""},
    {{3, "mnuHtmlFormatHeadingIndex2", "H&3", ""}, TagAction::WrapInTag, "h3", ""},
    {{3, "mnuHtmlFormatHeadingIndex3", "H&4", ""}, TagAction::WrapInTag, "h4", ""},
    {{3, "mnuHtmlFormatHeadingIndex4", "H&5", ""}, TagAction::WrapInTag, "h5", ""},
    {{3, "mnuHtmlFormatHeadingIndex5", "H&6", ""}, TagAction::WrapInTag, "h6", ""},
    {{2, "mnuHtmlFormatLogical", "&Logical", ""}, TagAction::None, "", ""},
    {{3, "mnuHtmlFormatLogicalFont", "&Font", ""}, TagAction::WrapInTag, "font", ""},
    {{3, "mnuHtmlFormatLogicalIndex0", "&Bold", "Ctrl+B"}, TagAction::WrapInTag, "b", ""},
    {{3, "mnuHtmlFormatLogicalIndex1", "&Italic", "Ctrl+I"}, TagAction::WrapInTag, "i", ""},
    {{3, "mnuHtmlFormatLogicalIndex2", "&Underline", "Ctrl+U"}, TagAction::WrapInTag, "u", ""},
    {{3, "mnuHtmlFormatLogicalIndex3", "&Strikethrough", ""}, TagAction::WrapInTag, "strike", ""},
    {{3, "mnuHtmlFormatLogicalIndex4", "Su&perscript", ""}, TagAction::WrapInTag, "sup", ""},
    {{3, "mnuHtmlFormatLogicalIndex5", "S&ubscript", ""}, TagAction::WrapInTag, "sub", ""},
    {{3, "mnuHtmlFormatLogicalCenter", "&Center", ""}, TagAction::WrapInTag, "center", ""},
    {{2, "mnuHtmlFormatPhysical", "&Physical", ""}, TagAction::None, "", ""},
    {{3, "mnuHtmlFormatPhysicalIndex0", "&Address", "Ctrl+W"}, TagAction::WrapInTag, "address", ""},
    {{3, "mnuHtmlFormatPhysicalIndex1", "&Big", ""}, TagAction::WrapInTag, "big", ""},
    {{3, "mnuHtmlFormatPhysicalIndex2", "&Citation", ""}, TagAction::WrapInTag, "cite", ""},
    {{3, "mnuHtmlFormatPhysicalIndex3", "C&ode", ""}, TagAction::WrapInTag, "code", ""},
    {{3, "mnuHtmlFormatPhysicalIndex4", "&Definition", ""}, TagAction::WrapInTag, "dfn", ""},
    {{3, "mnuHtmlFormatPhysicalIndex5", "&Emphasized", ""}, TagAction::WrapInTag, "em", ""},
    {{3, "mnuHtmlFormatPhysicalIndex6", "&Keyboard", ""}, TagAction::WrapInTag, "kbd", ""},
    {{3, "mnuHtmlFormatPhysicalIndex7", "&Sam&ple", ""}, TagAction::WrapInTag, "samp", ""},
    {{3, "mnuHtmlFormatPhysicalIndex8", "S&mall", ""}, TagAction::WrapInTag, "small", ""},
    {{3, "mnuHtmlFormatPhysicalIndex9", "&Strong", ""}, TagAction::WrapInTag, "strong", ""},
    {{3, "mnuHtmlFormatPhysicalIndex10", "&Teletype", ""}, TagAction::WrapInTag, "tt", ""},
    {{3, "mnuHtmlFormatPhysicalIndex11", "&Variable", ""}, TagAction::WrapInTag, "var", ""},
    {{2, "mnuHtmlFormatIndex0", "Horizontal &Rule", "Ctrl+H"}, TagAction::TagBefore, "hr", ""},
    {{2, "mnuHtmlFormatIndex1", "&Comment", "Ctrl+T"}, TagAction::Comment, "", ""},
    {{2, "mnuHtmlFormatIndex2", "&Line Break", "Ctrl+L"}, TagAction::TagBefore, "br", ""},
    {{2, "mnuHtmlFormatIndex3", "Para&graph", "Ctrl+G"}, TagAction::TagBefore, "p", ""},
    {{2, "mnuHtmlFormatIndex4", "Pre&formated", "Ctrl+R"}, TagAction::WrapInTag, "pre", ""},
    {{1, "mnuHtmlList", "&Lists", ""}, TagAction::None, "", ""},
    {{2, "mnuHtmlListItem", "&List Item", ""}, TagAction::List, "", "li"},
    {{2, "mnuHtmlListIndex0", "&Bulleted", "Ctrl+D"}, TagAction::List, "ul", "li"},
    {{2, "mnuHtmlListIndex1", "&Numbered", "Ctrl+E"}, TagAction::List, "ol", "li"},
    {{2, "mnuHtmlListIndex2", "&Definition", "Ctrl+F"}, TagAction::DefinitionList, "", ""},
    {{1, "mnuFileLink", "&Hyperlink", ""}, TagAction::None, "", ""},
    {{2, "mnuHtmlLinkIndex0", "Remote Hyperlink", ""}, TagAction::WrapInTagPair, "a href=\"\" target=\"\"", "a"},
    {{2, "mnuHtmlLinkIndex1", "Local Hyperlink", ""}, TagAction::WrapInTagPair, "a href=\"#\"", "a"},
    {{2, "mnuHtmlLinkIndex2", "Target", ""}, TagAction::TagBefore, "a name=\"\"", ""},
    {{2, "mnuHtmlLinkIndex3", "Inline &Image", ""}, TagAction::TagBefore, "img src=\"\" alt=\"\" hspace=\"\" vspace=\"\" height=\"\" width=\"\" align=\"\" border=\"\"", ""},
    {{1, "mnuHtmlTable", "&Tables", ""}, TagAction::None, "", ""},
    {{2, "mnuHtmlTableIndex0", "&Table", ""}, TagAction::WrapInTagPair, "table align=\"\" border=\"\" cellpadding=\"\" cellspacing=\"\" width=\"\"", "table"},
    {{2, "mnuHtmlTableIndex1", "&Caption", ""}, TagAction::WrapInTag, "caption", ""},
    {{2, "mnuHtmlTableIndex2", "&Header", ""}, TagAction::WrapInTagPair, "th colspan=\"\" rowspan=\"\" align=\"\" valign=\"\"", "th"},
    {{2, "mnuHtmlTableIndex3", "&Row", ""}, TagAction::WrapInTagPair, "tr align=\"\" valign=\"\"", "tr"},
    {{2, "mnuHtmlTableIndex4", "&Data", ""}, TagAction::WrapInTagPair, "td  colspan=\"\" rowspan=\"\" align=\"\" valign=\"\"", "td"},
    {{1, "mnuHtmlForm", "&Forms", ""}, TagAction::None, "", ""},
    {{2, "mnuHtmlFormForm", "&Form", ""}, TagAction::WrapInTagPair, "form action=\"\" method=\"\"", "form"},
    {{2, "mnuHtmlFormInput", "&Input", ""}, TagAction::None, "", ""},
    {{3, "mnuHtmlFormInputIndex0", "&Button", ""}, TagAction::TagBefore, "input type=\"button\" value=\"\" name=\"\"", ""},
    {{3, "mnuHtmlFormInputIndex1", "&Check Box", ""}, TagAction::TagBefore, "input type=\"checkbox\" name=\"\" value=\"\"", ""},
    {{3, "mnuHtmlFormInputIndex2", "&Hidden", ""}, TagAction::TagBefore, "input type=\"hidden\" name=\"\" value=\"\"", ""},
    {{3, "mnuHtmlFormInputIndex3", "&Image", ""}, TagAction::TagBefore, "input type=\"image\" src=\"\"", ""},
    {{3, "mnuHtmlFormInputIndex4", "&Password", ""}, TagAction::TagBefore, "input type=\"password\" name=\"\" size=\"\" value=\"\"", ""},
    {{3, "mnuHtmlFormInputIndex5", "&Radio Button", ""}, TagAction::TagBefore, "input type=\"radio\" name=\"\" value=\"\"", ""},
    {{3, "mnuHtmlFormInputIndex6", "&Reset", ""}, TagAction::TagBefore, "input type=\"reset\"", ""},
    {{3, "mnuHtmlFormInputIndex7", "&Submit", ""}, TagAction::TagBefore, "input type=\"submit\" name=\"\" value=\"\"", ""},
    {{3, "mnuHtmlFormInputIndex8", "&Text", ""}, TagAction::TagBefore, "input type=\"text\" name=\"\" size=\"\" value=\"\"", ""},
    {{2, "mnuHtmlFormIndex0", "&Select List", ""}, TagAction::List, "select", "option"},
    {{2, "mnuHtmlFormIndex1", "&Options", ""}, TagAction::List, "", "option"},
    {{2, "mnuHtmlFormIndex2", "&Text Area", ""}, TagAction::WrapInTagPair, "textarea name=\"\" cols=\"\" rows=\"\"", "textarea"},
    {{1, "mnuhtmlNetscape", "&Netscape", ""}, TagAction::None, "", ""},
    {{2, "mnuhtmlNetscapeIndex0", "&Blink", ""}, TagAction::WrapInTag, "blink", ""},
    {{2, "mnuhtmlNetscapeIndex1", "&Embed", ""}, TagAction::WrapInTagPair, "embed src=\"\" width=\"\" height=\"\"", "embed"},
    {{1, "mnuhtmlExplore", "&Explorer", ""}, TagAction::None, "", ""},
    {{2, "mnuhtmlExploreIndex0", "Back&Ground Sound", ""}, TagAction::TagBefore, "bgsound src=\"\" loop=\"\"", ""},
    {{2, "mnuhtmlExploreIndex1", "&Marquee", ""}, TagAction::WrapInTagPair, "marquee align=\"\" behavior=\"\" bgcolor=\"\" direction=\"\" height=\"\" width=\"\" hspace=\"\" vspace=\"\" loop=\"\" scrollamount=\"\" scrolldelay=\"\"", "marquee"},
    {{1, "mnuhtmlOtherescape", "Escape &Sequences", ""}, TagAction::None, "", ""},
    {{2, "mnuhtmlOtherEscapeIndex0", "<", ""}, TagAction::Escape, "&lt;", ""},
    {{2, "mnuhtmlOtherEscapeIndex1", ">", ""}, TagAction::Escape, "&gt;", ""},
    {{2, "mnuhtmlOtherEscapeIndex2", "±", ""}, TagAction::Escape, "&#177;", ""},
    {{2, "mnuhtmlOtherEscapeIndex3", "&&", ""}, TagAction::Escape, "&amp;", ""},
    {{2, "mnuhtmlOtherEscapeIndex4", "\"", ""}, TagAction::Escape, "&quot;", ""},
    {{2, "mnuhtmlOtherEscapeIndex5", "¼", ""}, TagAction::Escape, "&#188;", ""},
    {{2, "mnuhtmlOtherEscapeIndex6", "½", ""}, TagAction::Escape, "&#189;", ""},
    {{2, "mnuhtmlOtherEscapeIndex7", "¾", ""}, TagAction::Escape, "&#190;", ""},
    {{2, "mnuhtmlOtherEscapeIndex8", "©", ""}, TagAction::Escape, "&copy;", ""},
    {{2, "mnuhtmlOtherEscapeIndex9", "®", ""}, TagAction::Escape, "&reg;", ""},
    {{2, "mnuhtmlOtherEscapeIndex10", "¹", ""}, TagAction::Escape, "&#185;", ""},
    {{2, "mnuhtmlOtherEscapeIndex11", "²", ""}, TagAction::Escape, "&#178;", ""},
    {{2, "mnuhtmlOtherEscapeIndex12", "³", ""}, TagAction::Escape, "&#179;", ""},
    {{1, "mnuHtmlOther", "&Other", ""}, TagAction::None, "", ""},
    {{2, "mnuhtmlOtherIndex0", "&Base Font", ""}, TagAction::TagBefore, "basefont size=\"\"", ""},
    {{2, "mnuhtmlOtherIndex1", "&No Break", ""}, TagAction::WrapInTag, "nobr", ""},
    {{2, "mnuhtmlOtherIndex2", "&Script", ""}, TagAction::WrapInTagPair, "script language=\"\"", "script"},
    {{2, "mnuhtmlOtherIndex3", "&Word Break", ""}, TagAction::TagBefore, "wbr", ""},
};
// clang-format on

} // namespace

// Gives other code the same rows that RegisterHtmlMenu reads, including the depth 0 row that the
// registration skips. The table is constant and has static storage, so the span and the text
// pointers in it stay valid for the whole run.
std::span<const HtmlMenuItem> HtmlMenuItems() {
    return kItems;
}

// Maps an action to one insertion call. What a and b mean depends on the action: for the "&Title"
// item a is the element name "title", while for "&Form" a is the whole opening tag text with its
// blank attributes and b is the bare name "form". The target window is not a parameter, so the
// caller has to make the wanted document active first.
void RunTagAction(TagAction action, const QString &a, const QString &b) {
    // There is no default case. A new TagAction value needs its own case here, or the switch is
    // left without inserting anything.
    switch (action) {
    // RegisterHtmlMenu makes no command for rows with this action, so its commands do not come
    // here; the case covers a direct call with None.
    case TagAction::None:
        return;
    // One name serves for both the opening and the closing tag, so a must not carry attributes; an
    // item with attributes belongs to WrapInTagPair.
    case TagAction::WrapInTag:
        return WrapInTag(a);
    // The two texts are separate because a closing tag has no attributes: "table align..." opens
    // and plain "table" closes.
    case TagAction::WrapInTagPair:
        return WrapInTagPair(a, b);
    // For items that put in a single tag, such as "hr", "br" or "img" with its attributes; b is
    // not used.
    case TagAction::TagBefore:
        return InsertTagBefore(a);
    case TagAction::Comment:
        // With no insertion target nothing happens. The selected text is read while the argument
        // is being built, before ReplaceSelection overwrites it, so selecting "old" leaves
        // "<!--old-->" in the document.
        if (RichTextBox *box = InsertionTarget())
            ReplaceSelection(QStringLiteral("<!--") + box->SelText() + QStringLiteral("-->"));
        return;
    // a is the surrounding list element and b the element of one entry: "ul" with "li" for the
    // bulleted list, "select" with "option" for the select list.
    case TagAction::List:
        return InsertList(a, b);
    // Takes neither text, because the function supplies its own tags; whatever stands in a and b
    // for this action is ignored.
    case TagAction::DefinitionList:
        return InsertDefinitionList();
    // The character code goes in as text of its own, not as a tag, so no angle brackets are
    // involved. The case setting is applied here because the text does not pass through one of the
    // tag functions.
    case TagAction::Escape:
        return InsertBeforeSelection(InPreferredCase(a));
    }
}

// Call it once for a registry, because each call adds the commands and the rows again. Command and
// menu row share the id, which is how a menu entry is tied to its insertion.
void RegisterHtmlMenu(CommandRegistry &registry) {
    // The rows are gathered first and handed over in one piece, since a row's place in the menu
    // depends on those before it.
    std::vector<MenuRow> rows;
    // Table order is menu order. The depths 1, 2, 3 of "mnuHtmlFormat", "mnuHtmlFormatHeading" and
    // "mnuHtmlFormatHeadingIndex0" put "H&1" two submenus deep.
    for (const HtmlMenuItem &item : kItems) {
        if (item.row.depth == 0)
            continue; // the menu itself is placed by the document window's table
        // This comes before the test for None on purpose of order: submenu rows have no command,
        // yet they must be in the list or their children would lose their parent.
        rows.push_back(item.row);
        // A submenu only opens, so it gets a menu row and no command.
        if (item.action == TagAction::None)
            continue;
        // These locals are copied into the command, which runs long after the loop has ended;
        // capturing them by reference would leave it with dangling references.
        const TagAction what = item.action;
        // The conversion from the table's char pointers happens once at registration, not at each
        // use of the command.
        const QString a = QString::fromUtf8(item.a);
        const QString b = QString::fromUtf8(item.b);
        // For "&Bold" this adds the command "mnuHtmlFormatLogicalIndex0" on Ctrl+B, which calls
        // RunTagAction with WrapInTag and "b". The context argument is unused, since the insertion
        // functions find the document themselves.
        registry.add({item.row.id, item.row.caption, item.row.shortcut},
                     [what, a, b](const CommandContext &) { RunTagAction(what, a, b); });
    }
    // The id of the skipped depth 0 row is named here as the parent, so the depth 1 rows become
    // its direct entries. The string must stay equal to that row's id.
    registry.addMenuItems(QStringLiteral("mnuHtml"), rows);
}

} // namespace tarvane
