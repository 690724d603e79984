#pragma once
// The side pane's file commands on a path: hand it to the desktop, make a folder, delete
// a file. Each tells the user of its failures itself.

#include <QString>

namespace tarvane {

// Opens path with the desktop's application for its type (a folder in the file manager);
// when none is associated, says so ("Couldn't open file."). Other failures are silent.
void ShellOpenFile(const QString &path);

// Asks for a name and makes that folder in directory. True when a folder was made.
bool CreateFolderPrompt(const QString &directory);

enum class DeleteOutcome { NotFound, Declined, Deleted, Failed };
// Asks before deleting the file at path for good (a link goes, never what it points to;
// a folder is never deleted). The file list is to be reread unless it Failed.
DeleteOutcome DeleteFileAsked(const QString &path);

} // namespace tarvane
