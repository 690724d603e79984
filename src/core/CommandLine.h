#pragma once

#include <QStringList>

namespace tarvane {

// The files named on the command line (arguments after the program's name), made absolute
// against the folder the editor was started in. Arguments starting with "-" are options
// and skipped, except after "--".
QStringList CommandLineFilePaths(const QStringList &arguments, const QString &startFolder);

} // namespace tarvane
