#include "core/SettingsStore.h"

#include "core/FileBytes.h"
#include "core/SettingsFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QtDebug>
#include <chrono>
#include <functional>
#include <optional>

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

SettingsText LoadText(const QString &path) {
    const std::optional<QByteArray> bytes = ReadSettingsBytes(path);
    if (!bytes)
        qWarning("Settings: cannot read %s", qPrintable(path));
    return SettingsText::Parse(bytes.value_or(QByteArray()));
}

// Under the file's lock: re-reads the file, lets `change` edit it and, when it reports a
// change, writes the whole file to a temporary file and renames it over the old one.
void ChangeFile(const QString &path, const std::function<bool(SettingsText &)> &change) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qWarning("Settings: cannot make the folder of %s", qPrintable(path));
        return;
    }
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockTime);
    if (!lock.tryLock(kLockWaitMs)) {
        qWarning("Settings: cannot lock %s (error %d); the change is not saved", qPrintable(path),
                 int(lock.error()));
        return;
    }
    const std::optional<QByteArray> bytes = ReadSettingsBytes(path);
    if (!bytes) {
        // Rewriting from nothing would throw away every other setting.
        qWarning("Settings: cannot read %s; the change is not saved", qPrintable(path));
        return;
    }
    SettingsText text = SettingsText::Parse(*bytes);
    if (change(text) && !WriteFileAtomically(path, text.ToBytes()))
        qWarning("Settings: cannot replace %s; the change is not saved", qPrintable(path));
}

QString ConfigHome() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

SettingsStore::SettingsStore(QString filePath) : path_(std::move(filePath)) {}

QString SettingsStore::defaultFilePath() {
    const QString dir = qEnvironmentVariable("TARVANE_CONFIG_DIR");
    if (!dir.isEmpty())
        return dir + QStringLiteral("/settings.ini");
    return ConfigHome() + QStringLiteral("/Tarvane Web Editor/settings.ini");
}

QString SettingsStore::ReadSetting(const QString &section, const QString &key,
                                   const QString &defaultValue) const {
    return LoadText(path_).Value(section, key).value_or(defaultValue);
}

void SettingsStore::WriteSetting(const QString &section, const QString &key, const QString &value) {
    ChangeFile(path_, [&](SettingsText &text) {
        if (text.Value(section, key) == value)
            return false;
        text.Set(section, key, value);
        return true;
    });
}

SettingList SettingsStore::ReadSection(const QString &section) const {
    return LoadText(path_).Section(section);
}

void SettingsStore::DeleteSection(const QString &section) {
    ChangeFile(path_, [&](SettingsText &text) { return text.RemoveSection(section); });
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

void WriteSetting(const QString &section, const QString &key, const QString &value) {
    Settings().WriteSetting(section, key, value);
}

SettingList ReadSection(const QString &section) {
    return Settings().ReadSection(section);
}

void DeleteSection(const QString &section) {
    Settings().DeleteSection(section);
}

} // namespace tarvane
