#include "editor/DocumentOpen.h"

#include "platform/EventGuard.h"

#include "core/AppInfo.h"
#include "core/FileBytes.h"
#include "core/FilePaths.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "editor/ColoringCommands.h"
#include "editor/ColoringState.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/Document.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RecentFiles.h"
#include "editor/RichTextBox.h"
#include "platform/CommonDialog.h"
#include "platform/CommonHelpers.h"
#include "platform/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>
#include <exception>
#include <utility>

namespace tarvane {

namespace {

// A text longer than this counts as large.
constexpr qsizetype kLargeDocumentChars = 30000;

// Another window that already shows path; false when the user chose that window.
bool ConfirmAnotherCopy(const QString &path) {
    for (DocumentWindow *window : Documents().windowsHolding(path)) {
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

// What the user is told of a file that could not be read.
QString ReadFailureCause(ReadFailure failure) {
    switch (failure) {
    case ReadFailure::Missing:
        return QStringLiteral("The file does not exist.");
    case ReadFailure::LinkLoop:
        return QStringLiteral("It is a symbolic link that leads round in a loop and never "
                              "reaches a file.");
    case ReadFailure::Folder:
        return QStringLiteral("It is a folder, not a file.");
    case ReadFailure::NotRegularFile:
        return QStringLiteral("It is not a file but a device, a pipe or a socket.");
    case ReadFailure::NotPermitted:
        return QStringLiteral("You do not have permission to read it.");
    case ReadFailure::TooLarge:
        return QStringLiteral("It is larger than %1 MB, more than the editor can hold.")
            .arg(kMaxDocumentFileBytes / (1024 * 1024));
    case ReadFailure::None:
    case ReadFailure::ReadError:
        break;
    }
    return QStringLiteral("It could not be read from the disk.");
}

// The bytes of a document file; nullopt when it cannot be read or is empty, with the cause
// to report ("" for an empty file).
std::optional<QByteArray> ReadDocumentBytes(const QString &path, QString &cause) {
    ReadFailure failure = ReadFailure::None;
    std::optional<QByteArray> bytes = ReadFileBytes(path, &failure);
    if (!bytes) {
        cause = ReadFailureCause(failure);
        return std::nullopt;
    }
    if (bytes->isEmpty()) {
        cause.clear();
        return std::nullopt;
    }
    return bytes;
}

const QString kNotText = QStringLiteral("It is not a text file.");

// The decoded text of a document file; nullopt when it cannot be read, is empty or is not
// text (a NUL byte), with the cause to report.
std::optional<DecodedTextFile> ReadDocumentText(const QString &path, QString &cause) {
    const std::optional<QByteArray> bytes = ReadDocumentBytes(path, cause);
    if (!bytes)
        return std::nullopt;
    std::optional<DecodedTextFile> decoded = DecodeTextFile(*bytes);
    if (!decoded)
        cause = kNotText;
    return decoded;
}

// A file at least this large is read beside the event loop, so the editor keeps painting,
// and its text is made piece by piece as it goes into the window, so that the whole text
// is never held beside the file's bytes. The window repaints between two pieces: a piece
// (its lines put into the document, its tags coloured) takes about a tenth of a second.
qsizetype g_largeFileBytes = 8 * 1024 * 1024;
qsizetype g_largeFilePiece = 2 * 1024 * 1024;

// What is read of a document file: its whole text, or for a large file its bytes and what
// a scan of them found.
struct DocumentContent {
    std::optional<DecodedTextFile> decoded;
    QByteArray bytes;
    TextFileScan scan;

    qsizetype length() const { return decoded ? decoded->text.size() : scan.length; }
    TextFileFormat format() const { return decoded ? decoded->format : scan.format; }
};

std::optional<DocumentContent> ReadLargeDocument(const QString &path, QString &cause) {
    std::optional<QByteArray> bytes = ReadDocumentBytes(path, cause);
    if (!bytes)
        return std::nullopt;
    std::optional<TextFileScan> scan = ScanTextFile(*bytes);
    if (!scan) {
        cause = kNotText;
        return std::nullopt;
    }
    DocumentContent content;
    content.bytes = std::move(*bytes);
    content.scan = *scan;
    return content;
}

std::optional<DocumentContent> ReadDocumentContent(const QString &path, QString &cause) {
    if (QFileInfo(path).size() < g_largeFileBytes) {
        std::optional<DecodedTextFile> decoded = ReadDocumentText(path, cause);
        if (!decoded)
            return std::nullopt;
        DocumentContent content;
        content.decoded = std::move(decoded);
        return content;
    }
    QString causeAside;
    std::optional<DocumentContent> content;
    RunAsideWhileEventsRun(
        [&path, &causeAside, &content] { content = ReadLargeDocument(path, causeAside); });
    cause = causeAside;
    return content;
}

void PutDocumentContent(DocumentWindow *window, DocumentContent &content) {
    if (content.decoded) {
        PutDocumentText(window, std::move(content.decoded->text));
        return;
    }
    QByteArray &bytes = content.bytes;
    qsizetype from = content.scan.bodyStart;
    PutDocumentTextInPieces(window, content.scan.longestLine, [&] {
        if (from >= bytes.size())
            return QString();
        const qsizetype to = TextPieceEnd(bytes, from, g_largeFilePiece);
        QString piece = DecodeTextPiece(bytes, from, to, content.scan);
        from = to;
        ReleaseBytesBefore(bytes, from); // decoded: the window's text holds them now
        return piece;
    });
    content.bytes = QByteArray();
}

// An empty file gets the message of old; any other failure names the file and its cause.
void ShowOpenError(const QString &path, const QString &cause) {
    // "occured" is the old message's own spelling: keep it.
    const QString text =
        cause.isEmpty()
            ? QStringLiteral("An error occured while attempting to open this file.") + NewLine +
                  NewLine + QStringLiteral("Probable cause;") + NewLine +
                  QStringLiteral("     1.The file is of zero length")
            : QStringLiteral("An error occurred while attempting to open the file") + NewLine +
                  QStringLiteral("[") + path + QStringLiteral("].") + NewLine + NewLine + cause;
    Messages().MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation,
                      QStringLiteral("Error Opening File"));
}

void WarnOfLargeDocument(qsizetype length) {
    if (length <= kLargeDocumentChars || !Coloring().AutoUpdate)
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
    made = !(anyOpenBefore && active && !active->document()->hasFile() && active->txtHtml()->TextLength() == 0);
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
    request.folder = FileDialogFolder();
    if (const std::optional<QString> chosen = Dialogs().ShowOpen(request)) {
        const QString path = UserFilePath(*chosen);
        RememberFileDialogFolder(path);
        AddToRecentFiles(path);
        LoadDocument(path);
    }
}

DocumentWindow *LoadDocument(const QString &named) {
    const QString path = UserFilePath(named);
    if (!ConfirmAnotherCopy(path))
        return nullptr;
    const bool anyOpenBefore = AnyDocumentOpen();
    QString cause;
    std::optional<DocumentContent> file = ReadDocumentContent(path, cause);
    if (!file) {
        ShowOpenError(path, cause);
        return nullptr;
    }
    WarnOfLargeDocument(file->length());
    bool made = false;
    // Putting a huge text in runs events; the pointer is checked after it.
    const QPointer<DocumentWindow> window = ReceivingWindow(path, anyOpenBefore, made);
    if (!window)
        return nullptr;
    window->document()->setCaption(path);
    window->document()->setFormat(file->format());
    // Maximised before the text goes in, so its lines are laid out once, at their width.
    if (made && !anyOpenBefore)
        window->subWindow()->showMaximized();
    PutDocumentContent(window, *file);
    file.reset();
    if (!window)
        return nullptr;
    window->document()->setChanged(false);
    return window;
}

void SetLargeFileReading(qsizetype threshold, qsizetype piece) {
    g_largeFileBytes = threshold;
    g_largeFilePiece = std::max<qsizetype>(piece, 1);
}

DocumentWindow *OpenFileForEditing(const QString &named) {
    const QString path = UserFilePath(named);
    AddToRecentFiles(path);
    return LoadDocument(path);
}

void OpenRecentFile(const QString &entry, RecentMenuOwner owner) {
    // An entry is shown as stored; a relative one (written by hand) is a file in the
    // folder the editor started in.
    const QString path = UserFilePath(entry);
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
        // "ocured" is the message's own spelling: keep it.
        Messages().MsgBox(QStringLiteral("An error ocured while opening the file") + NewLine +
                              QStringLiteral("[") + path + QStringLiteral("]."),
                          MsgButtons::Ok, MsgIcon::Exclamation,
                          AppTitle + QStringLiteral(" Error Opening File"));
    }
}

DocumentWindow *NewDocumentNamed(const QString &named) {
    const QString path = UserFilePath(named);
    if (!ConfirmAnotherCopy(path))
        return nullptr;
    const bool anyOpenBefore = AnyDocumentOpen();
    bool made = false;
    DocumentWindow *window = ReceivingWindow(path, anyOpenBefore, made);
    if (!window)
        return nullptr;
    window->document()->setCaption(path);
    window->document()->setFormat(TextFileFormat{});
    PutDocumentText(window, QString());
    if (made && !anyOpenBefore)
        window->subWindow()->showMaximized();
    window->document()->setChanged(false);
    return window;
}

int OpenCommandLineFiles(const QStringList &paths) {
    int opened = 0;
    for (const QString &named : paths) {
        const QString path = UserFilePath(named);
        // A name of nothing yet is a page to write: it joins the recent files once saved.
        // Links that loop are something: opening them says what is wrong.
        if (!QFileInfo::exists(path) && !LinkLoops(path)) {
            if (NewDocumentNamed(path))
                ++opened;
            continue;
        }
        AddToRecentFiles(path);
        if (LoadDocument(path))
            ++opened;
    }
    return opened;
}

} // namespace tarvane
