#pragma once
// Whether the desktop has an application to open a file with, for "&Open" of the side pane
// (which then hands the file on through the platform's program starter). A file is never
// run itself, whatever its name or mode: programs, scripts, installers, Java archives,
// AppImages, desktop launchers and files marked executable (core/RunnableFiles.h) count as
// having no application to open them.

#include "platform/ScopedService.h"

#include <QString>

class QMimeType;

namespace tarvane {

class FileAssociations {
public:
    virtual ~FileAssociations() = default;
    // False when nothing is associated with the file's type, or opening it would run it.
    virtual bool HasApplicationFor(const QString &path) = 0;
};

// Asks xdg-mime for the default application of the file's type and of the types it derives
// from; with no xdg-mime to ask, the desktop is left to decide.
class DesktopAssociations : public FileAssociations {
public:
    bool HasApplicationFor(const QString &path) override;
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
