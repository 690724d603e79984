#include "editor/DocumentOpen.h"

#include "app/AppInfo.h"
#include "app/ColoringState.h"
#include "app/CommonHelpers.h"
#include "core/TextHelpers.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RecentFiles.h"
#include "editor/RichTextBox.h"
#include "platform/CommonDialog.h"
#include "platform/MessageService.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QStringDecoder>

namespace tarvane {

namespace {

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

std::optional<QString> ReadTextFile(const QString &path) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QStringDecoder(QStringDecoder::Latin1).decode(bytes);
    return text;
}

void ShowOpenError() {
    Messages().MsgBox(QStringLiteral("An error occured while attempting to open this file.") +
                          NewLine + NewLine + QStringLiteral("Probable cause;") + NewLine +
                          QStringLiteral("     1.The file is of zero length"),
                      MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error Opening File"));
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
    const std::optional<QString> text = ReadTextFile(path);
    if (!text) {
        ShowOpenError();
        return nullptr;
    }
    if (text->size() > 30000 && Coloring().AutoUpdate) {
        ShowWarning(QStringLiteral("Editing a document of this size may cause instability with "
                                   "the auto color html tags feature of this program.") +
                        NewLine + NewLine +
                        QStringLiteral("It is recommended that you turn this feature off before "
                                       "editing this document."),
                    QStringLiteral("File Size"), QStringLiteral("TurnOffColor"));
    }
    DocumentWindow *window = ActiveDocument();
    const bool reuse =
        anyOpenBefore && window && !window->HasFile() && window->txtHtml()->TextLength() == 0;
    if (!reuse) {
        const int slot = AllocateDocumentSlot();
        window = CreateDocumentWindow(slot, path);
        if (!window)
            return nullptr;
        ApplyScreenFont(window->txtHtml());
        ActivateDocument(window);
    }
    window->setCaption(path);
    window->txtHtml()->SetText(*text);
    if (!reuse && !anyOpenBefore)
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
    LoadDocument(path);
    AddToRecentFiles(path);
    if (fromFrame) {
        if (DocumentWindow *active = ActiveDocument())
            ApplyScreenFont(active->txtHtml());
    }
}

} // namespace tarvane
