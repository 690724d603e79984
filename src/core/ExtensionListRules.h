#pragma once
// The extension lists of the preferences ("Options"/"Documents" and "Files"): upper-case
// extensions, each followed by "|" in the store ("HTM|HTML|"), shown in sorted lists.

#include <QString>
#include <QStringList>

namespace tarvane {

// The entries of a stored list: each ends at its "|"; text after the last "|" is ignored
// ("HTM|HTML|X" gives HTM and HTML). An empty entry ("||") is kept.
QStringList SplitExtensionList(const QString &stored);
// Every entry followed by "|"; no entries give "".
QString JoinExtensionList(const QStringList &entries);
// The entries in the order the sorted lists show them.
QStringList SortedExtensions(QStringList entries);

// Adds what the user typed, upper-cased, unless it is empty or already listed exactly
// (after upper-casing). It is taken as typed otherwise: ".htm" adds ".HTM", and blanks or a
// "|" stay. True when it was added; the list stays sorted.
bool AddExtensionToList(QStringList &entries, const QString &typed);
// Removes the entry at index; false when there is none there.
bool RemoveExtensionFromList(QStringList &entries, qsizetype index);

} // namespace tarvane
