#pragma once
// The four most recently used files, kept in "Recent Files"/"RecentFile1".."RecentFile4"
// and shown in the File menu of the main frame and of every document window (the entries
// "mnuFileArray1".."mnuFileArray4" after the separator "mnuFileArray0").

#include <QString>

namespace tarvane {

struct BuiltMenus;

// Puts path at the top of the list.
void AddToRecentFiles(const QString &path);
// Shows the list in every File menu.
void RefreshRecentFilesMenus();
// Hides the entries of menus just built until the list fills them.
void HideRecentFileEntries(const BuiltMenus &menus);
// The menu caption of a path: "&" doubled so that it shows as itself, control characters
// (a tab, a line break) as their pictures (PathOnOneLine). The entry keeps the exact path.
QString RecentFileCaption(const QString &path);

} // namespace tarvane
