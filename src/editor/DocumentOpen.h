#pragma once
// Opening documents: the Open dialog, reading a file into a window, the recent-file entries.
// Every path given here is a file path: a relative one (even one starting with ":") is made
// absolute against the folder the editor started in (UserFilePath), and the window's
// caption is that absolute path.

#include <QString>
#include <QStringList>

namespace tarvane {

class DocumentWindow;

// Asks for a file and opens it.
void OpenWithDialog();
// Opens the file at path in a document window; the window that received the text, or null.
DocumentWindow *LoadDocument(const QString &path);
// Files of at least threshold bytes are read beside the event loop and their text made in
// pieces of about piece bytes as it goes in. 8 MB and 2 MB unless set.
void SetLargeFileReading(qsizetype threshold, qsizetype piece);
// Opens a file chosen in the side pane or a project: lists it in the recent files first
// (so that a file that fails to load is listed too), then loads it. The window that
// received it, or null (loading failed, or the user declined a second copy, which leaves
// every window as it was).
DocumentWindow *OpenFileForEditing(const QString &path);

enum class RecentMenuOwner { MainFrame, DocumentWindow };
// A click on a recent-file entry of the main frame's or a document window's File menu.
void OpenRecentFile(const QString &path, RecentMenuOwner owner);

// An empty document window for a file that does not exist yet: captioned path, saved
// there (as UTF-8 with LF line ends) by the first Save.
DocumentWindow *NewDocumentNamed(const QString &path);
// Opens each file as the Open command does (listed in the recent files, then loaded); a
// name with nothing at it opens as a new document of that name (NewDocumentNamed). The
// number of windows that opened.
int OpenCommandLineFiles(const QStringList &paths);

} // namespace tarvane
