/*
 * Opens a file with the desktop's default application once its MIME type has passed two checks: it
 * must not be a runnable type, and xdg-mime must not have answered "none" for it and all its
 * ancestors. Launcher() returns the installed launcher, or a built-in one while g_launcher is
 * null.
 */
#include "explorer/FileLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace tarvane {

namespace {

FileLauncher *g_launcher = nullptr;

// Whether xdg-mime names a default application for the type or one of its ancestors;
// true when there is no xdg-mime to ask (the desktop then decides alone).
bool HasDefaultApplication(const QMimeType &type) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true;
    QStringList names{type.name()};
    names += type.allAncestors();
    // The type's own name comes first, then its ancestors, each with a process of its own. The
    // three-second limit is per name, but the first timeout ends the search as true.
    for (const QString &name : names) {
        QProcess query;
        query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), name});
        if (!query.waitForFinished(3000)) {
            query.kill();
            query.waitForFinished(1000);
            return true;
        }
        if (!query.readAllStandardOutput().trimmed().isEmpty())
            return true;
    }
    return false;
}

} // namespace

bool RunsWhenOpened(const QMimeType &type) {
    static const char *const runnable[] = {
        "application/x-executable",  "application/x-sharedlib",
        "application/x-desktop",     "application/x-ms-dos-executable",
        "application/x-msdownload",  "application/vnd.appimage",
        "application/x-shellscript", "application/x-pie-executable",
    };
    for (const char *name : runnable) {
        // inherits() matches the type itself and whatever derives from it, so a type based on
        // application/x-shellscript counts as runnable without being listed.
        if (type.inherits(QString::fromLatin1(name)))
            return true;
    }
    return false;
}

LaunchResult DesktopFileLauncher::OpenWithDefaultApplication(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return LaunchResult::Failed;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    // The runnable check stands first, so such a type gives NoApplication without xdg-mime being
    // started.
    if (RunsWhenOpened(type) || !HasDefaultApplication(type))
        return LaunchResult::NoApplication;
    // The path is made absolute because a file URL cannot depend on the current folder.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()))
               ? LaunchResult::Opened
               : LaunchResult::Failed;
}

FileLauncher &Launcher() {
    static DesktopFileLauncher desktop;
    return g_launcher ? *g_launcher : desktop;
}

void SetFileLauncher(FileLauncher *launcher) {
    g_launcher = launcher;
}

FileLauncher *InstalledFileLauncher() {
    return g_launcher;
}

} // namespace tarvane
