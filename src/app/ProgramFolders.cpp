/*
 * Works out where the program's files and the user's data live, and prepares the user's side once
 * for a new version. Environment and installation are looked up afresh on each call, with fixed
 * fallbacks when nothing is found.
 */
#include "app/ProgramFolders.h"

#include "core/AppInfo.h"
#include "core/FilePaths.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef TARVANE_DATA_DIR
#define TARVANE_DATA_DIR "/usr/local/share/tarvane-web-editor"
#endif

namespace tarvane {

QString UserDataFolder() {
    const QString configDir = qEnvironmentVariable("TARVANE_CONFIG_DIR");
    if (!configDir.isEmpty())
        return UserFilePath(configDir) + QStringLiteral("/data");
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QLatin1Char('/') + AppTitle;
}

QString ProgramFile(const QString &relativePath) {
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + relativePath;
    if (QFileInfo::exists(beside))
        return beside;
    const QString underPrefix = QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../share/tarvane-web-editor/") + relativePath;
    // The canonical path removes the ".." step; it would be empty for a missing file, hence the
    // check first.
    if (QFileInfo::exists(underPrefix))
        return QFileInfo(underPrefix).canonicalFilePath();
    // Returned without a check, so the file may not exist.
    return QStringLiteral(TARVANE_DATA_DIR) + QLatin1Char('/') + relativePath;
}

void FirstRunOfVersion() {
    // Once 0.8 or higher is stored, a deleted "Projects" folder is not made again here.
    if (ReadSetting(setting::Version) >= 0.8)
        return;
    // The version's own text, as the About box shows it.
    WriteSetting(setting::Version.section(), setting::Version.key(), AppVersion);
    QDir().mkpath(UserDataFolder() + QStringLiteral("/Projects")); // a failure is not reported
}

} // namespace tarvane
