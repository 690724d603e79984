#pragma once
// The wizards' commands: the Tools menu items and the toolbar buttons of the page, frame,
// URL, list, image and link wizards.

namespace tarvane {

class CommandRegistry;
class RichTextBox;

// The Tools menu's URL wizard: the address replaces the selection as plain black text.
void RunUrlWizardIntoSelection(RichTextBox *box);

void RegisterWizardCommands(CommandRegistry &registry);

} // namespace tarvane
