#pragma once

#include <QStringList>

namespace tarvane {

// The files named on the command line (arguments after the program's name), made absolute
// against the folder the editor was started in (AbsoluteFilePath: ":page.html" is a file
// there, never a resource). Arguments starting with "-" are options and skipped, except
// after "--".
QStringList CommandLineFilePaths(const QStringList &arguments, const QString &startFolder);

} // namespace tarvane
