#pragma once
// Quick lists from the lines of the selection of the active document window.

#include <QString>

namespace tarvane {

// Turns the selection into a list; container "" writes the items only.
void InsertList(const QString &container, const QString &item);
// Turns the selection's lines into terms and definitions; warns when they do not pair up.
void InsertDefinitionList();

} // namespace tarvane
