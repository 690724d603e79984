/*
 * Hands the caller's one command registry to five registration functions in turn, so that a single
 * call sets up the authoring menus and buttons.
 */
#include "authoring/AuthoringCommands.h"

#include "authoring/HtmlMenuTable.h"
#include "authoring/InsertMenu.h"
#include "authoring/QuickTags.h"
#include "authoring/ScriptWizard.h"
#include "authoring/SelectedTextTools.h"

namespace tarvane {

void RegisterAuthoringCommands(CommandRegistry &registry) {
    RegisterHtmlMenu(registry);
    RegisterSelectedTextTools(registry);
    RegisterQuickTags(registry);
    RegisterInsertMenu(registry);
    RegisterScriptWizards(registry);
}

} // namespace tarvane
