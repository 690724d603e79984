#pragma once
// The project manager's entry points: "Open Project..." (Ctrl+J) in both File menus and
// "Project Manager..." in the Tools menu.

namespace tarvane {

class CommandRegistry;

void RegisterProjectCommands(CommandRegistry &registry);

} // namespace tarvane
