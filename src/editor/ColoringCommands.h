#pragma once
// The colouring commands of a document window's Options menu, the switch between coloured
// and plain view, and the text of a document just opened.

#include <QString>
#include <functional>

namespace tarvane {

class CommandRegistry;
class DocumentWindow;

// "&Colored View", "&Plain View", "Refresh &Document", "Refresh &Selected" and
// "Refresh &Paragraph" with their enabling.
void RegisterColoringCommands(CommandRegistry &registry);
// Connects the automatic recolouring to the window.
void ConnectColoringCommands(DocumentWindow *window);

// "Refresh &Document" (F5): the whole text recoloured; the next click is ignored.
void RefreshDocument(DocumentWindow *window);
// "Refresh &Selected" (F6): the selection made black, then recoloured.
void RefreshSelected(DocumentWindow *window);
// "Refresh &Paragraph" (F7): the caret's line recoloured; the caret stays, nothing selected.
void RefreshParagraph(DocumentWindow *window);

// "&Colored View" / "&Plain View" chosen in window's menu: its check marks, the colouring
// state and "View"/"Color"; the active window is recoloured or made black.
void SwitchView(DocumentWindow *window, bool colored);

// Puts the text of a file just opened into the window: coloured when the coloured view and
// colouring on opening are on, else plain. The window counts as unchanged.
void PutDocumentText(DocumentWindow *window, QString text);
// The same for a large file's text made a piece at a time: each piece goes in (and has its
// tags coloured, when they are to be) while the next is made. nextPiece and longestLine as
// for RichTextBox::SetTextInPieces.
void PutDocumentTextInPieces(DocumentWindow *window, qsizetype longestLine,
                             const std::function<QString()> &nextPiece);

} // namespace tarvane
