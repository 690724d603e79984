#include "core/FileFilter.h"

#include <QRegularExpression>

namespace tarvane {

namespace {

QStringList SplitPatterns(const QString &list) {
    QStringList patterns;
    for (const QString &part : list.split(u';')) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            patterns.append(pattern);
    }
    return patterns;
}

// "HTML Files (*.htm;*.html)" loses its own list of patterns, which is written anew.
QString WithoutTrailingPatterns(const QString &description) {
    static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*[*?][^()]*\\)\\s*$"));
    const QString bare = QString(description).remove(trailing);
    return bare.isEmpty() ? description : bare;
}

} // namespace

// Pairs of description and pattern list; a trailing "|" and a last description without
// its pattern list are ignored.
QList<FilterEntry> ParseFilter(const QString &filter) {
    const QStringList items = filter.split(u'|');
    QList<FilterEntry> entries;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2)
        entries.append({items[i].trimmed(), SplitPatterns(items[i + 1])});
    return entries;
}

QStringList QtFilters(const QString &filter) {
    QStringList filters;
    for (const FilterEntry &entry : ParseFilter(filter)) {
        const QStringList patterns =
            entry.patterns.isEmpty() ? QStringList{QStringLiteral("*")} : entry.patterns;
        filters.append(WithoutTrailingPatterns(entry.description) + QStringLiteral(" (") +
                       patterns.join(u' ') + u')');
    }
    return filters;
}

} // namespace tarvane
