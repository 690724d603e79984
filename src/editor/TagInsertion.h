#pragma once
// Tag insertion at the selection of the active document window. Each operation replaces
// the selection and leaves the caret after the new text with nothing selected. In plain
// view the new text is written as plain text; in coloured view the new tags arrive in the
// tag colour and the selected text keeps its own colouring. Each insertion is one undo step.
//
// InsertTagBefore, WrapInTag and WrapInTagPair write their whole arguments in upper case
// when "Options"/"Uppercase" is set (read afresh each time), else in lower case;
// ReplaceSelection, InsertBeforeSelection and WrapSelection write their texts as they are.

#include <QString>

#include "core/TagCase.h"

namespace tarvane {

class RichTextBox;

// "<" + tag + ">" + selection
void InsertTagBefore(const QString &tag);
// "<" + tag + ">" + selection + "</" + tag + ">"
void WrapInTag(const QString &tag);
// "<" + opening + ">" + selection + "</" + closing + ">"
void WrapInTagPair(const QString &opening, const QString &closing);
// text, instead of the selection
void ReplaceSelection(const QString &text);
// text + selection
void InsertBeforeSelection(const QString &text);
// opening + selection + closing, written as they are (tags that hold a file's name)
void WrapSelection(const QString &opening, const QString &closing);

// "Options"/"Uppercase", read afresh at every call.
bool UseUppercaseTags();
// The user's tag case, read afresh at every call.
TagCase PreferredTagCase();
// The tag text in the preferred case.
QString InPreferredCase(const QString &text);

// The box the insertions act on: the active document window's text box, or null.
RichTextBox *InsertionTarget();

} // namespace tarvane
