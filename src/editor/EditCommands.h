#pragma once
// The editing commands of a document window: the "&Edit" menu and its enabling, the keys
// the window takes before its text box (Ctrl+A, Ctrl+C, Ctrl+X) and the text box's mouse
// (the "&HTML" pop-up menu on a right click).

namespace tarvane {

class CommandRegistry;
class DocumentWindow;
class RichTextBox;

// The Edit menu's commands and their enabling rules.
void RegisterEditCommands(CommandRegistry &registry);
// Wires the text box's keys and mouse to the window.
void ConnectEditCommands(DocumentWindow *window);
// Enables the Edit menu's items as the selection and the clipboard say.
void UpdateEditMenu(DocumentWindow *window);

void EditUndo(RichTextBox *box);
void EditCut(RichTextBox *box);
void EditCopy(RichTextBox *box);
void EditPaste(RichTextBox *box);
void EditDelete(RichTextBox *box);
void EditSelectAll(RichTextBox *box);

} // namespace tarvane
