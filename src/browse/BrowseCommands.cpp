/*
 * Registers the preview commands together with a preferences command that opens the dialog at its
 * HTML tags page.
 */
#include "browse/BrowseCommands.h"

#include "browse/BrowserPreview.h"
#include "browse/PreferencesDialog.h"
#include "editor/CommandRegistry.h"

namespace tarvane {

void RegisterBrowseCommands(CommandRegistry &r) {
    RegisterPreviewCommands(r);
    r.add({"mnuOptionsPreferences", "&Preferences..."},
          [](const CommandContext &) { OpenPreferences(PreferencesPage::HtmlTags); });
}

} // namespace tarvane
