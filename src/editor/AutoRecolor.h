#pragma once
// The automatic recolouring of a document window while the user types: typed text is black,
// and the line the caret leaves (by Enter, Up, Down or a click) gets its tags coloured again
// when the coloured view and auto update are on. In coloured view, pasted text is coloured
// as it comes in.

namespace tarvane {

class DocumentWindow;

// Connects the automatic recolouring to the window's text box.
void AttachAutoRecolor(DocumentWindow *window);

// Undoes (or redoes) the last edit of the window's text box and recolours the lines it
// touched, so that restored text shows its tags as before.
void UndoWithRecolor(DocumentWindow *window, bool redo = false);

} // namespace tarvane
