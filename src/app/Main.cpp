#include "app/Main.h"

#include "app/MainFrame.h"
#include "app/ProgramFolders.h"
#include "app/StartupWindows.h"
#include "app/ToolbarPictures.h"
#include "core/AppInfo.h"
#include "core/CommandLine.h"
#include "core/FileBytes.h"
#include "core/FilePaths.h"
#include "editor/ColoringState.h"
#include "editor/DocumentOpen.h"
#include "editor/Documents.h"
#include "editor/Recovery.h"

#include <QApplication>
#include <QDir>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tarvane {

// Blocks of a megabyte or more (a file's bytes, the pieces of its text, a colour buffer)
// come from the system and go back to it when freed. Left to itself the C library raises
// that limit after freeing the first large block, and the pieces of the next large file
// then stay in the heap after use: a 10 MB page held about 28 MB more.
static void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

QStringList EnterHomeFolder(const QStringList &arguments) {
    // Every path the user names is a file path relative to this folder (command line,
    // recent files, drops), whatever the current folder is later.
    RememberStartFolder(QDir::currentPath());
    const QStringList files = CommandLineFilePaths(arguments, StartFolder());
    QDir::setCurrent(QDir::homePath());
    return files;
}

int Main(int argc, char **argv) {
    ReturnLargeBlocksToTheSystem();
    IgnoreFileSizeSignal(); // a save past `ulimit -f` fails like any write error
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppTitle);
    QApplication::setApplicationVersion(AppVersion);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarvane-web-editor.png")));
    QApplication::setQuitOnLastWindowClosed(false);
    InitIconTheme();

    LoadColoringState();
    const QStringList files = EnterHomeFolder(QApplication::arguments().mid(1));
    FirstRunOfVersion();

    MainFrame frame;
    QObject::connect(&frame, &MainFrame::closed, &app, &QApplication::quit);
    frame.showWithPlacement();
    const bool namedFiles = !files.isEmpty() && OpenCommandLineFiles(files) > 0;
    StartRecovery(); // offers back the unsaved text of an editor that stopped
    // The splash and the first window; files named on the command line, or documents
    // recovered, take the first window's place. The question comes before the splash,
    // which stays on top.
    GreetUser(!namedFiles && !AnyDocumentOpen());
    const int code = QApplication::exec();
    EndRecovery(); // a clean exit leaves no recovery file
    return code;
}

} // namespace tarvane
