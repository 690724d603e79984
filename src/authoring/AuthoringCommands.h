#pragma once

namespace tarvane {

class CommandRegistry;

// The "&HTML" menu, the "&Tools" menu's selected-text tools and the QuickTag buttons.
void RegisterAuthoringCommands(CommandRegistry &registry);

} // namespace tarvane
