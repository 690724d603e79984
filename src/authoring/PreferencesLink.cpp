/*
 * Keeps one replaceable callback through which other code opens the preferences dialog, and shows
 * a notice while none is set.
 */
#include "authoring/PreferencesLink.h"

#include "core/AppInfo.h"
#include "platform/MessageService.h"

namespace tarvane {

namespace {
// The function-local static is built on first use, so an opener can be installed even during
// another file's static initialisation.
PreferencesOpener &Opener() {
    static PreferencesOpener opener;
    return opener;
}
} // namespace

void SetPreferencesOpener(PreferencesOpener opener) {
    Opener() = std::move(opener);
}

void OpenPreferencesPage(int tab) {
    if (Opener()) {
        Opener()(tab);
        return;
    }
    Messages().MsgBox(QStringLiteral("The preferences dialog is not available in this version "
                                     "yet."),
                      MsgButtons::Ok, MsgIcon::Information,
                      AppTitle + QStringLiteral(" Preferences"));
}

} // namespace tarvane
