#pragma once
// Whole-document insertions shared by the Insert menu and the wizards: wrapping a
// document's text in a page or frameset, and the time stamp and signature block as the
// settings and the clock give them now.

#include "core/PageHtml.h"

#include <QString>

namespace tarvane {

class DocumentWindow;
class RichTextBox;

// Puts pieces.before in front of the box's whole text and pieces.after behind it, as one
// undo step. The old text is not rewritten, so its colours stay and a huge document costs
// no more than the new lines; in coloured view the new lines get their tags coloured. The
// caret goes to the start with nothing selected.
void WrapDocumentText(RichTextBox *box, const WrapPieces &pieces);

// Opens a new document window and makes the text its whole content, coloured in coloured
// view (whatever the page template put there first is replaced).
void OpenTextInNewDocument(const QString &text);

// The time stamp of "Options"/"Date Only", "Clock" and "Date Style" at Clock().Now().
QString CurrentDateTimeText();
// The signature block with the "Personal" settings, the tag case of the settings and a
// fresh time stamp for each of its two dates.
QString CurrentSignatureBlock();

// The frames template around the active document's text.
void InsertFramesTemplate();

} // namespace tarvane
