#pragma once
// The document window's "&Insert" menu: time stamp, signature, personal data, the file's
// name, another document's text, colour codes and the page and frames templates; and the
// letter effects tools of "&Selected Text".

#include <QString>

namespace tarvane {

class CommandRegistry;
class DocumentWindow;
class RichTextBox;

// Replaces the selection's plain text by text (one undo step, caret after it); in coloured
// view its tags are coloured, the rest is black.
void ReplaceSelectedText(RichTextBox *box, const QString &text);

enum class PersonalItem { Name, Email, Company };
void InsertPersonalItem(DocumentWindow *window, PersonalItem item);
void InsertCurrentFilename(DocumentWindow *window);
void InsertTextFile(DocumentWindow *window);
void InsertColorCode(DocumentWindow *window);

enum class LetterEffect { Wave, Multicolored, Blinking };
void RunLetterEffect(LetterEffect kind);

void RegisterInsertMenu(CommandRegistry &registry);

} // namespace tarvane
