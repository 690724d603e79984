#pragma once
// The two extension lists of the settings ("Options"/"Documents" and "Options"/"Files") and
// what is made of them: the patterns of the file lists and dialogs, and the test whether a
// file is an internet document. A list is a run of extensions without their dots, each
// followed by "|": "HTM|HTML|".

#include <QString>

namespace tarvane {

// "ASP|HTM|" gives "*.ASP;*.HTM". Empty entries are skipped and a last entry without its
// "|" still counts, so an empty list gives "" (which matches no file).
QString ExtensionPattern(const QString &list);

// The second list after the first, with a "|" between them when the first lacks its last.
QString JoinExtensionLists(const QString &first, const QString &second);

// Whether the extension (as GetExtension gives it: no dot) occurs anywhere in the list,
// without regard to case. A substring test: "ht" and "ml" count under the default list.
// An empty extension never counts.
bool IsInternetDocument(const QString &extension, const QString &documents);

// The four types of the side pane's file type list, in its (sorted) order, and the
// pattern each gives the file list: "*.*", documents and files, documents, files.
inline constexpr int FileTypeCount = 4;
QString FileTypeName(int index);
QString FileTypePattern(int index, const QString &documents, const QString &files);

// The filter of the Browse dialog: "Internet Documents", "Internet Files",
// "All Internet Files" and "All Files", in that order.
QString BrowseFilter(const QString &documents, const QString &files);

} // namespace tarvane
