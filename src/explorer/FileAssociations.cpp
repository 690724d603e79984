/*
 * Decides whether a path has a desktop application to go to. A missing path passes at once; a file
 * that would run is refused, first by path and then by MIME type; only what remains reaches the
 * default-application query. Answers are kept by type name, and Associations() picks the installed
 * service or the built-in one at each call.
 */
#include "explorer/FileAssociations.h"

#include "core/RunnableFiles.h"
#include "platform/EventGuard.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QStandardPaths>

namespace tarvane {

namespace {

FileAssociations *g_associations = nullptr;

} // namespace

bool RunsWhenOpened(const QMimeType &type) {
    return IsRunnableType(QStringList{type.name()} + type.aliases() + type.allAncestors());
}

std::optional<QString> QueryXdgMimeDefault(const QString &mimeType) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return std::nullopt;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // False also when xdg-mime could not start, so both cases give nullopt, which callers must
    // keep apart from an empty answer.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

DesktopAssociations::DesktopAssociations(DefaultApplicationQuery query)
    : query_(std::move(query)) {}

// Whether the query names a default application for the type or one of its ancestors;
// true when it cannot be asked (the desktop then decides alone).
bool DesktopAssociations::HasDefaultApplication(const QMimeType &type) {
    const auto known = known_.constFind(type.name());
    if (known != known_.cend())
        return *known;
    QStringList names{type.name()};
    names += type.allAncestors();
    bool found = false;
    // The lambda works on this function's locals by reference, so they must outlive it; found is
    // read straight after the call.
    RunAsideWhileEventsRun([&query = query_, &names, &found] {
        for (const QString &name : names) {
            const std::optional<QString> application = query(name);
            // An empty answer moves on to the next ancestor, while nullopt ends the loop as true.
            // With "" for text/html and an entry for its parent text/plain, the result is true.
            if (!application || !application->isEmpty()) {
                found = true;
                return;
            }
        }
    });
    // A true that came from nullopt is kept as well, so that type is not asked about again by this
    // object.
    known_.insert(type.name(), found);
    return found;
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
