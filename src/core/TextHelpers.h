#pragma once
// Small text helpers shared by the whole editor.

#include <QString>

namespace tarvane {

// The line break of all generated text.
inline const QString NewLine = QStringLiteral("\r\n");

// Every occurrence of `find` replaced by `replacement`, searching on after each inserted
// replacement; `text` is rewritten too. `find` must not be empty (then text is unchanged).
QString ReplaceAll(QString &text, const QString &find, const QString &replacement);

// Lower-case text after the last "." of fileName, or "" when it has none.
QString GetExtension(const QString &fileName);

// The text without anything from a "<" to the next ">"; a "<" without one is kept.
QString RemoveTags(const QString &text);

// Blanks removed from both ends; line breaks, tabs and other white space stay.
QString TrimBlanks(const QString &text);

} // namespace tarvane
