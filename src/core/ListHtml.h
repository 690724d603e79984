#pragma once
// The texts of the quick lists made from the lines of a selection.

#include "core/TagCase.h"

#include <QString>
#include <QStringList>

namespace tarvane {

// Every line of `lines` (blanks trimmed from both ends of the whole) starts with "<item>";
// with a container the lines sit between "<container>" and "</container>", each on its
// own line. The tag names are written as given.
QString ListHtml(const QString &lines, const QString &container, const QString &item);

// The definition list of `lines` (term, definition, term, ...) in the given case, and
// whether its terms and definitions match up.
struct DefinitionList {
    QString html;
    bool matched = true;
};
DefinitionList DefinitionListHtml(const QString &lines, TagCase tagCase);

// The list wizard's kinds of list.
enum class ListKind { Ordered, Bulleted, Definition, Plain };

// The numbering or bullet types a kind offers ("Default" first); none for definition and
// plain lists.
QStringList ListTypeNames(ListKind kind);
// The TYPE value of a kind's type as the upper-case list writes it ("" for "Default" and
// for a type off the list): "A", "a", "I", "i", "1" or "DISC", "CIRCLE", "SQUARE".
QString ListTypeLetter(ListKind kind, int type);

struct ListOptions {
    ListKind kind = ListKind::Bulleted;
    int type = 0; // index into ListTypeNames(kind)
    QString heading;
    QStringList items;
};

// The wizard's list: the opening tag (on a line of its own except for a definition list),
// "<lh>heading</lh>" when there is a heading, one "<li>item" (or "<dt>item<dd>") line per
// item and the closing tag, each line ended by CR LF. In lower case the numbering types
// "A" and "I" stay upper case, and the type "I" has no line break after its opening tag.
QString BuildListHtml(const ListOptions &options, TagCase tagCase);

} // namespace tarvane
