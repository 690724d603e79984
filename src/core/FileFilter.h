#pragma once
// Filter strings of the file dialogs: "Description|*.htm;*.html|All Files|*.*".

#include <QString>
#include <QStringList>

namespace tarvane {

struct FilterEntry {
    QString description;
    QStringList patterns; // "*.htm", "*.html"

    friend bool operator==(const FilterEntry &, const FilterEntry &) = default;
};

QList<FilterEntry> ParseFilter(const QString &filter);
// Qt's form: "Description (*.htm *.html);;All Files (*.*)". "*.*" stays "*.*" in the
// description but matches every file.
QStringList QtFilters(const QString &filter);

} // namespace tarvane
