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
// Puts text read from a file, or pasted (lines ended by '\n'), in at the cursor in place of
// its selection, long lines in parts, as one edit. asHeld, when given, gets the text as the
// document now holds it: a '\n' where a part break went in.
void InsertLoadedText(QTextCursor &cursor, const QString &text, QString *asHeld = nullptr);
// Puts text in at the cursor, replacing its selection; each line break in it ('\n', '\r' or
// a paragraph separator) makes a real line.
void InsertTypedText(QTextCursor &cursor, const QString &text);

// Removes the cursor's selection, as one edit. Qt, removing a range that starts at the start
// of a line, gives what is left of that line the format, and so the mark, of the line where
// the range ended: the line break before it would turn into a part break or the other way
// round. Here the line keeps its own mark.
void RemoveSelectedText(QTextCursor &cursor);

// The same for an edit Qt makes itself (a key the box passes on): the marks of the lines
// it may reach back into, the line of pos and the two before it, taken before the edit.
class LineMarks {
public:
    LineMarks(const QTextDocument *document, int pos);
    // After the edit, whose first change was at changedAt: the line starting there takes
    // back the mark of the line that started there before, in the edit's undo step.
    void restore(QTextDocument *document, int changedAt) const;

private:
    struct Mark {
        int start;
        bool continues;
    };
    std::vector<Mark> marks_;
};
// True while a line's mark is being put back: the change is of no character, and the
// box's colours stay as they are.
bool PuttingBackLineMark();

// A document's positions beside those of its text, which has none of the part breaks.
class TextPositions {
public:
    explicit TextPositions(const QTextDocument *document);
    bool none() const { return breaks_.empty(); }
    const std::vector<int> &breaks() const { return breaks_; }
    // The text's position of a position of the document.
    qsizetype inText(int pos) const;
    // The document's position of the text's character at `at`, and of the end of a range of
    // the text ending at `at` (before a part break there, not after it).
    int ofCharacter(qsizetype at) const { return int(at + breaksUpTo(at, true)); }
    int ofEnd(qsizetype at) const { return int(at + breaksUpTo(at, false)); }
    // Whether the line is shown broken anywhere from the text's position from to to.
    bool brokenBetween(qsizetype from, qsizetype to) const {
        return breaksUpTo(to, true) > breaksUpTo(from, false);
    }

private:
    // The part breaks before the text's position at (and the one at it, when counted).
    qsizetype breaksUpTo(qsizetype at, bool counted) const;

    std::vector<int> breaks_;
};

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
inline void DropPartBreaks(QString &text, int first, const std::vector<int> &breaks) {
    DropPartBreaks<std::vector<int>>(text, first, breaks, nullptr);
}

} // namespace tarvane
