#include "project/ProjectCommands.h"

#include "editor/CommandRegistry.h"
#include "project/ProjectManager.h"

namespace tarvane {

namespace {

constexpr MenuRow kToolsRows[] = {
    {1, "mnuToolsProject"},
};

} // namespace

void RegisterProjectCommands(CommandRegistry &r) {
    // The main frame's File menu shows it as "Open &Project..." (its menu table's caption).
    r.add({"mnuFileProject", "&Open Project...", "Ctrl+J"},
          [](const CommandContext &) { OpenProjectManagerWithFile(); });
    r.add({"mnuToolsProject", "Project Manager..."},
          [](const CommandContext &) { RunProjectManager(); });
    r.addMenuItems(QStringLiteral("mnuTools"), kToolsRows);
}

} // namespace tarvane
