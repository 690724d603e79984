#pragma once
// Operations on the document windows of the main frame.

#include <QString>

namespace tarvane {

class DocumentTable;
class DocumentWindow;
class RichTextBox;

// The document table of the main frame.
DocumentTable &Documents();

// Opens a new, empty document window and makes it active.
DocumentWindow *NewDocument();
bool AnyDocumentOpen();
int AllocateDocumentSlot();
// Makes the window of a slot just taken: tag, caption, shown in the frame.
DocumentWindow *CreateDocumentWindow(int slot, const QString &caption);
// The active document window, or null.
DocumentWindow *ActiveDocument();
void ActivateDocument(DocumentWindow *window);
// Gives the box, and the conversion box, the screen font of the settings store.
void ApplyScreenFont(RichTextBox *box);

// The page template around the active document's text (editor/DocumentWrap.cpp).
void InsertPageTemplate();

} // namespace tarvane
