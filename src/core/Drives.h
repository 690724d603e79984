#pragma once
// The drive list of the side pane. There is one tree here: the "drives" are the mounted
// file systems a user cares about, each entry beginning with its mount point.

#include <QList>
#include <QString>

namespace tarvane {

struct MountedVolume {
    QString mountPoint;
    QString label; // the volume's name, may be empty
};

struct DriveEntry {
    QString mountPoint;
    QString text; // as the list shows it: "/media/user/STICK [STICK]"

    friend bool operator==(const DriveEntry &, const DriveEntry &) = default;
};

// The root, the file system of the home folder and removable media (mounted under
// /media, /run/media or /mnt), each once, sorted by mount point. Other mounts (system
// and virtual file systems, snaps) are left out.
QList<DriveEntry> UserDrives(const QList<MountedVolume> &volumes, const QString &homeMountPoint);

// The mount point, and the label in brackets when there is one.
QString DriveText(const QString &mountPoint, const QString &label);

// The entry holding path (the longest mount point it lies under), or -1.
int DriveOfPath(const QList<DriveEntry> &drives, const QString &path);

// The entry a stored drive text names: the same text, or the same mount point (a label
// that changed), or -1.
int FindDrive(const QList<DriveEntry> &drives, const QString &text);

} // namespace tarvane
