#include "core/RunnableFiles.h"

#include "core/FilePaths.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

namespace tarvane {

namespace {

// Extensions whose usual handler executes the file, in lower case.
const char *const kRunnableExtensions[] = {
    // Java
    "jar", "jnlp",
    // Windows programs, installers, scripts and shortcuts (run by Wine where it is installed)
    "exe", "com", "scr", "pif", "cpl", "msi", "msp", "bat", "cmd", "vbs", "vbe", "wsf", "wsh",
    "hta", "lnk",
    // Linux programs, launchers and scripts
    "appimage", "desktop", "sh", "bash", "csh", "ksh", "zsh", "run"};

// Content types whose usual handler executes the file; a type deriving from one counts too.
const char *const kRunnableTypes[] = {
    "application/x-executable",
    "application/x-pie-executable",
    "application/x-sharedlib",
    "application/x-desktop",
    "application/x-shellscript",
    "application/vnd.appimage",
    "application/x-iso9660-appimage",
    "application/x-java-archive",
    "application/java-archive",
    "application/x-java-jnlp-file",
    "application/x-ms-dos-executable",
    "application/x-msdownload",
    "application/x-msdos-program",
    "application/x-ms-ne-executable",
    "application/vnd.microsoft.portable-executable",
    "application/x-msi",
    "application/x-ms-installer",
    "application/x-bat",
    "application/x-ms-shortcut",
};

} // namespace

bool HasRunnableExtension(const QString &fileName) {
    const QString name = fileName.sliced(fileName.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    const QString extension = name.sliced(dot + 1).toLower();
    for (const char *runnable : kRunnableExtensions) {
        if (extension == QLatin1String(runnable))
            return true;
    }
    return false;
}

bool IsRunnableType(const QStringList &typeAndAncestors) {
    for (const QString &type : typeAndAncestors) {
        for (const char *runnable : kRunnableTypes) {
            if (type == QLatin1String(runnable))
                return true;
        }
    }
    return false;
}

RunRisk OpeningRunsFile(const QString &path) {
    if (!IsAbsoluteFilePath(path))
        return RunRisk::None;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return RunRisk::None;
    constexpr QFile::Permissions kAnyExecute =
        QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    if (info.permissions() & kAnyExecute)
        return RunRisk::ExecuteBit;
    // A link is judged by its own name and by the name of the file it leads to.
    const QMimeDatabase types;
    auto runnable = [](const QMimeType &type) {
        return IsRunnableType(QStringList{type.name()} + type.aliases() + type.allAncestors());
    };
    for (const QString &name : {info.fileName(), QFileInfo(info.canonicalFilePath()).fileName()}) {
        if (HasRunnableExtension(name) ||
            runnable(types.mimeTypeForFile(name, QMimeDatabase::MatchExtension)))
            return RunRisk::RunnableType;
    }
    if (runnable(types.mimeTypeForFile(info, QMimeDatabase::MatchContent)))
        return RunRisk::RunnableType;
    return RunRisk::None;
}

} // namespace tarvane
