#pragma once
// The windows around the editor's start and its Help menu: the splash, the first window
// (the selection screen or a new document), the About box and the tips.

namespace tarvane {

class CommandRegistry;
class OpeningWindow;

// The start's last step: the splash when "Options"/"Show Splash" is set, which moves on to
// the first window; otherwise the first window at once. firstWindow false (files named on
// the command line were opened) leaves out the first window.
void GreetUser(bool firstWindow = true);

// Shows the splash above every window, without waiting; after five seconds or at a click on
// it, it closes and runs ShowFirstWindow (when firstWindow).
void ShowSplash(bool firstWindow = true);
// The splash while it is shown, else null.
OpeningWindow *RunningSplash();

// The selection screen when "Options"/"Selection" is set, else a new document window.
void ShowFirstWindow();

// The About box, modally.
void ShowAboutBox();

// The Help menus' "Tarvane Tips..." (F2 in a document window) and "&About...".
void RegisterHelpWindowCommands(CommandRegistry &registry);

} // namespace tarvane
