/*
 * Filters the arguments down to file paths, keeping their order and any repeats.
 */
#include "core/CommandLine.h"

#include "core/FilePaths.h"

namespace tarvane {

QStringList CommandLineFilePaths(const QStringList &arguments, const QString &startFolder) {
    QStringList paths;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            // Only the first "--" is dropped; after it, another "--" or "-x" is taken as a file
            // name.
            optionsEnded = true;
            continue;
        }
        if (argument.isEmpty() || (!optionsEnded && argument.startsWith(QLatin1Char('-'))))
            continue;
        paths << AbsoluteFilePath(argument, startFolder);
    }
    return paths;
}

} // namespace tarvane
