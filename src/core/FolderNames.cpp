/*
 * Makes the texts for creating a folder and tests the name; nothing here touches the disk.
 */
#include "core/FolderNames.h"

#include "core/FileReferences.h"
#include "core/TextHelpers.h"

namespace tarvane {

QString NewFolderPrompt(const QString &directory) {
    return QStringLiteral("Enter the new directory name.") + NewLine + NewLine +
           QStringLiteral("Current directory is:") + NewLine + u'[' + directory + u']';
}

QString NewFolderPath(const QString &directory, const QString &name) {
    // Joins without checking name; IsSingleFolderName is the separate test for that, and ".."
    // would pass through here unchanged.
    return CollapseSeparators(directory + u'/' + name);
}

bool IsSingleFolderName(const QString &name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(QChar(0)) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace tarvane
