#pragma once
// Tag colouring of the document windows' text boxes.

#include "core/TagColoring.h"

#include <QString>
#include <functional>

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
// Recolours the selection of the active document window in place: its tags and comments
// in the tag colour, the rest black; then the caret stands at the selection's end with
// nothing selected. The text is not rewritten (no change event, no undo step); the result is
// the one of ColorizeSelectionRtf.
void ColorizeSelection();
void ColorizeSelection(RichTextBox *box);
// The same through the selection's rich text: its colour switches removed, ColorTags, and
// the selection replaced by the result. Replaces the text, so it is an undo step.
void ColorizeSelectionRtf(RichTextBox *box);

// Recolours [first, first + length) like ColorizeSelection without touching the selection.
// progress, when given, hears of every line (position from first, length).
void RecolorRange(RichTextBox *box, int first, int length, const TagProgress &progress = {});
// Recolours the whole lines holding [first, first + length].
void RecolorLines(RichTextBox *box, int first, int length);
// The box's whole text coloured as ColorizeDocument colours it, with the same display on the
// main frame, straight into the box's colours: the text, the caret and the undo history
// stay.
void ColorizeBoxDocument(RichTextBox *box);
// RichTextBox::SetTextInPieces with the tags of each piece coloured as it goes in: the same
// colours as ColorizeBoxDocument after it, without reading the text back out of the box.
void SetTextInPiecesColored(RichTextBox *box, qsizetype longestLine,
                             const std::function<QString()> &nextPiece);
// Gives the box the rich text rtf. When its text is the box's text, only the colours
// change: no change event, the undo history stays. Otherwise the content is replaced.
void ShowColoredRtf(RichTextBox *box, const QString &rtf);

// Selects characters first .. first + length - 1 (positions from 0); length 0 places the
// caret at first.
void SetSelectionRange(RichTextBox *box, int first, int length);
// Selects the line around the caret (without its line break).
void SelectCurrentLine(RichTextBox *box);

} // namespace tarvane
