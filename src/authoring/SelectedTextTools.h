#pragma once
// The "&Tools" menu's "&Selected Text" tools: each replaces the selection's plain text by a
// reworked copy.

namespace tarvane {

class CommandRegistry;
class RichTextBox;

enum class SelectedTextTool { RemoveTags, Uppercase, Lowercase, Slashes };
void RunSelectedTextTool(RichTextBox *box, SelectedTextTool tool);

// The tools' rows, placed in the "&Tools" menu; the submenu is enabled exactly when
// something is selected.
void RegisterSelectedTextTools(CommandRegistry &registry);
// Puts the "&Selected Text" submenu in the Tools menu: last, after the project manager and
// the wizards.
void PlaceSelectedTextTools(CommandRegistry &registry);

} // namespace tarvane
