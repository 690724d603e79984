/*
 * Drives the tag buttons from one constant table. Registration turns each row into a command whose
 * handler holds only the row's key; running it looks the key up again and passes the row's action
 * and two arguments to RunTagAction. A new button therefore needs a new row with an unused key,
 * not new code.
 */
#include "authoring/QuickTags.h"

#include "authoring/HtmlMenuTable.h"
#include "editor/CommandRegistry.h"
#include "editor/TagInsertion.h"
#include "editor/RichTextBox.h"

namespace tarvane {

namespace {

// One button: its command id, its lookup key and the insertion it performs. The pointers refer to
// string literals, so they stay valid for the whole run.
struct QuickTag {
    const char *id;
    const char *key; // the button's picture
    TagAction action;
    // The meaning of a and b depends on the action. WrapInTag rows put the tag name in a, such as
    // "h1", and leave b empty. WrapInTagPair rows put the opening tag with its attributes in a and
    // the bare name in b, as in "tr align..." and "tr". List rows hold the container and the item,
    // such as "ol" and "li".
    const char *a;
    const char *b;
    const char *toolTip;
    const char *description;
};

// clang-format off
constexpr QuickTag kQuickTags[] = {
    {"qtHead1", "Head1", TagAction::WrapInTag, "h1", "",
     "Header 1 Tags", "Inserts a level 1 heading"},
    {"qtHead2", "Head2", TagAction::WrapInTag, "h2", "",
     "Header 2 Tags", "Inserts a level 2 heading"},
    {"qtHead3", "Head3", TagAction::WrapInTag, "h3", "",
     "Header 3 Tags", "Inserts a level 3 heading"},
    {"qtHead4", "Head4", TagAction::WrapInTag, "h4", "",
     "Header 4 Tags", "Inserts a level 4 heading"},
    {"qtHead5", "Head5", TagAction::WrapInTag, "h5", "",
     "Header 5 Tags", "Inserts a level 5 heading"},
    {"qtHead6", "Head6", TagAction::WrapInTag, "h6", "",
     "Header 6 Tags", "Inserts a level 6 heading"},
    {"qtBold", "Bold", TagAction::WrapInTag, "b", "",
     "Bold Tags", "Inserts the Bold Tags"},
    {"qtItalic", "Italic", TagAction::WrapInTag, "i", "",
     "Italic Tags", "Inserts the Italic Tags"},
    {"qtUnderline", "Underline", TagAction::WrapInTag, "u", "",
     "Underline Tags", "Inserts the Underline Tags"},
    {"qtCenter", "Center", TagAction::WrapInTag, "center", "",
     "Center Tags", "Inserts the Center Tags"},
    {"qtAddress", "Address", TagAction::WrapInTag, "address", "",
     "Address Tags", "Inserts the Address tags"},
    // "Hotizontal" and "Preformated" are the tips' own spellings: keep them.
    {"qtHr", "Hr", TagAction::TagBefore, "hr", "",
     "Hotizontal Rule", ""},
    {"qtPreformatted", "Preformatted", TagAction::WrapInTag, "pre", "",
     "Preformated Text", ""},
    {"qtComment", "Comment", TagAction::Comment, "", "",
     "Comment", ""},
    {"qtBreak", "Break", TagAction::TagBefore, "br", "",
     "Line Break", ""},
    {"qtParagraph", "Paragraph", TagAction::TagBefore, "p", "",
     "Paragraph", ""},
    {"qtTable", "Table", TagAction::WrapInTagPair,
     "table align=\"\" border=\"\" cellpadding=\"\" cellspacing=\"\" width=\"\"", "table",
     "Table", ""},
    {"qtTableRow", "TableRow", TagAction::WrapInTagPair, "tr align=\"\" valign=\"\"", "tr",
     "Table Row", ""},
    // The two blanks of "td  colspan" are the tag's own: keep them.
    {"qtTableData", "TableData", TagAction::WrapInTagPair,
     "td  colspan=\"\" rowspan=\"\" align=\"\" valign=\"\"", "td",
     "Table Data", ""},
    {"qtListItem", "ListItem", TagAction::List, "", "li",
     "List Item", ""},
    {"qtNumber", "Number", TagAction::List, "ol", "li",
     "Numbered List", ""},
    // "Buleted" is the tip's own spelling: keep it.
    {"qtBullet", "Bullet", TagAction::List, "ul", "li",
     "Buleted List", ""},
    {"qtDefinition", "Definition", TagAction::DefinitionList, "", "",
     "Definition List", ""},
};
// clang-format on

} // namespace

// The search stops at the first match, so of two rows sharing a key the later one would never run.
void RunQuickTag(const QString &key) {
    for (const QuickTag &tag : kQuickTags) {
        if (key == QLatin1String(tag.key)) {
            RunTagAction(tag.action, QString::fromUtf8(tag.a), QString::fromUtf8(tag.b));
            break;
        }
    }
    // The target is asked for after the insertion, and may be null when no document is active.
    if (RichTextBox *box = InsertionTarget())
        box->SetFocus();
}

void RegisterQuickTags(CommandRegistry &registry) {
    for (const QuickTag &tag : kQuickTags) {
        // The handler captures this QString by value because it runs long after the loop has
        // ended. The tool tip also serves as the command's caption.
        const QString key = QString::fromUtf8(tag.key);
        registry.add({tag.id, tag.toolTip, "", tag.key, tag.toolTip, tag.description},
                     [key](const CommandContext &) { RunQuickTag(key); }, HasDocument);
    }
}

} // namespace tarvane
