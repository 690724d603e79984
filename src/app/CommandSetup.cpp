#include "app/CommandSetup.h"

#include "app/ProjectPictures.h"
#include "app/StartupWindows.h"
#include "authoring/AuthoringCommands.h"
#include "authoring/PreferencesLink.h"
#include "authoring/SelectedTextTools.h"
#include "browse/BrowseCommands.h"
#include "browse/PreferencesDialog.h"
#include "editor/CommandRegistry.h"
#include "editor/EditorCommands.h"
#include "explorer/ExplorerCommands.h"
#include "project/ProjectCommands.h"
#include "wizards/WizardCommands.h"

namespace tarvane {

void RegisterAllCommands() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    CommandRegistry &r = Commands();
    RegisterHelpWindowCommands(r);
    RegisterEditorCommands(r);
    RegisterAuthoringCommands(r);
    RegisterBrowseCommands(r);
    // The Tools menu: the project manager, the wizards, then the selected-text tools.
    RegisterProjectCommands(r);
    RegisterWizardCommands(r);
    PlaceSelectedTextTools(r);
    RegisterExplorerCommands(r);
    ConfigureProjects();
    // The personal-data items and the page wizard's date button open the preferences.
    SetPreferencesOpener([](int tab) { OpenPreferences(static_cast<PreferencesPage>(tab)); });
}

} // namespace tarvane
