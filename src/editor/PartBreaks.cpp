/*
 * Keeps long lines split over several document lines while the text itself stays unbroken. Loading
 * cuts the text and marks each continuing line in its block format; typing and removing then take
 * care that a mark never spreads to a real line. A flag on the document tells whether marks may
 * exist, and the readers return early without it. The position helpers collect the part breaks and
 * convert between document positions and text positions by counting them.
 */
#include "editor/PartBreaks.h"

#include "core/LineParts.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>

#include <algorithm>

namespace tarvane {

namespace {

constexpr int kContinuesLine = QTextFormat::UserProperty + 1;
// Set when loaded text may bring in marks and cleared only by ForgetPartBreaks, so it can stay
// true after the last part break has been deleted.
constexpr char kHasPartBreaks[] = "tarvaneHasPartBreaks";

QTextBlockFormat ContinuingFormat() {
    QTextBlockFormat format;
    format.setProperty(kContinuesLine, true);
    return format;
}

// Puts text in at the cursor, whose line is a real one (or the text has no line break).
void InsertIntoRealLine(QTextCursor &cursor, QStringView text) {
    if (!text.isEmpty())
        cursor.insertText(text.toString());
}

qsizetype FirstLineBreak(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (const char16_t c = text[i].unicode();
            c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator)
            return i;
    return -1;
}

int g_puttingBack = 0;

// Gives the cursor's line the mark, within the edit at hand.
void PutMark(QTextCursor &cursor, bool continues) {
    // A line that already has the right mark gets no format change, so callers need not check
    // first.
    if (ContinuesLine(cursor.block()) == continues)
        return;
    QTextBlockFormat format = cursor.blockFormat();
    if (continues)
        format.setProperty(kContinuesLine, true);
    else
        format.clearProperty(kContinuesLine);
    ++g_puttingBack;
    cursor.setBlockFormat(format);
    --g_puttingBack;
}

} // namespace

bool PuttingBackLineMark() {
    return g_puttingBack > 0;
}

// The mark is read before the removal, which may change it. It is put back only when the selection
// starts a line: from the middle of a line, the part before the selection stays and keeps its own
// format. Both steps share one edit block, so a single undo reverses them.
void RemoveSelectedText(QTextCursor &cursor) {
    const int start = cursor.selectionStart();
    const QTextBlock first = cursor.document()->findBlock(start);
    const bool keep = HasPartBreaks(cursor.document()) && first.position() == start;
    const bool continues = ContinuesLine(first);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    if (keep)
        PutMark(cursor, continues);
    cursor.endEditBlock();
}

// Without part breaks the list stays empty and restore does nothing. Near the start of the
// document fewer than three lines are noted.
LineMarks::LineMarks(const QTextDocument *document, int pos) {
    if (!HasPartBreaks(document))
        return;
    QTextBlock block = document->findBlock(pos);
    for (int i = 0; i < 3 && block.isValid(); ++i, block = block.previous())
        marks_.push_back({block.position(), ContinuesLine(block)});
}

void LineMarks::restore(QTextDocument *document, int changedAt) const {
    for (const Mark &mark : marks_) {
        if (mark.start != changedAt)
            continue;
        QTextCursor cursor(document->findBlock(changedAt));
        // After the edit no line may start here any more, for instance when it was joined to the
        // line above; then there is no mark to put back.
        if (cursor.block().position() != changedAt ||
            ContinuesLine(cursor.block()) == mark.continues)
            return;
        cursor.joinPreviousEditBlock(); // undone with the edit
        PutMark(cursor, mark.continues);
        cursor.endEditBlock();
        return;
    }
}

bool ContinuesLine(const QTextBlock &block) {
    return block.isValid() && block.blockFormat().boolProperty(kContinuesLine);
}

bool HasPartBreaks(const QTextDocument *document) {
    return document && document->property(kHasPartBreaks).toBool();
}

void ForgetPartBreaks(QTextDocument *document) {
    document->setProperty(kHasPartBreaks, false);
}

void InsertLoadedText(QTextCursor &cursor, const QString &text, QString *asHeld) {
    const std::vector<qsizetype> cuts = LinePartCuts(text);
    // With no cuts and an unmarked line, the new lines copy a format without the mark, so the text
    // can go in directly. A selection still needs InsertTypedText, since removing it can bring in
    // the mark of another line.
    if (cuts.empty() && !ContinuesLine(cursor.block())) {
        if (cursor.hasSelection())
            InsertTypedText(cursor, text);
        else
            cursor.insertText(text);
        if (asHeld)
            *asHeld = text;
        return;
    }
    QTextDocument *document = cursor.document();
    document->setProperty(kHasPartBreaks, true);
    cursor.beginEditBlock(); // one change: the layout clears the lines rather than laying each out
    qsizetype from = 0;
    // There is one piece more than there are cuts: cuts 4 and 8 in ten characters give the pieces
    // 0 to 4, 4 to 8 and 8 to 10, with a continuing line begun before the second and the third.
    // Only the first piece replaces the selection. A real line break inside a piece loses the mark
    // because InsertTypedText puts it in.
    for (std::size_t i = 0; i <= cuts.size(); ++i) {
        const qsizetype to = i < cuts.size() ? cuts[i] : text.size();
        InsertTypedText(cursor, QStringView(text).sliced(from, to - from).toString());
        if (i < cuts.size())
            cursor.insertBlock(ContinuingFormat());
        from = to;
    }
    cursor.endEditBlock();
    if (asHeld)
        *asHeld = WithCutsAsLineBreaks(text, cuts);
}

void InsertTypedText(QTextCursor &cursor, const QString &text) {
    const qsizetype firstBreak = FirstLineBreak(text);
    // Text without a line break makes no new line, so it can go straight in unless a selection
    // must be removed with its line's mark kept.
    if (firstBreak < 0 && !(cursor.hasSelection() && HasPartBreaks(cursor.document()))) {
        cursor.insertText(text);
        return;
    }
    cursor.beginEditBlock();
    RemoveSelectedText(cursor);
    // Decided after the removal, because the cursor may now be on another line. On a continuing
    // line, "ab\ncd" puts "ab" into that line, opens a line with a blank format and puts "cd"
    // there; whatever followed the cursor moves to that real line.
    if (firstBreak < 0 || !ContinuesLine(cursor.block())) {
        cursor.insertText(text);
    } else {
        // The line after the first break starts a real line, and so do the ones after it,
        // which take its format.
        InsertIntoRealLine(cursor, QStringView(text).first(firstBreak));
        cursor.insertBlock(QTextBlockFormat());
        InsertIntoRealLine(cursor, QStringView(text).sliced(firstBreak + 1));
    }
    cursor.endEditBlock();
}

TextLineColumn TextLineColumnOf(const QTextDocument *document, int pos) {
    QTextBlock block = document->findBlock(pos);
    TextLineColumn at{block.blockNumber(), pos - block.position()};
    if (!HasPartBreaks(document))
        return at;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        at.line -= ContinuesLine(b); // its own part too
        if (b == block)
            break;
    }
    for (; ContinuesLine(block); block = block.previous())
        at.column += block.previous().length() - 1;
    return at;
}

// The breaks are collected once, here, so an object made before an edit must not be used after it.
TextPositions::TextPositions(const QTextDocument *document)
    : breaks_(PartBreaksIn(document, 0, std::max(document->characterCount() - 1, 0))) {}

// Counts only breaks before pos. With breaks at 10 and 21, positions 10 and 11 both give 10, and
// position 12 gives 11.
qsizetype TextPositions::inText(int pos) const {
    return pos - (std::lower_bound(breaks_.begin(), breaks_.end(), pos) - breaks_.begin());
}

// Searches for how many breaks to add to a text position. With breaks at 10 and 21 the compared
// values are 10 and 20: for text position 10 the counted search answers 1, so ofCharacter gives
// 11, after the break, while the other answers 0 and ofEnd gives 10, before it.
qsizetype TextPositions::breaksUpTo(qsizetype at, bool counted) const {
    // Break i comes before the text's character breaks_[i] - i, which never goes down.
    qsizetype low = 0;
    qsizetype high = qsizetype(breaks_.size());
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        const qsizetype before = breaks_[std::size_t(mid)] - mid;
        if (before < at || (counted && before == at))
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

std::vector<int> PartBreaksIn(const QTextDocument *document, int first, int last) {
    std::vector<int> breaks;
    if (!HasPartBreaks(document))
        return breaks;
    QTextBlock block = document->findBlock(first);
    // The start is carried from line to line, so only the first position has to be looked up. A
    // break belongs to the end of the line before the marked one, which is why the next line's
    // mark is tested.
    for (int start = block.position(); block.isValid(); block = block.next()) {
        const int end = start + block.length() - 1; // where its line break is
        if (end >= last)
            break;
        if (end >= first && ContinuesLine(block.next()))
            breaks.push_back(end);
        start = end + 1;
    }
    return breaks;
}

} // namespace tarvane
