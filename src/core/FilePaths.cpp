/*
 * Joins and cleans paths as text, without looking at the disk, so links stay unresolved and a
 * missing file is no error. The one shared state is g_startFolder, which UserFilePath reads
 * through StartFolder on each call.
 */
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
    // An empty folder gives "/" as the base, so "a.htm" comes out as "/a.htm" and the result is
    // absolute even then.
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

QString PathOnOneLine(const QString &path) {
    QString line = path;
    for (QChar &c : line) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
    }
    return line;
}

} // namespace tarvane
