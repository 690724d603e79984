#pragma once
// The path of the file chosen in the side pane.

#include <QString>

namespace tarvane {

// The folder, "/" and the selected file name, every run of "/" made one: the root folder
// and "a.htm" give "/a.htm". With no file selected (name empty) it is the folder and "/".
QString PaneFilePath(const QString &directory, const QString &fileName);

} // namespace tarvane
