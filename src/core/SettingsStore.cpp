#include "core/SettingsStore.h"

#include "core/FileBytes.h"
#include "core/FilePaths.h"
#include "core/SettingsFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QtDebug>
#include <cerrno>
#include <chrono>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <time.h>

namespace tarvane {

using settings_format::SettingsText;

namespace {

// A write holds the lock for milliseconds; a lock older than this was left by a crash.
constexpr auto kStaleLockTime = std::chrono::seconds(10);
constexpr int kLockWaitMs = 5000;

// File systems stamp a change with a coarse clock (a few milliseconds, two seconds on some),
// so a file changed again right after it was read may keep its times. A file whose last
// change lies further back than this when it is read will show any later change.
constexpr qint64 kSettleNs = qint64(3) * 1000 * 1000 * 1000;
// Linux's own disk and memory file systems stamp with the kernel's tick (10 ms at most):
// there a file has settled after a tenth of a second. Until it has, every read of a
// setting reads the whole file again, which for a large file made start-up take seconds.
constexpr qint64 kFineSettleNs = qint64(100) * 1000 * 1000;

qint64 SettleNsOf(const QString &path) {
    struct statfs info {};
    if (::statfs(QFile::encodeName(path).constData(), &info) != 0)
        return kSettleNs;
    switch (static_cast<unsigned long>(info.f_type)) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
        return kFineSettleNs;
    default: // FAT's two seconds, network and user-space file systems
        return kSettleNs;
    }
}

// What tells one version of the file from another without reading it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0; // moves on with every write, rename or permission change

    bool operator==(const FileStamp &) const = default;
};

qint64 Nanoseconds(const timespec &time) {
    return qint64(time.tv_sec) * 1000 * 1000 * 1000 + time.tv_nsec;
}

qint64 NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

enum class FileState { Missing, Unreadable, Regular };

FileState StatFile(const QString &path, FileStamp &stamp) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        // A link to nowhere is not taken for a missing file: writing would make its target.
        const bool missing =
            (errno == ENOENT || errno == ENOTDIR) && (::lstat(name.constData(), &info) != 0);
        return missing ? FileState::Missing : FileState::Unreadable;
    }
    if (!S_ISREG(info.st_mode))
        return FileState::Unreadable;
    stamp = {info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim),
             Nanoseconds(info.st_ctim)};
    return FileState::Regular;
}

QString ConfigHome() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (IsAbsoluteFilePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

// One parse of the file and what it was parsed from.
struct SettingsStore::Snapshot {
    FileStamp stamp;
    // The file's last change was settled when it was read (see kSettleNs): while the stamp
    // stays the same, so do the bytes. Otherwise the bytes are read and compared again.
    bool settled = false;
    QByteArray bytes;
    SettingsText text;
};

// ---- SettingsEdit -----------------------------------------------------------------------

std::optional<QString> SettingsEdit::FindSetting(const QString &section, const QString &key) const {
    return text_.Value(section, key);
}

SettingList SettingsEdit::ReadSection(const QString &section) const {
    return text_.Section(section);
}

void SettingsEdit::WriteSetting(const QString &section, const QString &key, const QString &value) {
    if (text_.Set(section, key, value))
        changed_ = true;
}

void SettingsEdit::DeleteSection(const QString &section) {
    if (text_.RemoveSection(section))
        changed_ = true;
}

// ---- SettingsStore ----------------------------------------------------------------------

SettingsStore::SettingsStore(QString filePath) : path_(std::move(filePath)) {}

QString SettingsStore::defaultFilePath() {
    const QString dir = qEnvironmentVariable("TARVANE_CONFIG_DIR");
    if (!dir.isEmpty())
        return UserFilePath(dir) + QStringLiteral("/settings.ini");
    return ConfigHome() + QStringLiteral("/Tarvane Web Editor/settings.ini");
}

std::shared_ptr<const SettingsStore::Snapshot> SettingsStore::Load() const {
    static const auto kEmpty = std::make_shared<const Snapshot>();
    const qint64 now = NowNs(); // before looking, so that the file cannot be newer
    FileStamp stamp;
    switch (StatFile(path_, stamp)) {
    case FileState::Missing:
        cache_.reset();
        return kEmpty;
    case FileState::Unreadable:
        cache_.reset();
        return nullptr;
    case FileState::Regular:
        break;
    }
    if (cache_ && cache_->settled && cache_->stamp == stamp)
        return cache_;

    // Read after the stamp was taken: the bytes are at least as new as the stamp, and a
    // change after it moves the stamp on. Most often they are the bytes last read (a
    // read again while the file settles): compared as they come, they need no copy.
    const bool settled = now - stamp.changedNs > SettleNsOf(path_);
    if (cache_ && FileHoldsBytes(path_, cache_->bytes)) {
        auto same = std::make_shared<Snapshot>(*cache_);
        same->stamp = stamp;
        same->settled = settled;
        cache_ = std::move(same);
        return cache_;
    }
    std::optional<QByteArray> bytes = ReadFileBytes(path_);
    if (!bytes) {
        cache_.reset();
        return nullptr;
    }
    auto fresh = std::make_shared<Snapshot>();
    fresh->stamp = stamp;
    fresh->settled = settled;
    fresh->bytes = std::move(*bytes);
    fresh->text = SettingsText::Parse(fresh->bytes);
    cache_ = std::move(fresh);
    return cache_;
}

std::optional<QString> SettingsStore::FindSetting(const QString &section,
                                                  const QString &key) const {
    const std::shared_ptr<const Snapshot> file = Load();
    if (!file) {
        qWarning("Settings: cannot read %s", qPrintable(path_));
        return std::nullopt;
    }
    return file->text.Value(section, key);
}

SettingList SettingsStore::ReadSection(const QString &section) const {
    const std::shared_ptr<const Snapshot> file = Load();
    if (!file) {
        qWarning("Settings: cannot read %s", qPrintable(path_));
        return {};
    }
    return file->text.Section(section);
}

// Under the file's lock: reads the file afresh, lets `change` edit it and, when something
// changed, replaces the file as a whole (the old one stays until the new one is complete).
bool SettingsStore::Change(const SettingsChange &change) {
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        qWarning("Settings: cannot make the folder of %s", qPrintable(path_));
        return false;
    }
    QLockFile lock(path_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockTime);
    if (!lock.tryLock(kLockWaitMs)) {
        qWarning("Settings: cannot lock %s (error %d); the change is not saved", qPrintable(path_),
                 int(lock.error()));
        return false;
    }
    std::shared_ptr<const Snapshot> file = Load();
    if (!file) {
        // Rewriting from nothing would throw away every other setting.
        qWarning("Settings: cannot read %s; the change is not saved", qPrintable(path_));
        return false;
    }
    // When nothing but the cache holds the file's text, the change is made to it where it
    // lies: a copy of a large file's lines costs more than the change and its write.
    std::shared_ptr<Snapshot> owned;
    SettingsText text;
    if (file == cache_ && file.use_count() == 2) {
        owned = std::const_pointer_cast<Snapshot>(file);
        file.reset();
        cache_.reset();
        text = std::move(owned->text);
    } else {
        text = file->text;
    }
    SettingsEdit edit(text);
    change(edit);
    if (!edit.changed()) {
        if (owned) { // the text as it was goes back
            owned->text = std::move(text);
            cache_ = std::move(owned);
        }
        return true;
    }
    QByteArray bytes = text.ToBytes();
    if (!WriteFileAtomically(path_, bytes)) {
        qWarning("Settings: cannot replace %s; the change is not saved", qPrintable(path_));
        return false;
    }
    // Still under the lock, so the file on disk is the one just written.
    auto written = std::make_shared<Snapshot>();
    if (StatFile(path_, written->stamp) == FileState::Regular) {
        written->bytes = std::move(bytes);
        written->text = std::move(text);
        cache_ = std::move(written);
    } else {
        cache_.reset();
    }
    return true;
}

bool SettingsStore::WriteSetting(const QString &section, const QString &key, const QString &value) {
    return Change([&](SettingsEdit &edit) { edit.WriteSetting(section, key, value); });
}

bool SettingsStore::DeleteSection(const QString &section) {
    return Change([&](SettingsEdit &edit) { edit.DeleteSection(section); });
}

SettingsStore &Settings() {
    static SettingsStore store(SettingsStore::defaultFilePath());
    return store;
}

// Keeps the one object, so references taken earlier follow the new file.
void SetSettingsFile(const QString &filePath) {
    Settings() = SettingsStore(filePath);
}

QString ReadSetting(const QString &section, const QString &key, const QString &defaultValue) {
    return Settings().ReadSetting(section, key, defaultValue);
}

bool WriteSetting(const QString &section, const QString &key, const QString &value) {
    return Settings().WriteSetting(section, key, value);
}

SettingList ReadSection(const QString &section) {
    return Settings().ReadSection(section);
}

bool DeleteSection(const QString &section) {
    return Settings().DeleteSection(section);
}

bool ChangeSettings(const SettingsChange &change) {
    return Settings().Change(change);
}

} // namespace tarvane
