/*
 * These tests pin how mounted volumes become the user's list of drives and how a path or a stored
 * text is matched back to an index in it. UserDrives filters, labels and sorts the volumes;
 * DriveOfPath and FindDrive then search such a list and answer -1 when nothing fits.
 */
#include "core/Drives.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

TEST(UserDrives, TheRootHomeAndRemovableMediaOnce) {
    const QList<MountedVolume> mounted = {
        {"/", ""},
        {"/proc", ""},
        {"/sys/fs/cgroup", ""},
        {"/home", "data"},
        {"/boot/efi", "ESP"},
        {"/run/media/ann/STICK", "STICK"},
        {"/media/ann/CD ROM", "CD ROM"},
        {"/mnt", ""},
        {"/mnt/backup", "backup"},
        {"/snap/core/1", ""},
        {"/mediafiles", ""},
        {"/", ""}, // mounted twice (bind mounts)
    };
    // The result is sorted by mount point, not kept in mount order, and an unlabelled volume gets
    // no brackets. "/mediafiles" drops out because it only shares its first letters with
    // "/media/".
    const QList<DriveEntry> expected = {
        {"/", "/"},
        {"/home", "/home [data]"},
        {"/media/ann/CD ROM", "/media/ann/CD ROM [CD ROM]"},
        {"/mnt", "/mnt"},
        {"/mnt/backup", "/mnt/backup [backup]"},
        {"/run/media/ann/STICK", "/run/media/ann/STICK [STICK]"},
    };
    EXPECT_EQ(UserDrives(mounted, "/home"), expected);
    // A home folder on the root file system adds nothing.
    EXPECT_EQ(UserDrives({{"/", ""}, {"/home", "data"}}, "/"), (QList<DriveEntry>{{"/", "/"}}));
}

TEST(UserDrives, TheDriveOfAPathIsItsLongestMountPoint) {
    // The shorter "/media/ann/ST" comes after "/media/ann/STICK", so taking the last plain text
    // prefix would give 2 for "/media/ann/STICK/site" instead of 1.
    const QList<DriveEntry> drives = {
        {"/", "/"}, {"/media/ann/STICK", "/media/ann/STICK"}, {"/media/ann/ST", "/media/ann/ST"}};
    struct Case {
        QString path;
        int drive;
    };
    const Case cases[] = {
        {"/", 0},
        {"/home/ann", 0},
        {"/media/ann/STICK", 1},
        {"/media/ann/STICK/site", 1},
        {"/media/ann/STICKY", 0}, // a name that only begins like the mount point
        {"/media/ann/ST/x", 2},
        {"relative", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DriveOfPath(drives, c.path), c.drive) << c.path.toStdString();
    EXPECT_EQ(DriveOfPath({}, "/home"), -1);
}

TEST(UserDrives, AStoredDriveIsFoundByTextOrMountPoint) {
    const QList<DriveEntry> drives = {{"/", "/"}, {"/media/s", "/media/s [NEW]"}};
    EXPECT_EQ(FindDrive(drives, "/"), 0);
    EXPECT_EQ(FindDrive(drives, "/media/s [NEW]"), 1);
    EXPECT_EQ(FindDrive(drives, "/media/s [OLD]"), 1); // relabelled
    EXPECT_EQ(FindDrive(drives, "/media/s"), 1);
    EXPECT_EQ(FindDrive(drives, "/media/t"), -1);
    EXPECT_EQ(FindDrive(drives, "c: [WIN98]"), -1);
}

} // namespace
} // namespace tarvane
