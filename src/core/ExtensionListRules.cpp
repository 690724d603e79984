/*
 * Converts extension lists between their stored form and entries, and edits them in place.
 * AddExtensionToList sorts the whole list again after appending, so indexes taken earlier may no
 * longer fit.
 */
#include "core/ExtensionListRules.h"

#include <algorithm>

namespace tarvane {

QStringList SplitExtensionList(const QString &stored) {
    QStringList entries = stored.split(u'|');
    // split gives at least one part even for an empty string, so there is always one to remove.
    entries.removeLast(); // the text after the last "|" (all of it when there is none)
    return entries;
}

QString JoinExtensionList(const QStringList &entries) {
    QString stored;
    for (const QString &entry : entries)
        stored += entry + u'|';
    return stored;
}

QStringList SortedExtensions(QStringList entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        // Entries differing only in case fall back to an exact comparison, which makes their order
        // independent of the input.
        return folded != 0 ? folded < 0 : a < b;
    });
    return entries;
}

bool AddExtensionToList(QStringList &entries, const QString &typed) {
    if (typed.isEmpty())
        return false;
    const QString upper = typed.toUpper();
    if (entries.contains(upper))
        return false;
    entries.append(upper);
    entries = SortedExtensions(std::move(entries));
    return true;
}

bool RemoveExtensionFromList(QStringList &entries, qsizetype index) {
    if (index < 0 || index >= entries.size())
        return false;
    entries.removeAt(index);
    return true;
}

} // namespace tarvane
