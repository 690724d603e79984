#pragma once
// Saving documents and asking for file names.

#include <QString>

namespace tarvane {

class DocumentWindow;

// The extension pattern of "Options"/"Documents": "ASP|HTM|" gives "*.ASP;*.HTM".
QString DocumentExtensionPattern();

// The folder the Open and Save As dialogs start in: the active document's, else the folder
// of the last file chosen in one of them, else "" (the current folder).
QString FileDialogFolder();
// Notes the folder of a file chosen in a dialog, for FileDialogFolder.
void RememberFileDialogFolder(const QString &path);

// Shows the Save As dialog; the chosen full path, or "" when the user cancelled.
// suggested is "Untitled" for a document without a file, else its path.
QString AskSavePath(const QString &suggested);

enum class WriteOutcome {
    Written,
    Failed,   // nothing could be written; the old file stays as it was
    Declined, // the text needs UTF-8 and the user kept the file's character set
};

// Writes a window's plain text to path in the format of its file (character set,
// byte-order mark, line ends), replacing the old file only once the new one is complete.
// When the file's character set cannot hold a character of the text, asks first whether
// to save the file as UTF-8 ("Save As UTF-8?"); No writes nothing.
WriteOutcome WriteDocument(DocumentWindow *window, const QString &path);
// The same; true exactly when the file was written.
bool WriteDocumentFile(DocumentWindow *window, const QString &path);

// Writes the active window's text to path, offering a retry under another name after a
// failure; path receives the name finally used. False when the user gave up (also when
// the user declined to save the text as UTF-8).
bool SaveActiveDocument(QString &path);

// The Save and Save As commands of a window; true when the document was saved.
bool SaveDocument(DocumentWindow *window);
bool SaveDocumentAs(DocumentWindow *window);

} // namespace tarvane
