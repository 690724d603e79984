#pragma once

#include <QStringList>

namespace tarvane {

// The start's first step with files: notes the current folder as the one the editor was
// started in (RememberStartFolder), makes the files named in arguments (after the
// program's name) absolute against it, and only then makes the home folder current.
// The files, absolute.
QStringList EnterHomeFolder(const QStringList &arguments);

// The editor's start: prepares the shared state, shows the main frame and the first window.
int Main(int argc, char **argv);

} // namespace tarvane
