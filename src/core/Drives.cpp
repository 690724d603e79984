/*
 * Turns mounted volumes into the drive list and finds entries in it by path or by stored text.
 * DriveOfPath and FindDrive return indexes into the list they are given, so an index holds only
 * for that list in that order.
 */
#include "core/Drives.h"

#include <algorithm>

namespace tarvane {

namespace {

bool IsUnder(const QString &path, const QString &mountPoint) {
    // The root needs its own case: adding "/" to it would ask for paths starting with "//".
    if (mountPoint == u'/')
        return path.startsWith(u'/');
    // The added "/" keeps "/mnt/ab" from counting as under "/mnt/a".
    return path == mountPoint || path.startsWith(mountPoint + u'/');
}

bool IsRemovableMediaMount(const QString &mountPoint) {
    for (const char *root : {"/media/", "/run/media/", "/mnt/"}) {
        if (mountPoint.startsWith(QLatin1String(root)))
            return true;
    }
    return mountPoint == QLatin1String("/mnt");
}

} // namespace

QString DriveText(const QString &mountPoint, const QString &label) {
    return label.isEmpty() ? mountPoint : mountPoint + QStringLiteral(" [") + label + u']';
}

QList<DriveEntry> UserDrives(const QList<MountedVolume> &volumes, const QString &homeMountPoint) {
    QList<DriveEntry> drives;
    for (const MountedVolume &volume : volumes) {
        const QString &mount = volume.mountPoint;
        if (mount != u'/' && mount != homeMountPoint && !IsRemovableMediaMount(mount))
            continue;
        // When a mount point comes up twice, the first volume's label is kept.
        const bool listed = std::any_of(drives.begin(), drives.end(),
                                        [&](const DriveEntry &d) { return d.mountPoint == mount; });
        if (!listed)
            drives.append({mount, DriveText(mount, volume.label)});
    }
    std::sort(drives.begin(), drives.end(),
              [](const DriveEntry &a, const DriveEntry &b) { return a.mountPoint < b.mountPoint; });
    return drives;
}

int DriveOfPath(const QList<DriveEntry> &drives, const QString &path) {
    int best = -1;
    for (int i = 0; i < drives.size(); ++i) {
        // The root matches every absolute path, so for "/mnt/a/x" the longer "/mnt/a" must win
        // over "/".
        if (IsUnder(path, drives[i].mountPoint) &&
            (best < 0 || drives[i].mountPoint.size() > drives[best].mountPoint.size()))
            best = i;
    }
    return best;
}

int FindDrive(const QList<DriveEntry> &drives, const QString &text) {
    // Exact texts are tried over the whole list before any looser match may win.
    for (int i = 0; i < drives.size(); ++i) {
        if (drives[i].text == text)
            return i;
    }
    for (int i = 0; i < drives.size(); ++i) {
        if (drives[i].mountPoint == text ||
            text.startsWith(drives[i].mountPoint + QStringLiteral(" [")))
            return i;
    }
    return -1;
}

} // namespace tarvane
