#include "core/FilePaths.h"

#include <QDir>

namespace tarvane {

namespace {

QString g_startFolder;

} // namespace

bool IsAbsoluteFilePath(const QString &path) {
    return path.startsWith(u'/');
}

QString AbsoluteFilePath(const QString &path, const QString &folder) {
    if (path.isEmpty())
        return QString();
    // QDir::cleanPath works on the text alone; it is never handed a path starting with ":".
    if (IsAbsoluteFilePath(path))
        return QDir::cleanPath(path);
    const QString base = IsAbsoluteFilePath(folder) ? folder : u'/' + folder;
    return QDir::cleanPath(base + u'/' + path);
}

QString StartFolder() {
    return g_startFolder.isEmpty() ? QDir::currentPath() : g_startFolder;
}

void RememberStartFolder(const QString &folder) {
    g_startFolder = folder;
}

QString UserFilePath(const QString &path) {
    return AbsoluteFilePath(path, StartFolder());
}

} // namespace tarvane
