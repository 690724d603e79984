#pragma once
// The four most recently used files, kept in "Recent Files"/"RecentFile1".."RecentFile4"
// and shown in the File menu of the main frame and of every document window.

#include <QString>

class QMenu;

namespace tarvane {

// Puts path at the top of the list.
void AddToRecentFiles(const QString &path);
// Shows the list in every File menu.
void RefreshRecentFilesMenus();

} // namespace tarvane
