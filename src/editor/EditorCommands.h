#pragma once
// The document windows' own commands: File, Edit, Options, Window and Help.

namespace tarvane {

class CommandRegistry;

void RegisterEditorCommands(CommandRegistry &registry);

} // namespace tarvane
