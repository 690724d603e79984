#pragma once
// The composition root of the commands: every folder registers its rows here, once.

namespace tarvane {

// Registers every command of the editor; later calls do nothing.
void RegisterAllCommands();

} // namespace tarvane
