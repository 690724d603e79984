/*
 * Starts programs and opens files through Qt, refusing an empty program or path before Qt is
 * called. Callers reach it through a replaceable pointer, with a Qt starter built on first use as
 * the fallback.
 */
#include "platform/ProgramStarter.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace tarvane {

namespace {
ProgramStarter *installedStarter = nullptr;
}

bool QtProgramStarter::StartDetached(const QString &program, const QStringList &arguments) {
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

bool QtProgramStarter::OpenWithDefaultApplication(const QString &path) {
    if (path.isEmpty())
        return false;
    // Building the URL from a local path keeps characters such as # in the file name, instead of
    // reading them as URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

ProgramStarter &Programs() {
    if (installedStarter)
        return *installedStarter;
    static QtProgramStarter qtStarter;
    return qtStarter;
}

void SetProgramStarter(ProgramStarter *starter) {
    installedStarter = starter;
}

ProgramStarter *InstalledProgramStarter() {
    return installedStarter;
}

} // namespace tarvane
