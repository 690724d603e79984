#pragma once
// Whether the desktop has an application to open a file with, for "&Open" of the side pane
// (which then hands the file on through the platform's program starter). A file is never
// run itself, whatever its name or mode: programs, scripts, installers, Java archives,
// AppImages, desktop launchers and files marked executable (core/RunnableFiles.h) count as
// having no application to open them.

#include "platform/ScopedService.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class QMimeType;

namespace tarvane {

class FileAssociations {
public:
    virtual ~FileAssociations() = default;
    // False when nothing is associated with the file's type, or opening it would run it.
    virtual bool HasApplicationFor(const QString &path) = 0;
};

// The desktop's default application for one MIME type: its desktop entry's name, "" for
// none; nullopt when it could not be asked (no xdg-mime, or no answer in time).
using DefaultApplicationQuery = std::function<std::optional<QString>(const QString &mimeType)>;
// Runs `xdg-mime query default <type>`, waiting at most three seconds.
std::optional<QString> QueryXdgMimeDefault(const QString &mimeType);

// Asks the query for the default application of the file's type and of the types it derives
// from; when it cannot be asked, the desktop is left to decide. Each type is asked about
// once a run, on a thread of its own: meanwhile the window goes on painting (user input
// waits), and the answer is kept for the next file of that type.
class DesktopAssociations : public FileAssociations {
public:
    explicit DesktopAssociations(DefaultApplicationQuery query = QueryXdgMimeDefault);
    bool HasApplicationFor(const QString &path) override;

private:
    bool HasDefaultApplication(const QMimeType &type);

    DefaultApplicationQuery query_;
    QHash<QString, bool> known_; // by type name
};

// Whether opening a file of this type would run it.
bool RunsWhenOpened(const QMimeType &type);

FileAssociations &Associations();
// Replaces the service (not owned); nullptr restores the desktop one.
void SetFileAssociations(FileAssociations *associations);
FileAssociations *InstalledFileAssociations();

using ScopedFileAssociations =
    ScopedService<FileAssociations, SetFileAssociations, InstalledFileAssociations>;

} // namespace tarvane
