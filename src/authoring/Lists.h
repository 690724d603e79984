#pragma once
// Quick lists from the lines of the selection of the active document window.

#include <QString>

namespace tarvane {

// Turns the selection into a list; container "" writes the items only.
void InsertList(const QString &container, const QString &item);
// Turns the selection's lines into terms and definitions; warns when they do not pair up.
void InsertDefinitionList();
// Puts html in place of the selection as one piece: in coloured view the whole text
// coloured at once (not cut into pieces), else as plain text.
void InsertWholeFragment(const QString &html);

} // namespace tarvane
