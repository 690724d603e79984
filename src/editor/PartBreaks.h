#pragma once
// A very long line of a text box is shown in parts (core/LineParts.h): each part after the
// first is a line of the document marked as continuing the line before it. The line break
// before such a part, a part break, is no character of the text: saving, copying, crash
// recovery and the text a command reads leave it out. The mark is in the line's block
// format, so undo and redo keep it with the text.
//
// A line break typed, pasted or put in by a command is always a real one: text goes into a
// box through InsertTypedText, never through QTextCursor::insertText, which would give each
// new line the format, and so the mark, of the line it was typed on.

#include <QString>
#include <vector>

class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace tarvane {

// Whether the line continues the one before it (a part break comes before it).
bool ContinuesLine(const QTextBlock &block);
// Whether the document may hold part breaks: false, and the text is as its lines show it.
bool HasPartBreaks(const QTextDocument *document);

// The document is about to be filled afresh: it holds no part breaks.
void ForgetPartBreaks(QTextDocument *document);
// Puts loaded text (lines ended by '\n') in at the cursor, long lines in parts, as one edit.
// asHeld, when given, gets the text as the document now holds it: a '\n' where a part
// break went in.
void InsertLoadedText(QTextCursor &cursor, const QString &text, QString *asHeld = nullptr);
// Puts text in at the cursor, replacing its selection; each line break in it ('\n', '\r' or
// a paragraph separator) makes a real line.
void InsertTypedText(QTextCursor &cursor, const QString &text);

// The line of the text (from 0) a position is on, and its column there (from 0): a line
// shown in parts counts as one.
struct TextLineColumn {
    int line = 0;
    int column = 0;
};
TextLineColumn TextLineColumnOf(const QTextDocument *document, int pos);

// The positions of the part breaks of [first, last), in order.
std::vector<int> PartBreaksIn(const QTextDocument *document, int first, int last);

// Takes the characters at `breaks` (positions of the document) out of a text read from
// `first` on, and the same entries out of its colours when given (one per character).
template <typename Colors>
void DropPartBreaks(QString &text, int first, const std::vector<int> &breaks, Colors *colors) {
    if (breaks.empty())
        return;
    qsizetype out = 0;
    std::size_t next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (next < breaks.size() && breaks[next] == first + i) {
            ++next;
            continue;
        }
        text[out] = text[i];
        if (colors && std::size_t(i) < colors->size())
            (*colors)[std::size_t(out)] = (*colors)[std::size_t(i)];
        ++out;
    }
    text.truncate(out);
    if (colors && colors->size() > std::size_t(out))
        colors->resize(std::size_t(out));
}

} // namespace tarvane
