#pragma once
// The texts of the quick lists made from the lines of a selection.

#include "core/TagCase.h"

#include <QString>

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

} // namespace tarvane
