#pragma once
// Quick lists from the lines of the selection of the active document window.

#include <QString>

namespace tarvane {

// The text InsertList writes: every line of `lines` (blanks trimmed from both ends of the
// whole) starts with "<item>"; with a container the lines sit between "<container>" and
// "</container>", each on its own line. Tags in the given case.
QString ListHtml(const QString &lines, const QString &container, const QString &item);
// The definition list of `lines` (term, definition, term, ...) in the chosen case, and
// whether its terms and definitions match up.
struct DefinitionList {
    QString html;
    bool matched = true;
};
DefinitionList DefinitionListHtml(const QString &lines, bool uppercase);

// Turns the selection into a list; container "" writes the items only.
void InsertList(const QString &container, const QString &item);
// Turns the selection's lines into terms and definitions; warns when they do not pair up.
void InsertDefinitionList();

// Blanks removed from both ends; line breaks and tabs stay.
QString TrimBlanks(const QString &text);

} // namespace tarvane
