#pragma once
// Handing a file to the application the desktop opens it with ("&Open" of the side pane).
// The file is never run itself, whatever its name or mode: programs, scripts and launchers
// count as having no application to open them.

#include <QString>

class QMimeType;

namespace tarvane {

enum class LaunchResult {
    Opened,        // the desktop was asked to open it
    NoApplication, // nothing is associated with its type
    Failed,        // the desktop could not be asked, or the file is gone
};

class FileLauncher {
public:
    virtual ~FileLauncher() = default;
    virtual LaunchResult OpenWithDefaultApplication(const QString &path) = 0;
};

// Qt's desktop services (xdg-open), after asking xdg-mime whether an application is
// associated with the file's type (or one it derives from).
class DesktopFileLauncher : public FileLauncher {
public:
    LaunchResult OpenWithDefaultApplication(const QString &path) override;
};

// Whether opening a file of this type would run it: executables, scripts, shared
// libraries and desktop launchers.
bool RunsWhenOpened(const QMimeType &type);

FileLauncher &Launcher();
// Replaces the launcher (not owned); nullptr restores the desktop one.
void SetFileLauncher(FileLauncher *launcher);
FileLauncher *InstalledFileLauncher();

} // namespace tarvane
