/*
 * Builds file patterns and dialog filters from the stored extension lists. FileTypePattern and
 * BrowseFilter both rely on ExtensionPattern to turn "HTM|" into "*.HTM".
 */
#include "core/ExtensionLists.h"

#include <QStringList>

namespace tarvane {

QString ExtensionPattern(const QString &list) {
    QStringList patterns;
    for (const QString &extension : list.split(u'|', Qt::SkipEmptyParts))
        patterns.append(QStringLiteral("*.") + extension);
    return patterns.join(u';');
}

QString JoinExtensionLists(const QString &first, const QString &second) {
    // An empty first list gets no "|", so the result doesn't begin with an empty entry.
    if (first.isEmpty() || first.endsWith(u'|'))
        return first + second;
    return first + u'|' + second;
}

bool IsInternetDocument(const QString &extension, const QString &documents) {
    if (extension.isEmpty())
        return false;
    return documents.toUpper().contains(extension.toUpper());
}

QString FileTypeName(int index) {
    static const char *const names[FileTypeCount] = {"All Files", "All Internet Files",
                                                     "Internet Documents", "Internet Files"};
    // An index outside the table gives a null string instead of reading past it.
    return index >= 0 && index < FileTypeCount ? QString::fromLatin1(names[index]) : QString();
}

QString FileTypePattern(int index, const QString &documents, const QString &files) {
    switch (index) {
    case 1:
        // Documents "HTM" and files "GIF|" join to "HTM|GIF|" and give "*.HTM;*.GIF".
        return ExtensionPattern(JoinExtensionLists(documents, files));
    case 2:
        return ExtensionPattern(documents);
    case 3:
        return ExtensionPattern(files);
    // Index 0 lands here, as does any index out of range.
    default:
        return QStringLiteral("*.*");
    }
}

QString BrowseFilter(const QString &documents, const QString &files) {
    const QString documentPatterns = ExtensionPattern(documents);
    const QString filePatterns = ExtensionPattern(files);
    // Names and patterns alternate, parted by "|", while ";" parts the patterns within one entry.
    return QStringLiteral("Internet Documents|") + documentPatterns +
           QStringLiteral("|Internet Files|") + filePatterns +
           QStringLiteral("|All Internet Files|") + filePatterns + u';' + documentPatterns +
           QStringLiteral("|All Files|*.*");
}

} // namespace tarvane
