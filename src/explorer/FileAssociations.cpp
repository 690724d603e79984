#include "explorer/FileAssociations.h"

#include "core/RunnableFiles.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QStandardPaths>

namespace tarvane {

namespace {

FileAssociations *g_associations = nullptr;

// Whether xdg-mime names a default application for the type or one of its ancestors;
// true when there is no xdg-mime to ask (the desktop then decides alone).
bool HasDefaultApplication(const QMimeType &type) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true;
    QStringList names{type.name()};
    names += type.allAncestors();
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
    return IsRunnableType(QStringList{type.name()} + type.aliases() + type.allAncestors());
}

bool DesktopAssociations::HasApplicationFor(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return true; // opening it fails, and says nothing
    if (OpeningRunsFile(path) != RunRisk::None)
        return false;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    return !RunsWhenOpened(type) && HasDefaultApplication(type);
}

FileAssociations &Associations() {
    static DesktopAssociations desktop;
    return g_associations ? *g_associations : desktop;
}

void SetFileAssociations(FileAssociations *associations) {
    g_associations = associations;
}

FileAssociations *InstalledFileAssociations() {
    return g_associations;
}

} // namespace tarvane
