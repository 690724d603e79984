/*
 * Picks the path a document is saved under, writes the text there and deals with the user when
 * that fails. Save and Save As differ only in how they get a path; both then hand it to
 * FinishSave, which activates the window first because SaveActiveDocument works on the active one.
 * WriteDocument makes a single attempt and may switch to UTF-8, while SaveActiveDocument repeats
 * it under new names until it succeeds or the user gives up. The changed mark, caption and recent
 * files are updated only after a successful write. The dialogs share one remembered folder, used
 * when the active document has no file.
 */
#include "editor/DocumentFiles.h"

#include "core/ExtensionLists.h"
#include "core/FileBytes.h"
#include "core/FilePaths.h"
#include "core/SettingsStore.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "editor/DocumentTable.h"
#include "editor/Document.h"
#include "editor/DocumentSaving.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/LocalFiles.h"
#include "editor/RecentFiles.h"
#include "editor/RichTextBox.h"
#include "platform/CommonDialog.h"
#include "platform/MessageService.h"

#include <QFileInfo>

namespace tarvane {

QString DocumentExtensionPattern() {
    return ExtensionPattern(DocumentExtensions());
}

namespace {
QString g_lastDialogFolder; // of the last file chosen in a dialog this run
} // namespace

QString FileDialogFolder() {
    if (const DocumentWindow *active = ActiveDocument(); active && active->document()->hasFile())
        return QFileInfo(active->document()->filePath()).absolutePath();
    return g_lastDialogFolder;
}

// An empty path leaves the remembered folder as it was.
void RememberFileDialogFolder(const QString &path) {
    if (!path.isEmpty())
        g_lastDialogFolder = QFileInfo(path).absolutePath();
}

// Callers put the dot in front themselves.
static QString DefaultSaveExtension() {
    return ReadSetting(setting::Ext).toLower();
}

QString AskSavePath(const QString &suggested) {
    // File names are case-sensitive here: only the "untitled" proposal is lower-cased,
    // an existing path is proposed exactly as it is.
    QString name = suggested;
    // With "HTM" as the setting, "Untitled" is proposed as "untitled.htm".
    if (name.toLower() == QLatin1String("untitled"))
        name = QStringLiteral("untitled.") + DefaultSaveExtension();
    FileDialogRequest request;
    request.title = QStringLiteral("Save As");
    // Label and pattern alternate between the bars: the extensions "ASP|HTM|" give "Internet
    // Document|*.;*.asp;*.htm|All Files|*.*".
    request.filter = QStringLiteral("Internet Document|*.;") +
                     DocumentExtensionPattern().toLower() + QStringLiteral("|All Files|*.*");
    request.fileName = name;
    request.folder = FileDialogFolder();
    // Only answering No to the replace question brings the dialog round again; every other path
    // returns.
    for (;;) {
        const std::optional<QString> shown = Dialogs().ShowSave(request);
        if (!shown)
            return QString();
        const QString chosen = UserFilePath(*shown);
        RememberFileDialogFolder(chosen);
        if (!GetExtension(QFileInfo(chosen).fileName()).isEmpty())
            return chosen;
        // The dialog saw the name without this extension, so whether the completed file exists has
        // to be checked here: "/a/page" may be free while "/a/page.htm" is not.
        const QString completed = chosen + QLatin1Char('.') + DefaultSaveExtension();
        if (!QFileInfo::exists(completed))
            return completed;
        const MsgAnswer answer =
            Messages().MsgBox(completed + NewLine + QStringLiteral("This file already exists.") +
                                  NewLine + NewLine + QStringLiteral("Replace existing file?"),
                              MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("Save As"));
        if (answer != MsgAnswer::No)
            return completed;
        // The dialog comes back with the completed name, so the user sees which file was in the
        // way.
        request.fileName = completed;
    }
}

// "The file [path] uses the Windows-1252 character set, which cannot hold ..." Yes: UTF-8.
static bool AskSaveAsUtf8(const QString &path, const TextFileFormat &format,
                          const EncodedTextFile &failure) {
    const char32_t ch = failure.badCharacter;
    // Padded to at least four hex digits: 0x416 gives "U+0416", 0x1F600 gives "U+1F600".
    const QString code =
        QStringLiteral("U+%1").arg(static_cast<uint>(ch), 4, 16, QLatin1Char('0')).toUpper();
    // An unprintable character would not be visible in the message, so its code stands alone.
    const QString shown = QChar::isPrint(ch)
                              ? QStringLiteral("\"") + QString::fromUcs4(&ch, 1) +
                                    QStringLiteral("\" (") + code + QStringLiteral(")")
                              : code;
    const MsgAnswer answer =
        Messages().MsgBox(QStringLiteral("The file [") + path + QStringLiteral("] uses the ") +
                              EncodingName(format.encoding) +
                              QStringLiteral(" character set, which cannot hold the character ") +
                              shown + QStringLiteral(" in line %1.").arg(failure.badLine) +
                              NewLine + NewLine + QStringLiteral("Save the file as UTF-8 instead?"),
                          MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Save As UTF-8?"));
    return answer == MsgAnswer::Yes;
}

WriteOutcome WriteDocument(DocumentWindow *window, const QString &path) {
    if (!window || path.isEmpty())
        return WriteOutcome::Failed;
    const Document &document = *window->document();
    // A copy, so the document keeps its own format if the write fails or is declined.
    TextFileFormat format = document.format();
    EncodedTextFile failure;
    TextWrite written = WriteDocumentText(document, path, format, &failure);
    if (written == TextWrite::Unencodable) {
        if (format.encoding == TextEncoding::Utf8)
            return WriteOutcome::Failed; // a broken surrogate: nothing can hold it
        if (!AskSaveAsUtf8(path, format, failure))
            return WriteOutcome::Declined;
        // The line ends are kept; the byte-order mark is left off.
        format = TextFileFormat{TextEncoding::Utf8, false, format.lineEnd};
        // No failure details are asked for this time: any result but Written ends as Failed below.
        written = WriteDocumentText(document, path, format);
    }
    if (written != TextWrite::Written)
        return WriteOutcome::Failed;
    // Stored so that the next save uses UTF-8 at once, without asking again.
    window->document()->setFormat(format);
    return WriteOutcome::Written;
}

bool WriteDocumentFile(DocumentWindow *window, const QString &path) {
    return WriteDocument(window, path) == WriteOutcome::Written;
}

bool SaveActiveDocument(QString &path) {
    DocumentWindow *window = ActiveDocument();
    path = UserFilePath(path); // the caller's caption is the absolute path
    for (;;) {
        const WriteOutcome outcome = WriteDocument(window, path);
        // Declined leaves here too: the user has already answered a question, so the failure
        // message would be out of place.
        if (outcome != WriteOutcome::Failed)
            return outcome == WriteOutcome::Written;
        const QString five = QStringLiteral("     ");
        // "availiable" is the message's own spelling: keep it.
        const MsgAnswer answer = Messages().MsgBox(
            QStringLiteral("The file could not be saved.") + NewLine + NewLine +
                QStringLiteral("Probable causes;") + NewLine + five +
                QStringLiteral("1.You attempted to save the file to a read only drive") + NewLine +
                five + QStringLiteral("2.You attempted to replace a read only file.") + NewLine +
                five + QStringLiteral("3.The drive or device is not availiable or ready.") +
                NewLine + NewLine + QStringLiteral("Would you like to try again."),
            MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("Error Saving File"));
        if (answer == MsgAnswer::No)
            return false;
        // On cancel this empties the caller's path as well, so path is a usable name only when the
        // result is true.
        path = AskSavePath(path);
        if (path.isEmpty())
            return false;
    }
}

// Takes path by value because a retry may replace it; the caption and recent files must get the
// name actually written.
static bool FinishSave(DocumentWindow *window, QString path) {
    if (path.isEmpty())
        return false;
    ActivateDocument(window);
    if (!SaveActiveDocument(path))
        return false;
    window->document()->setChanged(false);
    window->document()->setCaption(path);
    AddToRecentFiles(path);
    return true;
}

bool SaveDocument(DocumentWindow *window) {
    if (!window)
        return false;
    // A cancelled dialog gives "", which FinishSave turns into false before it touches the window.
    const QString path =
        window->document()->hasFile() ? window->document()->caption() : AskSavePath(QStringLiteral("Untitled"));
    return FinishSave(window, path);
}

bool SaveDocumentAs(DocumentWindow *window) {
    if (!window)
        return false;
    // Asks even when the document has a file, proposing its present path.
    const QString path =
        AskSavePath(window->document()->hasFile() ? window->document()->caption() : QStringLiteral("Untitled"));
    return FinishSave(window, path);
}

} // namespace tarvane
