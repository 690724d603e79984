#include "explorer/FileCommands.h"

#include "core/FileReferences.h"
#include "core/FolderNames.h"
#include "core/RunnableFiles.h"
#include "core/TextHelpers.h"
#include "explorer/FileAssociations.h"
#include "platform/MessageService.h"
#include "platform/ProgramStarter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarvane {

namespace {

// "Deleteing" is the title's own spelling.
const QString kDeleteTitle = QStringLiteral("Error Deleteing File.");

QString FileInBrackets(const QString &path) {
    return QStringLiteral("The File [ ") + path + QStringLiteral(" ]") + NewLine;
}

// "Couldn't open file." with its cause.
void ShowCouldNotOpen(const QString &path, const QString &cause) {
    Messages().MsgBox(QStringLiteral("Could not open the file [") + path + u']' + NewLine +
                          NewLine + QStringLiteral("Probable cause: ") + cause,
                      MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Couldn't open file."));
}

} // namespace

void ShellOpenFile(const QString &path) {
    // The desktop's application for these would run the file: it is never handed on.
    switch (OpeningRunsFile(path)) {
    case RunRisk::RunnableType:
        ShowCouldNotOpen(path, QStringLiteral("The file is a program, an installer, a script or "
                                              "a launcher, which would run if it were opened."));
        return;
    case RunRisk::ExecuteBit:
        ShowCouldNotOpen(path, QStringLiteral("The file is marked as executable, so it would run "
                                              "if it were opened."));
        return;
    case RunRisk::None:
        break;
    }
    if (!Associations().HasApplicationFor(path)) {
        // "extention" is the message's own spelling.
        ShowCouldNotOpen(path, QStringLiteral("No application is associated with the file "
                                              "extention .") +
                                   GetExtension(path).toUpper());
        return;
    }
    // The desktop could not be asked at all: nothing that opens files (xdg-open) is there.
    // What the application itself makes of the file passes without a word.
    if (!Programs().OpenWithDefaultApplication(path))
        ShowCouldNotOpen(path, QStringLiteral("No program that opens files with the desktop's "
                                              "application (xdg-open) is installed."));
}

bool CreateFolderPrompt(const QString &directory) {
    const std::optional<QString> answer = Messages().InputBox(
        NewFolderPrompt(directory), QStringLiteral("Create Directory."), QString());
    if (!answer || answer->isEmpty())
        return false;
    const QString path = NewFolderPath(directory, *answer);
    if (IsSingleFolderName(*answer)) {
        const QFileInfo existing(path);
        if (existing.exists() && !existing.isDir()) {
            Messages().MsgBox(QStringLiteral("The directory ") + path +
                                  QStringLiteral(" already exists."),
                              MsgButtons::Ok, MsgIcon::Exclamation,
                              QStringLiteral("Couldn't create new directory"));
            return false;
        }
        if (QDir().mkdir(path))
            return true;
    }
    // An existing folder, a name that is not one folder's, a read-only place. "occured"
    // is the message's own spelling.
    Messages().MsgBox(QStringLiteral("An error occured while attempting to create the "
                                     "directory,") +
                          NewLine + NewLine + u'[' + path + u']',
                      MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Mkdir Error."));
    return false;
}

DeleteOutcome DeleteFileAsked(const QString &path) {
    if (!IsExistingFile(path)) {
        Messages().MsgBox(FileInBrackets(path) + QStringLiteral("Could not be found!"),
                          MsgButtons::Ok, MsgIcon::Exclamation, kDeleteTitle);
        return DeleteOutcome::NotFound;
    }
    const MsgAnswer answer =
        Messages().MsgBox(QStringLiteral("Are you sure you want to delete,") + NewLine + NewLine +
                              u'[' + path + QStringLiteral("]?"),
                          MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("Delete File?"));
    if (answer != MsgAnswer::Yes)
        return DeleteOutcome::Declined;
    // QFile::remove unlinks: a link goes itself, and a folder put in the file's place
    // meanwhile is refused.
    if (QFile::remove(path))
        return DeleteOutcome::Deleted;
    Messages().MsgBox(FileInBrackets(path) + QStringLiteral("Could not be deleted!"),
                      MsgButtons::Ok, MsgIcon::Exclamation, kDeleteTitle);
    return DeleteOutcome::Failed;
}

} // namespace tarvane
