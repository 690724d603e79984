#include "authoring/QuickTags.h"

#include "authoring/HtmlMenuTable.h"
#include "authoring/TagInsertion.h"
#include "editor/RichTextBox.h"

namespace tarvane {

namespace {

struct QuickTag {
    const char *key;
    TagAction action;
    const char *a;
    const char *b;
};

// clang-format off
constexpr QuickTag kQuickTags[] = {
    {"Head1", TagAction::WrapInTag, "h1", ""},
    {"Head2", TagAction::WrapInTag, "h2", ""},
    {"Head3", TagAction::WrapInTag, "h3", ""},
    {"Head4", TagAction::WrapInTag, "h4", ""},
    {"Head5", TagAction::WrapInTag, "h5", ""},
    {"Head6", TagAction::WrapInTag, "h6", ""},
    {"Bold", TagAction::WrapInTag, "b", ""},
    {"Italic", TagAction::WrapInTag, "i", ""},
    {"Underline", TagAction::WrapInTag, "u", ""},
    {"Center", TagAction::WrapInTag, "center", ""},
    {"Address", TagAction::WrapInTag, "address", ""},
    {"Hr", TagAction::TagBefore, "hr", ""},
    {"Preformatted", TagAction::WrapInTag, "pre", ""},
    {"Comment", TagAction::Comment, "", ""},
    {"Break", TagAction::TagBefore, "br", ""},
    {"Paragraph", TagAction::TagBefore, "p", ""},
    {"Table", TagAction::WrapInTagPair,
     "table align=\"\" border=\"\" cellpadding=\"\" cellspacing=\"\" width=\"\"", "table"},
    {"TableRow", TagAction::WrapInTagPair, "tr align=\"\" valign=\"\"", "tr"},
    {"TableData", TagAction::WrapInTagPair,
     "td  colspan=\"\" rowspan=\"\" align=\"\" valign=\"\"", "td"},
    {"ListItem", TagAction::List, "", "li"},
    {"Number", TagAction::List, "ol", "li"},
    {"Bullet", TagAction::List, "ul", "li"},
    {"Definition", TagAction::DefinitionList, "", ""},
};
// clang-format on

} // namespace

void RunQuickTag(const QString &key) {
    for (const QuickTag &tag : kQuickTags) {
        if (key == QLatin1String(tag.key)) {
            RunTagAction(tag.action, QString::fromUtf8(tag.a), QString::fromUtf8(tag.b));
            break;
        }
    }
    if (RichTextBox *box = InsertionTarget())
        box->SetFocus();
}

} // namespace tarvane
