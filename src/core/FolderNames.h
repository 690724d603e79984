#pragma once
// New Folder: the question it asks and the path it makes of the answer.

#include <QString>

namespace tarvane {

// The input box's prompt, naming the folder the new one goes in.
QString NewFolderPrompt(const QString &directory);

// directory + "/" + name with every run of "/" made one, so that the root folder gives
// "/Pages", not "//Pages".
QString NewFolderPath(const QString &directory, const QString &name);

// Whether name names one folder inside the directory: not empty, no "/" (which would
// reach into other folders), not "." or "..", no NUL.
bool IsSingleFolderName(const QString &name);

} // namespace tarvane
