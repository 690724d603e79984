#include "editor/DocumentOpen.h"

#include "core/AppInfo.h"
#include "core/CommandLine.h"
#include "editor/ColoringState.h"
#include "platform/CommonHelpers.h"
#include "core/FileBytes.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "editor/ColoringCommands.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RecentFiles.h"
#include "editor/RichTextBox.h"
#include "platform/CommonDialog.h"
#include "platform/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QMdiSubWindow>
#include <exception>

namespace tarvane {

namespace {

// A text longer than this counts as large.
constexpr qsizetype kLargeDocumentChars = 30000;

// Another window that already shows path; false when the user chose that window.
bool ConfirmAnotherCopy(const QString &path) {
    for (DocumentWindow *window : Documents().openWindows()) {
        if (window->caption() != path)
            continue;
        const MsgAnswer answer = Messages().MsgBox(
            QStringLiteral("The file [") + path +
                QStringLiteral("] is already open on the desktop, would you like to open "
                               "another copy?"),
            MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("File already open"));
        if (answer == MsgAnswer::No) {
            ActivateDocument(window);
            return false;
        }
    }
    return true;
}

// The decoded text of a document file; nullopt when it cannot be read, is empty or is not
// text (a NUL byte).
std::optional<DecodedTextFile> ReadDocumentText(const QString &path) {
    std::optional<QByteArray> bytes = ReadFileBytes(path);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    return DecodeTextFile(*bytes);
}

void ShowOpenError() {
    Messages().MsgBox(QStringLiteral("An error occured while attempting to open this file.") +
                          NewLine + NewLine + QStringLiteral("Probable cause;") + NewLine +
                          QStringLiteral("     1.The file is of zero length"),
                      MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error Opening File"));
}

void WarnOfLargeDocument(const QString &text) {
    if (text.size() <= kLargeDocumentChars || !Coloring().AutoUpdate)
        return;
    ShowWarning(QStringLiteral("Editing a document of this size may cause instability with "
                               "the auto color html tags feature of this program.") +
                    NewLine + NewLine +
                    QStringLiteral("It is recommended that you turn this feature off before "
                                   "editing this document."),
                QStringLiteral("File Size"), QStringLiteral("TurnOffColor"));
}

// The window that receives a file: the empty untitled active window when a document is
// open, else a new window captioned path.
DocumentWindow *ReceivingWindow(const QString &path, bool anyOpenBefore, bool &made) {
    DocumentWindow *active = ActiveDocument();
    made = !(anyOpenBefore && active && !active->HasFile() && active->txtHtml()->TextLength() == 0);
    if (!made)
        return active;
    DocumentWindow *window = CreateDocumentWindow(AllocateDocumentSlot(), path);
    if (!window)
        return nullptr;
    ApplyScreenFont(window->txtHtml());
    ActivateDocument(window);
    return window;
}

} // namespace

void OpenWithDialog() {
    FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.filter = QStringLiteral("Internet Document|") + DocumentExtensionPattern() +
                     QStringLiteral("|All Files|*.*");
    if (const std::optional<QString> path = Dialogs().ShowOpen(request)) {
        AddToRecentFiles(*path);
        LoadDocument(*path);
    }
    UpdateToolbarState();
}

DocumentWindow *LoadDocument(const QString &path) {
    if (!ConfirmAnotherCopy(path))
        return nullptr;
    const bool anyOpenBefore = AnyDocumentOpen();
    std::optional<DecodedTextFile> file = ReadDocumentText(path);
    if (!file) {
        ShowOpenError();
        return nullptr;
    }
    WarnOfLargeDocument(file->text);
    bool made = false;
    // Putting a huge text in runs events; the pointer is checked after it.
    const QPointer<DocumentWindow> window = ReceivingWindow(path, anyOpenBefore, made);
    if (!window)
        return nullptr;
    window->setCaption(path);
    window->format = file->format;
    PutDocumentText(window, file->text);
    file.reset();
    if (!window)
        return nullptr;
    if (made && !anyOpenBefore)
        window->subWindow()->showMaximized();
    window->state().Dirty = false;
    return window;
}

void OpenRecentFile(const QString &path, RecentMenuOwner owner) {
    const bool fromFrame = owner == RecentMenuOwner::MainFrame;
    if (!QFileInfo::exists(path)) {
        Messages().MsgBox(AppTitle + QStringLiteral(" could not find the file") + NewLine +
                              QStringLiteral("[") + path + QStringLiteral("]."),
                          MsgButtons::Ok, MsgIcon::Exclamation,
                          AppTitle + (fromFrame ? QStringLiteral(" Error Opening File!")
                                                : QStringLiteral(" Error Opening File")));
        return;
    }
    if (fromFrame) {
        // Failures of these steps are not reported from the frame's menu.
        try {
            LoadDocument(path);
            if (DocumentWindow *active = ActiveDocument())
                ApplyScreenFont(active->txtHtml());
            AddToRecentFiles(path);
        } catch (const std::exception &) {
        }
        return;
    }
    try {
        LoadDocument(path);
        AddToRecentFiles(path);
    } catch (const std::exception &) {
        // Running out of memory for a huge file is the failure that reaches here.
        Messages().MsgBox(QStringLiteral("An error ocured while opening the file") + NewLine +
                              QStringLiteral("[") + path + QStringLiteral("]."),
                          MsgButtons::Ok, MsgIcon::Exclamation,
                          AppTitle + QStringLiteral(" Error Opening File"));
    }
}

int OpenCommandLineFiles(const QStringList &paths) {
    int opened = 0;
    for (const QString &path : paths) {
        AddToRecentFiles(path);
        if (LoadDocument(path))
            ++opened;
    }
    UpdateToolbarState();
    return opened;
}

} // namespace tarvane
