#pragma once
// Local files as the user's options see them: the two extension lists, references to
// files written into pages, and the Browse dialog every wizard and the project manager
// pick a file with. Settings are read afresh at every call.

#include <QString>

namespace tarvane {

struct FileReferenceOptions;

// "Options"/"Documents" and "Options"/"Files", or their defaults.
QString DocumentExtensions();
QString FileExtensions();

// "Options"/"Strip Path" (default on), "Sub\/" (on) and "Short Names" (off).
FileReferenceOptions FileReferenceSettings();

// Whether a file of this extension (no dot, as GetExtension gives it) opens as text.
bool IsInternetDocument(const QString &extension);

// The reference the options make of a local file, "" when it is not an existing file.
QString MakeFileReference(const QString &path);

// The image tag of a local file in the user's tag case ("" for an unreadable GIF).
QString ImageTagForFile(const QString &path);

// The kinds of file BrowseForFile shows first.
enum BrowseKind { BrowseDocuments = 1, BrowseFiles = 2, BrowseAllInternet = 3, BrowseAll = 4 };

// The open dialog "Browse" with the four filters of the extension lists, kind's shown
// first; the chosen file's full path, or "" when the user cancelled.
QString BrowseForFile(int kind);

} // namespace tarvane
