#pragma once
// The editing commands of a document window: the "&Edit" menu and its enabling, the keys
// the window takes before its text box (Ctrl+A, Ctrl+C, Ctrl+X), the text box's mouse
// (the "&HTML" pop-up menu on a right click) and the "&Tools" menu's selected-text tools.

#include "app/MenuTable.h"

#include <QString>

class QWidget;

namespace tarvane {

class DocumentWindow;
class RichTextBox;

// Adds the "&HTML" and "&Tools" menus to a document window's menus, before "&Options".
void AddAuthoringMenus(BuiltMenus &menus, QWidget *window);
// Wires the Edit, HTML and Tools menus and the text box's keys and mouse.
void ConnectEditCommands(DocumentWindow *window);

// The Edit menu's commands by item index (0 Undo ... 8 Find/Change).
void RunEditCommand(DocumentWindow *window, int index);
// Enables the Edit menu's items as the selection and the clipboard say.
void UpdateEditMenu(DocumentWindow *window);
// Enables the Tools menu's "&Selected Text" exactly when something is selected.
void UpdateToolsMenu(DocumentWindow *window);

// The text without anything from a "<" to the next ">".
QString RemoveTags(const QString &text);

// The selected-text tools: each replaces the selection's plain text by a reworked copy.
enum class SelectedTextTool { RemoveTags, Uppercase, Lowercase, Slashes };
void RunSelectedTextTool(RichTextBox *box, SelectedTextTool tool);

} // namespace tarvane
