#include "app/CommandSetup.h"

#include "app/ProjectPictures.h"
#include "authoring/AuthoringCommands.h"
#include "authoring/PreferencesLink.h"
#include "browse/BrowseCommands.h"
#include "browse/PreferencesDialog.h"
#include "editor/CommandRegistry.h"
#include "editor/EditorCommands.h"
#include "explorer/ExplorerCommands.h"
#include "project/ProjectCommands.h"
#include "wizards/WizardCommands.h"

namespace tarvane {

namespace {

// Commands placed in the menus and on the toolbars whose features are not built yet: shown
// with their pictures and tips, disabled. A feature's own registration replaces its row.
void RegisterPendingCommands(CommandRegistry &r) {
    const CommandRow rows[] = {
        {"mnuHelpTips", "Tarvane &Tips...", "F2"},
        {"mnuHelpAbout", "&About..."},
    };
    for (const CommandRow &row : rows)
        r.add(row, nullptr);
}

} // namespace

void RegisterAllCommands() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    CommandRegistry &r = Commands();
    RegisterPendingCommands(r);
    RegisterEditorCommands(r);
    RegisterAuthoringCommands(r);
    RegisterBrowseCommands(r);
    RegisterWizardCommands(r);
    RegisterExplorerCommands(r);
    RegisterProjectCommands(r);
    ConfigureProjects();
    // The personal-data items and the page wizard's date button open the preferences.
    SetPreferencesOpener([](int tab) { OpenPreferences(static_cast<PreferencesPage>(tab)); });
}

} // namespace tarvane
