#pragma once
// Showing the active document in one of the configured browsers: the Preview submenu of
// every document window's File menu, the frame's browser list beside the toolbars and the
// toolbar's "Preview" button. A browser is started with the document's address, or, when
// it is driven by DDE, asked over the session bus to open it (see docs/platform.md).

#include <QString>

class QComboBox;

namespace tarvane {

class CommandRegistry;
class DocumentWindow;

// The frame's browser list `cboBrowser`, which LoadBrowserCombo fills and the toolbar's
// "Preview" previews in; null while there is none.
void SetBrowserCombo(QComboBox *combo);
QComboBox *BrowserCombo();

// Fills the browser list with the name of every configured browser and selects the first;
// it stays empty when "Browser1" is. Runs when the frame loads and when the preferences close.
void LoadBrowserCombo();

// The Preview submenu of a window's File menu, as the menu opens: items 0 to 9 are the
// first ten browsers; with none configured item 0 is "No Browsers Availiable", disabled.
void FillPreviewMenu(DocumentWindow *window);
// How many browser items the Preview submenu holds.
inline constexpr int kPreviewMenuItems = 10;

// Saves the window before a preview when it has no file or unsaved changes, asking first.
// False when the preview must not go on.
bool SaveBeforePreview(DocumentWindow *window);

// Previews the active document in browser `index` (from 0, "Browser" index + 1); -1 when
// no browser is chosen, which offers to open the preferences. Does nothing while another
// preview is still waiting for its browser.
void PreviewInBrowser(int index);

// Shows the active document's file in one browser: started with the address, or asked by
// DDE, started when it does not answer and asked again.
void LaunchBrowser(const QString &name, const QString &programPath, bool useDde);

// Brings the browser of a DDE service to the front; any failure is ignored.
void ActivateBrowser(const QString &service);

// How long each repeated request after starting a DDE browser waits at most for the
// browser to take its bus name: a browser that starts within a few seconds is reached.
inline constexpr int kDdeRetryWaitMs = 1000;

// "tbPreview", "mnuFileBrowser0".."mnuFileBrowser9" and the Preview submenu's filling.
void RegisterPreviewCommands(CommandRegistry &registry);

} // namespace tarvane
