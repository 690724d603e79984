#include "core/SettingsStore.h"

#include "core/FileBytes.h"
#include "core/SettingsFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QtDebug>
#include <chrono>

namespace tarvane {

using settings_format::SettingsText;

namespace {

// A write holds the lock for milliseconds; a lock older than this was left by a crash.
constexpr auto kStaleLockTime = std::chrono::seconds(10);
constexpr int kLockWaitMs = 5000;

// The file's bytes, "" when it does not exist, nullopt when it exists but cannot be read
// (no permission, a folder in its place).
std::optional<QByteArray> ReadSettingsBytes(const QString &path) {
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return QByteArray();
    return ReadFileBytes(path);
}

QString ConfigHome() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

struct SettingsStore::Snapshot {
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
    if (text_.Value(section, key) == value)
        return;
    text_.Set(section, key, value);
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
        return dir + QStringLiteral("/settings.ini");
    return ConfigHome() + QStringLiteral("/Tarvane Web Editor/settings.ini");
}

std::shared_ptr<const SettingsStore::Snapshot> SettingsStore::Load() const {
    const std::optional<QByteArray> bytes = ReadSettingsBytes(path_);
    if (!bytes)
        return nullptr;
    auto file = std::make_shared<Snapshot>();
    file->text = SettingsText::Parse(*bytes);
    return file;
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
    const std::shared_ptr<const Snapshot> file = Load();
    if (!file) {
        // Rewriting from nothing would throw away every other setting.
        qWarning("Settings: cannot read %s; the change is not saved", qPrintable(path_));
        return false;
    }
    SettingsText text = file->text;
    SettingsEdit edit(text);
    change(edit);
    if (!edit.changed())
        return true;
    if (!WriteFileAtomically(path_, text.ToBytes())) {
        qWarning("Settings: cannot replace %s; the change is not saved", qPrintable(path_));
        return false;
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
