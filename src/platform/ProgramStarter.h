#pragma once
// Starting other programs: a browser with a page's address, or a file in the application the
// desktop opens it with. Programs are started directly with their argument list, never
// through a shell, so a blank or a quote in a path is passed on as it is.

#include <QString>
#include <QStringList>

namespace tarvane {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts program (a path, or a name looked up in PATH) with these arguments, detached
    // from the editor; false when it could not be started (missing, not executable).
    virtual bool StartDetached(const QString &program, const QStringList &arguments) = 0;
    // Opens a file with the desktop's default application for its type (xdg-open);
    // false when the desktop could not be asked: no program that opens files is installed.
    virtual bool OpenWithDefaultApplication(const QString &path) = 0;
};

// QProcess::startDetached and QDesktopServices::openUrl.
class QtProgramStarter : public ProgramStarter {
public:
    bool StartDetached(const QString &program, const QStringList &arguments) override;
    bool OpenWithDefaultApplication(const QString &path) override;
};

ProgramStarter &Programs();
// Replaces the service (not owned); nullptr restores the Qt one.
void SetProgramStarter(ProgramStarter *starter);
// The service set with SetProgramStarter, or nullptr while the Qt one is in use.
ProgramStarter *InstalledProgramStarter();

} // namespace tarvane
