#pragma once
// Paths the user names (on the command line, in a file dialog, in the side pane, by a drop,
// in the recent files) are file paths and nothing else. Qt reads a path that begins with
// ":" as one of the program's own resources, and resolves a relative path against the
// current folder, which start-up moves to the home folder: so every such path is made
// absolute against the folder the editor was started in before it reaches QFile, QFileInfo
// or QDir. An absolute path begins with "/" and can never be taken for a resource.

#include <QString>

namespace tarvane {

// Whether path is an absolute file path (begins with "/").
bool IsAbsoluteFilePath(const QString &path);

// path made absolute against folder (itself absolute) and cleaned of "." and ".." steps
// and doubled "/"; a path that is already absolute is only cleaned. Every letter of a name
// counts as a letter: ":page.html", "~x" and "a\\b" are names in folder. "" stays "".
QString AbsoluteFilePath(const QString &path, const QString &folder);

// The folder the editor was started in, noted by RememberStartFolder before anything moves
// the current folder; until then the current folder.
QString StartFolder();
void RememberStartFolder(const QString &folder);

// AbsoluteFilePath against StartFolder(): what every path the user names goes through.
QString UserFilePath(const QString &path);

// A path as one line of a menu: each control character (a tab, which would start a menu
// item's shortcut column, a line break) shown as its picture from the Control Pictures
// block (U+2409 for a tab, U+240A for a line feed, U+2421 for DEL). Everything else stays.
QString PathOnOneLine(const QString &path);

} // namespace tarvane
