#pragma once
// Files that run when they are opened. The side pane's "&Open" hands a file to the
// desktop's application for its type; for these types that application executes the file
// (a Java runtime, Wine, a shell, the launcher of an AppImage or a .desktop entry), so the
// editor never hands them on.

#include <QString>
#include <QStringList>

namespace tarvane {

// Why opening a file would run it.
enum class RunRisk {
    None,
    RunnableType, // a program, script, installer, archive of a program or launcher
    ExecuteBit,   // any file marked executable, whatever its type
};

// Whether the name's extension (any case) is that of a type that runs when opened: Java
// archives and launch files, Windows programs, installers and scripts (.exe .msi .com .bat
// .cmd .scr .pif and the like), AppImages, desktop launchers and shell scripts.
bool HasRunnableExtension(const QString &fileName);

// Whether a content type, given with the types it derives from, runs when opened.
bool IsRunnableType(const QStringList &typeAndAncestors);

// What opening the file at path would do: a folder, or anything missing, gives None. The
// type is judged by the name and, separately, by the content, so a renamed program is
// still one.
RunRisk OpeningRunsFile(const QString &path);

} // namespace tarvane
