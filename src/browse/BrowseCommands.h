#pragma once
// The commands of browser preview and the preferences.

namespace tarvane {

class CommandRegistry;

// "tbPreview", the Preview submenu of the File menu and "&Preferences...".
void RegisterBrowseCommands(CommandRegistry &registry);

} // namespace tarvane
