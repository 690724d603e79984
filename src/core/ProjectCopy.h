#pragma once
// Copying a project's files into a folder: which entries go where, and the copy itself.
//
// A copy is named by the entry's file name alone (FileNameOnly), so an entry such as
// "../x" or "/etc/passwd" lands in the chosen folder as "x" or "passwd", never outside it;
// a location that names no file ("/web/", "..") has no place there. The copy is written
// under a temporary name in the folder and renamed over the target when whole, so the
// target is the old file or the whole new one, never a part; a symbolic link at the
// target is replaced by the copy, never followed.

#include <QList>
#include <QString>

namespace tarvane {

struct ProjectCopyItem {
    QString location;
    bool selected = false;
};

struct ProjectCopyStep {
    qsizetype entry = 0; // index in the project's list
    QString location;
    QString name;   // the copy's name in the folder; "" when the location names no file
    QString target; // folder + "/" + name; "" when name is ""
    friend bool operator==(const ProjectCopyStep &, const ProjectCopyStep &) = default;
};

// The entries to copy, from the last to the first: all of them, or the selected ones.
QList<ProjectCopyStep> ProjectCopyPlan(const QList<ProjectCopyItem> &items, bool allFiles,
                                       const QString &folder);

// Whether the location is an absolute path to an existing regular file (links followed).
bool IsCopyableFile(const QString &location);

// Whether anything (a file, a link, a folder) has the name in the folder; links are not
// followed.
bool ExistsInFolder(const QString &folder, const QString &name);

// Copies the regular file at source into folder under name, as described above. False
// (and the folder as it was) when the source cannot be read, the name is no single file
// name, or writing or renaming fails; *error then says why, in a few words.
bool CopyFileInto(const QString &source, const QString &folder, const QString &name,
                  QString *error = nullptr);

} // namespace tarvane
