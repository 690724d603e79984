/*
 * Joins folder and name with a slash; CollapseSeparators then merges doubled ones.
 */
#include "core/PanePaths.h"

#include "core/FileReferences.h"

namespace tarvane {

QString PaneFilePath(const QString &directory, const QString &fileName) {
    return CollapseSeparators(directory + u'/' + fileName);
}

} // namespace tarvane
