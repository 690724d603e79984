/*
 * Chains the windows shown at start: the splash if its setting is on, then the selection screen or
 * a new document. The splash runs without blocking, so the next step travels with it as a timer
 * callback.
 */
#include "app/StartupWindows.h"

#include "app/OpeningWindow.h"
#include "app/SelectionScreen.h"
#include "app/TipsWindow.h"
#include "core/SettingsStore.h"
#include "editor/CommandRegistry.h"
#include "editor/Documents.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"

#include <QPointer>

namespace tarvane {

namespace {
// A QPointer turns null by itself when the splash is deleted, so RunningSplash cannot return a
// dangling pointer.
QPointer<OpeningWindow> runningSplash;
}

void GreetUser(bool firstWindow) {
    if (ReadSetting(setting::ShowSplash))
        ShowSplash(firstWindow);
    else if (firstWindow)
        ShowFirstWindow();
}

void ShowSplash(bool firstWindow) {
    auto *splash = new OpeningWindow(OpeningWindow::Use::Splash, MainWindow());
    // Nothing else deletes the splash here; closing it does.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    runningSplash = splash;
    splash->show();
    splash->raise();
    // Paints at once instead of waiting for the event loop.
    splash->repaint();
    splash->startTimer([firstWindow] {
        if (firstWindow)
            ShowFirstWindow();
    });
}

OpeningWindow *RunningSplash() {
    return runningSplash.data();
}

void ShowFirstWindow() {
    if (ReadSetting(setting::Selection))
        RunSelectionScreen();
    else
        NewDocument();
}

void ShowAboutBox() {
    OpeningWindow about(OpeningWindow::Use::About, MainWindow());
    ModalDialogs().Run(about);
}

void RegisterHelpWindowCommands(CommandRegistry &r) {
    r.add({"mnuHelpTips", "Tarvane &Tips...", "F2"}, [](const CommandContext &) { ShowTips(); });
    r.add({"mnuHelpAbout", "&About..."}, [](const CommandContext &) { ShowAboutBox(); });
}

} // namespace tarvane
