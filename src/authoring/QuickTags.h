#pragma once
// The QuickTag toolbar's commands: what each button inserts in the active document window.

#include <QString>

namespace tarvane {

class CommandRegistry;

// Runs the insertion of the button with this picture key (exact comparison; an unknown key
// inserts nothing), then gives the keyboard focus back to the active document's text.
void RunQuickTag(const QString &key);

// One command per button, id "qt" + key; the toolbar places them.
void RegisterQuickTags(CommandRegistry &registry);

} // namespace tarvane
