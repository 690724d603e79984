#pragma once
// Where the editor finds its own files and keeps the user's.

#include <QString>

namespace tarvane {

// The user's own data folder (the "Projects" folder lives there):
// $TARVANE_CONFIG_DIR/data when that variable is set, else the XDG data folder of the
// application ("~/.local/share/Tarvane Web Editor").
QString UserDataFolder();

// A read-only file of the program (help, pictures), by its path below the data folder:
// found next to the executable first, then in the installed data folder.
QString ProgramFile(const QString &relativePath);

// The first run of this version writes "Version"/"Version" and makes the "Projects" folder.
void FirstRunOfVersion();

} // namespace tarvane
