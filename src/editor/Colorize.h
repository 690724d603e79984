#pragma once
// Tag colouring of the document windows' text boxes.

#include <QString>

namespace tarvane {

class RichTextBox;
struct TagColor;

// The tag colour of the colouring state.
TagColor CurrentTagColor();

// The rich text of a plain text as the conversion box writes it (its font, all black).
QString PlainTextRtf(const QString &text);

// The coloured rich text of a whole document, with progress shown on the main frame.
// text receives the result too.
QString ColorizeDocument(QString &text);
// The complete coloured rich text of a short fragment; no display. text receives it too.
QString ColorizeFragment(QString &text);
// Recolours the selection of the active document window in place.
void ColorizeSelection();
void ColorizeSelection(RichTextBox *box);

// Selects characters first .. first + length - 1 (positions from 0); length 0 places the
// caret at first.
void SetSelectionRange(RichTextBox *box, int first, int length);
// Selects the line around the caret (without its line break).
void SelectCurrentLine(RichTextBox *box);

} // namespace tarvane
