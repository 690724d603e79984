#pragma once
// Saving documents and asking for file names.

#include <QString>

namespace tarvane {

class DocumentWindow;

// The extension pattern of "Options"/"Documents": "ASP|HTM|" gives "*.ASP;*.HTM".
QString DocumentExtensionPattern();

// Shows the Save As dialog; the chosen full path, or "" when the user cancelled.
// suggested is "Untitled" for a document without a file, else its path.
QString AskSavePath(const QString &suggested);

// Writes a window's plain text to path; false on any failure (the old file stays intact).
bool WriteDocumentFile(DocumentWindow *window, const QString &path);

// Writes the active window's text to path, offering a retry under another name after a
// failure; path receives the name finally used. False when the user gave up.
bool SaveActiveDocument(QString &path);

// The Save and Save As commands of a window; true when the document was saved.
bool SaveDocument(DocumentWindow *window);
bool SaveDocumentAs(DocumentWindow *window);

} // namespace tarvane
