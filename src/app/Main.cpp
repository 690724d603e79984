#include "app/Main.h"

#include "core/AppInfo.h"
#include "editor/ColoringState.h"
#include "app/MainFrame.h"
#include "app/ProgramFolders.h"
#include "app/ToolbarPictures.h"
#include "core/CommandLine.h"
#include "core/FileBytes.h"
#include "editor/DocumentOpen.h"
#include "editor/Documents.h"

#include <QApplication>
#include <QDir>

namespace tarvane {

// The first window the user works in after start-up.
static void ShowFirstWindow() {
    NewDocument();
}

int Main(int argc, char **argv) {
    IgnoreFileSizeSignal(); // a save past `ulimit -f` fails like any write error
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppTitle);
    QApplication::setApplicationVersion(AppVersion);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarvane-web-editor.png")));
    QApplication::setQuitOnLastWindowClosed(false);
    InitIconTheme();

    LoadColoringState();
    // Files named on the command line are relative to the folder the editor started in.
    const QStringList files =
        CommandLineFilePaths(QApplication::arguments().mid(1), QDir::currentPath());
    QDir::setCurrent(QDir::homePath());
    FirstRunOfVersion();

    MainFrame frame;
    QObject::connect(&frame, &MainFrame::closed, &app, &QApplication::quit);
    frame.showWithPlacement();
    if (files.isEmpty() || OpenCommandLineFiles(files) == 0)
        ShowFirstWindow();
    return QApplication::exec();
}

} // namespace tarvane
