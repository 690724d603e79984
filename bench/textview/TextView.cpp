/*
 * Shows and edits a text in a scrolling viewport with wrapped rows of one fixed height. Long lines
 * are cut into pieces, and the piece is the unit of layout, caching and scrolling; the view's
 * position is the top piece plus a row inside it. laid() builds a piece's layout on demand for
 * painting, hit testing and caret movement, and paintEvent() drops those out of view. An edit goes
 * to doc_ first, then through changed(), which brings cached layouts, long lines and the top into
 * line with the new text, and then to setCaret().
 */
#include "TextView.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCharFormat>

#include <algorithm>

namespace tarvane::textview {

namespace {

constexpr int kMargin = 4; // pixels left of the text

// An index past the table falls back to entry 0, so an unexpected colour value cannot read outside
// the array. The table is static, which keeps the returned reference valid.
const QColor &PaletteColor(ColorBuffer::Index c) {
    static const QColor colors[] = {QColor(0, 0, 0), QColor(0, 64, 128)};
    return colors[c < 2 ? c : 0];
}

bool IsHighSurrogate(QChar c) {
    return c.isHighSurrogate();
}

} // namespace

TextView::TextView(QWidget *parent) : QAbstractScrollArea(parent) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Every conversion between rows and pixels uses this one height, and several divide by it,
    // hence the minimum of 1. It is measured from the font set just above, so that order matters.
    rowHeight_ = std::max(1, QFontMetrics(font()).height());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // the width never changes with the text
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Qt then does not clear the viewport before painting, which obliges paintEvent() to fill the
    // whole area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

TextView::~TextView() = default;

// A cached layout holds either colour formats or ready glyph runs, depending on this setting, so
// all of them are dropped and built again in the new form.
void TextView::setDrawWithFormats(bool on) {
    drawWithFormats_ = on;
    layouts_.clear();
    viewport()->update();
}

// The view goes back to the top whether or not loading succeeded; the result is only passed on to
// the caller.
bool TextView::load(const QString &path) {
    const bool ok = doc_.load(path);
    resetView();
    return ok;
}

void TextView::setText(const QString &text) {
    doc_.setText(text);
    resetView();
}

// Both the long-line list and its running total must be empty before findLongLines(), which adds
// to them, and the scroll bar comes after it because its range includes that total.
void TextView::resetView() {
    layouts_.clear();
    caret_ = anchor_ = 0;
    top_ = {};
    topRow_ = 0;
    longLines_.clear();
    extraPieces_ = 0;
    findLongLines(0, doc_.store().lineCount());
    updateScrollBar();
    viewport()->update();
}

// ---- Pieces -------------------------------------------------------------------------

int TextView::pieceCount(int line) const {
    // The list is sorted by line and its piece counts are above zero, so searching for (line, 0)
    // lands on the line's own entry if it has one. A line without an entry is a single piece.
    const auto it = std::lower_bound(longLines_.begin(), longLines_.end(), std::make_pair(line, 0));
    return it != longLines_.end() && it->first == line ? it->second : 1;
}

// Gives the piece's bounds as positions in the whole text, with end exclusive. A piece ends
// exactly where the next one starts, both coming from pieceStart(), so no character is lost or
// shown twice; the last piece ends with its line.
void TextView::pieceRange(Piece p, int &start, int &end) const {
    const TextStore &s = doc_.store();
    const int lineStart = s.lineStart(p.line);
    const int n = pieceCount(p.line);
    if (n == 1) {
        start = lineStart;
        end = lineStart + s.lineLength(p.line);
        return;
    }
    start = pieceStart(lineStart, p.seg);
    end = p.seg == n - 1 ? lineStart + s.lineLength(p.line) : pieceStart(lineStart, p.seg + 1);
}

// The result depends only on the line's start, seg and the text just before the cut, so it can be
// worked out without visiting earlier pieces. It must give the same answer on each call for
// unchanged text, since pieceRange() and pieceOf() both rely on it.
int TextView::pieceStart(int lineStart, int seg) const {
    if (seg == 0)
        return lineStart;
    // after the last blank shortly before the seg-th multiple of kPieceChars, so that the
    // piece ends where wrapping could have ended a row; found from the text there alone
    const TextStore &s = doc_.store();
    const int at = s.alignUp(lineStart + seg * kPieceChars);
    const QString before = s.text(at - kPieceSlack, kPieceSlack);
    // Searches backwards for the last blank. With 10 characters read and a blank at index 7, the
    // piece starts at at - 10 + 7 + 1 = at - 2, so the blank stays with the piece before. Without
    // a blank the cut is at itself.
    for (qsizetype i = before.size() - 1; i >= 0; --i)
        if (before.at(i) == QLatin1Char(' ') || before.at(i) == QLatin1Char('\t'))
            return at - int(before.size()) + int(i) + 1;
    return at;
}

// Divides to guess the piece, then corrects the guess by at most one step against the real starts.
// The guess is capped at the last piece. A position on a boundary belongs to the later piece, as
// in caretIn().
TextView::Piece TextView::pieceOf(int pos) const {
    const TextStore &s = doc_.store();
    Piece p{s.lineOf(pos), 0};
    const int n = pieceCount(p.line);
    if (n > 1) {
        const int lineStart = s.lineStart(p.line);
        p.seg = std::min(n - 1, (pos - lineStart) / kPieceChars);
        if (p.seg + 1 < n && pos >= pieceStart(lineStart, p.seg + 1))
            ++p.seg; // the next piece starts a little before its multiple of kPieceChars
        else if (p.seg > 0 && pos < pieceStart(lineStart, p.seg))
            --p.seg;
    }
    return p;
}

// Steps to the following piece, within the line first and then to the next line. At the end of the
// text it returns false and leaves p as it was, which the walking loops rely on.
bool TextView::next(Piece &p) const {
    if (p.seg + 1 < pieceCount(p.line)) {
        ++p.seg;
        return true;
    }
    if (p.line + 1 >= doc_.store().lineCount())
        return false;
    p = {p.line + 1, 0};
    return true;
}

// The mirror of next(): crossing into the line above lands on its last piece, not its first. At
// the start of the text p stays unchanged.
bool TextView::prev(Piece &p) const {
    if (p.seg > 0) {
        --p.seg;
        return true;
    }
    if (p.line == 0)
        return false;
    p = {p.line - 1, pieceCount(p.line - 1) - 1};
    return true;
}

// Returns the cached layout of a piece or builds it. A cached entry is taken as it is, so whatever
// changes the text, the width, the preedit text or the drawing mode has to remove the entries it
// affects. Positions inside a layout count from the piece's start, while Laid::start is a position
// in the whole text.
TextView::Laid &TextView::laid(Piece p) const {
    const auto found = layouts_.find(p);
    if (found != layouts_.end())
        return found->second;
    Laid l;
    int end = 0;
    pieceRange(p, l.start, end);
    l.length = end - l.start;
    l.layout = std::make_unique<QTextLayout>(doc_.store().text(l.start, l.length), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight); // source text runs left to right
    l.layout->setTextOption(option);
    l.layout->setCacheEnabled(true);

    // the runs of one colour
    std::vector<ColorBuffer::Index> colors;
    doc_.colors().read(l.start, l.length, colors);
    struct Run {
        int start, length;
        ColorBuffer::Index color;
    };
    // Neighbouring characters of equal colour are merged: colours 0 0 1 1 1 give the runs {0, 2,
    // 0} and {2, 3, 1}. An empty piece gives no runs.
    std::vector<Run> runs;
    for (int i = 0; i < l.length;) {
        const ColorBuffer::Index c = colors[std::size_t(i)];
        int j = i + 1;
        while (j < l.length && colors[std::size_t(j)] == c)
            ++j;
        runs.push_back({i, j - i, c});
        i = j;
    }
    // With a preedit text (whose formats the input method gives), the piece is drawn with
    // formats; so is every piece when asked to.
    const bool withPreedit = !preedit_.isEmpty() && caretIn(l, p);
    l.withFormats = withPreedit || drawWithFormats_;
    if (l.withFormats) {
        QList<QTextLayout::FormatRange> formats;
        for (const Run &r : runs) {
            if (r.color == 0)
                continue; // black as it is
            QTextLayout::FormatRange f;
            f.start = r.start;
            f.length = r.length;
            f.format.setForeground(PaletteColor(r.color));
            formats.append(f);
        }
        if (withPreedit) {
            l.layout->setPreeditArea(caret_ - l.start, preedit_);
            // The input method counts its formats from the start of the preedit text; the layout
            // wants them from the start of the piece, so each is moved by the caret's offset.
            for (QTextLayout::FormatRange f : preeditFormats_) {
                f.start += caret_ - l.start;
                formats.append(f);
            }
        }
        l.layout->setFormats(formats);
    }

    l.layout->beginLayout();
    const qreal width = textWidth();
    int rows = 0;
    while (true) {
        QTextLine line = l.layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // Rows are placed at multiples of rowHeight_ instead of at the line's natural height, so
        // that a row number can be had from a pixel position by division alone.
        line.setPosition(QPointF(0, rows * rowHeight_));
        ++rows;
    }
    l.layout->endLayout();
    // At least one row, so that an empty line takes up space and the loops that subtract rows
    // always advance.
    l.rows = std::max(1, rows);
    if (!l.withFormats) {
        // Without formats the glyphs are taken out once, grouped by colour, and paintEvent() draws
        // them directly. One colour run can give several glyph runs, for instance when it spans
        // rows.
        for (const Run &r : runs) {
            const QList<QGlyphRun> glyphs = l.layout->glyphRuns(r.start, r.length);
            for (const QGlyphRun &g : glyphs)
                l.runs.emplace_back(g, r.color);
        }
    }
    // Map entries keep their address when others are added, so a caller may hold this reference
    // while laying out further pieces. Erasing or clearing entries ends that.
    return layouts_.emplace(p, std::move(l)).first->second;
}

// A caret on the boundary between two pieces touches both. Only the later one claims it, so it is
// drawn once; the end of a line's last piece has no later piece there and keeps it.
bool TextView::caretIn(const Laid &l, Piece p) const {
    if (caret_ < l.start || caret_ > l.start + l.length)
        return false;
    return caret_ < l.start + l.length || p.seg == pieceCount(p.line) - 1;
}

int TextView::rowOf(const Laid &l, int pos) const {
    int at = pos - l.start;
    if (!preedit_.isEmpty() && pos == caret_)
        at += preeditCursor_;
    const QTextLine line = l.layout->lineForTextPosition(std::clamp(at, 0, int(l.layout->text().size())));
    return line.isValid() ? line.lineNumber() : 0;
}

int TextView::textWidth() const {
    return std::max(20, viewport()->width() - 2 * kMargin);
}

// Only whole rows count: 100 pixels at 15 a row give 6. The minimum of 1 keeps paging and
// scrolling moving in a very low window.
int TextView::visibleRows() const {
    return std::max(1, viewport()->height() / rowHeight_);
}

// ---- Long lines and the scroll bar --------------------------------------------------

void TextView::findLongLines(int firstLine, int count) {
    std::vector<std::pair<int, int>> found;
    doc_.store().forEachLongLine(firstLine, count, kPieceChars, [&](int line, int length) {
        // Rounded up: a line of kPieceChars + 1 characters has 2 pieces, and so has one of exactly
        // twice kPieceChars.
        found.emplace_back(line, (length + kPieceChars - 1) / kPieceChars);
    });
    // Inserting in sorted place keeps the binary search in pieceCount() valid. Entries for these
    // lines must be gone beforehand, or they would be listed and counted twice.
    for (const auto &f : found) {
        longLines_.insert(std::lower_bound(longLines_.begin(), longLines_.end(), f), f);
        extraPieces_ += f.second - 1;
    }
}

int TextView::barValue(Piece p) const {
    int extra = 0;
    for (const auto &[line, pieces] : longLines_) {
        if (line >= p.line)
            break;
        extra += pieces - 1;
    }
    return p.line + extra + p.seg;
}

TextView::Piece TextView::fromBarValue(int value) const {
    int extra = 0;
    for (const auto &[line, pieces] : longLines_) {
        const int first = line + extra; // bar value of its first piece
        if (value < first)
            break;
        if (value < first + pieces)
            return {line, value - first};
        extra += pieces - 1;
    }
    return {std::min(value - extra, doc_.store().lineCount() - 1), 0};
}

void TextView::updateScrollBar() {
    QScrollBar *bar = verticalScrollBar();
    // Setting the range or value can call scrollContentsBy(), which would set top_ again from the
    // bar and reset topRow_ to 0. The flag makes it return at once, so the row inside the top
    // piece survives.
    settingBar_ = true;
    bar->setRange(0, doc_.store().lineCount() - 1 + extraPieces_);
    bar->setPageStep(visibleRows());
    bar->setSingleStep(1);
    bar->setValue(barValue(top_));
    settingBar_ = false;
}

// Handles changes that come from the bar itself. The bar knows pieces but not rows, so the view
// starts at the first row of the chosen piece.
void TextView::scrollContentsBy(int, int) {
    if (settingBar_)
        return;
    top_ = fromBarValue(verticalScrollBar()->value());
    topRow_ = 0;
    viewport()->update();
}

// Moves the top by rows, laying out only the pieces passed over. From row 1, moving by -3 gives r
// = -2; if the piece before has 5 rows, the top becomes its row 3. Movement stops at the first row
// and at the last row of the text.
void TextView::moveTop(int rows) {
    int r = topRow_ + rows;
    Piece p = top_;
    while (r < 0) {
        if (!prev(p)) {
            r = 0;
            break;
        }
        r += laid(p).rows;
    }
    while (r >= laid(p).rows) {
        // The step is tried on a copy because the rows of the current piece still have to be
        // subtracted once it is known that another piece follows.
        Piece q = p;
        if (!next(q)) {
            r = laid(p).rows - 1;
            break;
        }
        r -= laid(p).rows;
        p = q;
    }
    top_ = p;
    topRow_ = r;
    updateScrollBar();
    viewport()->update();
}

// Scrolls as little as needed: a caret above the view gets the top row, one below gets the bottom
// row, and one in view changes nothing. The comparison orders by piece first and by row within the
// piece second.
void TextView::ensureCaretVisible() {
    const Piece p = pieceOf(caret_);
    const int row = rowOf(laid(p), caret_);
    if (std::tie(p, row) < std::tie(top_, topRow_)) {
        top_ = p;
        topRow_ = row;
        updateScrollBar();
        return;
    }
    const int rows = visibleRows();
    int above = -topRow_; // rows from the top of the view to the start of q
    Piece q = top_;
    while (above < rows) {
        if (q == p) {
            if (above + row < rows)
                return; // in view
            break;
        }
        above += laid(q).rows;
        if (!next(q))
            break;
    }
    // the caret's row at the bottom of the view
    top_ = p;
    topRow_ = row;
    // The caret's row was just made the top; going back rows - 1 rows puts it last in the view.
    // This lays out one viewful at most, however far the caret jumped.
    moveTop(-(rows - 1));
}

// ---- Editing ------------------------------------------------------------------------

int TextView::pieceY(Piece p) const {
    // Negative when the view starts inside the top piece. The walk goes downwards from top_, so a
    // piece above the view is never met and ends as kNotInView.
    int y = -topRow_ * rowHeight_;
    Piece q = top_;
    while (y < viewport()->height()) {
        if (q == p)
            return y;
        y += laid(q).rows * rowHeight_;
        if (!next(q))
            break;
    }
    return kNotInView;
}

void TextView::changed(const LineChange &change, int lengthDelta) {
    const int lastOld = change.firstLine + change.oldLines;
    const int shift = change.newLines - change.oldLines;
    // An edit within one line of normal length repaints that line alone, unless its rows
    // changed; anything else the whole view.
    const Piece edited{change.firstLine, 0};
    const Piece topBefore = top_;
    int oldRows = -1;
    // Here pieceCount() still answers for the old text, since longLines_ is updated further down.
    // The later call with the same line answers for the new text, so both must be one piece for
    // the small repaint.
    if (change.oldLines == 0 && change.newLines == 0 && pieceCount(change.firstLine) == 1) {
        const auto it = layouts_.find(edited);
        if (it != layouts_.end())
            oldRows = it->second.rows;
    }
    // the layouts of the lines changed go; those after them move
    std::map<Piece, Laid> kept;
    for (auto &[p, l] : layouts_) {
        if (p.line < change.firstLine) {
            kept.emplace(p, std::move(l));
        } else if (p.line > lastOld) {
            // The start is a position in the whole text and moves with the edit. The layout itself
            // counts from the piece's start and can be reused unchanged.
            l.start += lengthDelta;
            kept.emplace(Piece{p.line + shift, p.seg}, std::move(l));
        }
    }
    layouts_.swap(kept);
    // the long lines among them likewise
    std::vector<std::pair<int, int>> lines;
    extraPieces_ = 0;
    for (auto [line, pieces] : longLines_) {
        if (line >= change.firstLine && line <= lastOld)
            continue;
        if (line > lastOld)
            line += shift;
        lines.emplace_back(line, pieces);
        extraPieces_ += pieces - 1;
    }
    longLines_.swap(lines);
    // newLines + 1 lines were touched, because the first changed line counts as well. Their old
    // entries were left out above, so none is listed twice.
    findLongLines(change.firstLine, change.newLines + 1);
    // the view's top stays on its line, or on the first changed one
    if (top_.line > lastOld)
        top_.line += shift;
    else if (top_.line > change.firstLine + change.newLines)
        top_ = {change.firstLine + change.newLines, 0};
    // The line may now have fewer pieces. This has to follow the update of longLines_, and it has
    // to precede the scroll bar, which takes its value from top_.
    top_.seg = std::min(top_.seg, pieceCount(top_.line) - 1);
    updateScrollBar();
    // laid() builds the new layout here in order to compare its height with the old one. With
    // equal rows, nothing below has moved and repainting the edited line's strip is enough.
    if (oldRows > 0 && top_ == topBefore && pieceCount(change.firstLine) == 1 &&
        laid(edited).rows == oldRows) {
        const int y = pieceY(edited);
        if (y != kNotInView) {
            viewport()->update(QRect(0, y, viewport()->width(), oldRows * rowHeight_));
            return;
        }
    }
    viewport()->update();
}

// Replaces the selection, or inserts at the caret if there is none. Empty text deletes the
// selection, and does nothing without one. The typing flag reaches doc_ only for a single
// character typed with nothing selected.
void TextView::insert(const QString &text, bool typing) {
    const int a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
    if (a == b && text.isEmpty())
        return;
    const int before = doc_.length();
    const LineChange change = doc_.edit(a, b - a, text, caret_, typing && a == b && text.size() == 1);
    changed(change, doc_.length() - before);
    setCaret(a + int(text.size()));
}

// The length is read before the undo so that changed() learns by how much later text moved. The
// caret is set from the local variable handed to doc_.undo(), after the caches have been updated.
void TextView::undo() {
    const int before = doc_.length();
    int caret = caret_;
    if (!doc_.canUndo())
        return;
    const LineChange change = doc_.undo(caret);
    changed(change, doc_.length() - before);
    setCaret(caret);
}

void TextView::redo() {
    const int before = doc_.length();
    int caret = caret_;
    if (!doc_.canRedo())
        return;
    const LineChange change = doc_.redo(caret);
    changed(change, doc_.length() - before);
    setCaret(caret);
}

void TextView::setCaret(int pos, bool keepAnchor) {
    // Without a selection before or after and without scrolling, only the caret's old and
    // new places are painted again.
    const Piece topBefore = top_;
    const int topRowBefore = topRow_;
    const bool selectionBefore = anchor_ != caret_;
    // Taken before caret_ changes, as it is the old place that must be cleared of the caret.
    const QRect caretBefore = caretRect();
    caret_ = std::clamp(pos, 0, doc_.length());
    if (!keepAnchor)
        anchor_ = caret_;
    // Any caret movement forgets the column kept for vertical moves; moveCaretRows() puts it back
    // after its own call.
    desiredX_ = -1;
    ensureCaretVisible();
    restartBlink();
    if (!selectionBefore && anchor_ == caret_ && top_ == topBefore && topRow_ == topRowBefore) {
        viewport()->update(caretBefore);
        viewport()->update(caretRect());
    } else {
        viewport()->update();
    }
}

QString TextView::selectedText() const {
    const int a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
    return doc_.store().text(a, b - a);
}

// Moves the caret up or down by rows while holding its horizontal place. Starting at x = 200 and
// crossing a row only 50 wide, the caret stops at that row's end but returns to 200 on the next
// wide row, because x and not the reached place is remembered.
void TextView::moveCaretRows(int rows, bool keepAnchor) {
    Piece p = pieceOf(caret_);
    const Laid &from = laid(p);
    const QTextLine line = from.layout->lineAt(rowOf(from, caret_));
    const qreal x = desiredX_ >= 0 ? desiredX_ : line.cursorToX(caret_ - from.start);
    int r = line.lineNumber() + rows;
    while (r < 0) {
        if (!prev(p)) // above the first row: the start of the text
            return setCaret(0, keepAnchor);
        r += laid(p).rows;
    }
    while (r >= laid(p).rows) {
        Piece q = p;
        if (!next(q)) // below the last row: the end of the text
            return setCaret(doc_.length(), keepAnchor);
        r -= laid(p).rows;
        p = q;
    }
    const Laid &to = laid(p);
    const QTextLine target = to.layout->lineAt(r);
    setCaret(to.start + target.xToCursor(x), keepAnchor);
    // Must come after setCaret(), which resets it to -1.
    desiredX_ = x;
}

void TextView::keyPressEvent(QKeyEvent *e) {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const TextStore &s = doc_.store();
    if (e == QKeySequence::Undo)
        return undo();
    if (e == QKeySequence::Redo)
        return redo();
    // Sets the caret directly instead of through setCaret(), so the view does not scroll to the
    // end of the text.
    if (e == QKeySequence::SelectAll) {
        anchor_ = 0;
        caret_ = doc_.length();
        viewport()->update();
        return;
    }
    if (e == QKeySequence::Copy || e == QKeySequence::Cut) {
        if (anchor_ != caret_) {
            QApplication::clipboard()->setText(selectedText());
            if (e == QKeySequence::Cut)
                insert(QString());
        }
        return;
    }
    if (e == QKeySequence::Paste) {
        insert(QApplication::clipboard()->text());
        return;
    }
    // Returns how many code units to step back: 2 when the unit two places back is a high
    // surrogate, so that a pair is not split, otherwise 1. The check on pos keeps the read inside
    // the text.
    const auto charBefore = [&](int pos) {
        return pos >= 2 && IsHighSurrogate(s.text(pos - 2, 1).at(0)) ? 2 : 1;
    };
    switch (e->key()) {
    case Qt::Key_Left:
        if (!shift && anchor_ != caret_)
            return setCaret(std::min(anchor_, caret_));
        return setCaret(caret_ - (caret_ > 0 ? charBefore(caret_) : 0), shift);
    case Qt::Key_Right:
        if (!shift && anchor_ != caret_)
            return setCaret(std::max(anchor_, caret_));
        return setCaret(s.alignUp(caret_ + 1), shift);
    case Qt::Key_Up:
        return moveCaretRows(-1, shift);
    case Qt::Key_Down:
        return moveCaretRows(1, shift);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // One row less than the view holds, so that a row stays visible as context: with 30 rows
        // in view it moves 29. View and caret move by the same amount, which keeps the caret at
        // about the same height unless an end of the text is reached.
        const int rows = (e->key() == Qt::Key_PageUp ? -1 : 1) * std::max(1, visibleRows() - 1);
        moveTop(rows);
        return moveCaretRows(rows, shift);
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool home = e->key() == Qt::Key_Home;
        if (ctrl)
            return setCaret(home ? 0 : doc_.length(), shift);
        // Without Ctrl, Home and End work on the wrapped row the caret is in, not on the whole
        // line.
        const Piece p = pieceOf(caret_);
        const Laid &l = laid(p);
        const QTextLine line = l.layout->lineAt(rowOf(l, caret_));
        int pos = l.start + line.textStart();
        if (!home) {
            pos += line.textLength();
            // a wrapped row ends before the space it broke at
            if (pos < l.start + l.length && line.textLength() > 0)
                --pos;
        }
        return setCaret(pos, shift);
    }
    case Qt::Key_Backspace:
        // Without a selection, one is made over the character before the caret and insert()
        // deletes it. At the start of the text the selection stays empty and insert() returns
        // without an edit.
        if (anchor_ == caret_ && caret_ > 0)
            anchor_ = caret_ - charBefore(caret_);
        return insert(QString());
    case Qt::Key_Delete:
        if (anchor_ == caret_ && caret_ < doc_.length())
            anchor_ = s.alignUp(caret_ + 1);
        return insert(QString());
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return insert(QStringLiteral("\n"));
    default:
        break;
    }
    const QString text = e->text();
    // Control characters are left to the base class, except the tab, which is inserted as text.
    if (!text.isEmpty() && !ctrl && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\t')))
        return insert(text, true);
    QAbstractScrollArea::keyPressEvent(e);
}

// ---- Mouse and wheel ----------------------------------------------------------------

int TextView::hitTest(const QPoint &point) const {
    int y = -topRow_ * rowHeight_;
    Piece p = top_;
    while (true) {
        const Laid &l = laid(p);
        const int height = l.rows * rowHeight_;
        if (point.y() < y + height) {
            const int row = std::max(0, (point.y() - y) / rowHeight_);
            const QTextLine line = l.layout->lineAt(std::min(row, l.rows - 1));
            return l.start + line.xToCursor(point.x() - kMargin);
        }
        y += height;
        if (!next(p))
            return doc_.length();
    }
}

void TextView::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton)
        return;
    selecting_ = true;
    setCaret(hitTest(e->position().toPoint()), e->modifiers() & Qt::ShiftModifier);
}

void TextView::mouseMoveEvent(QMouseEvent *e) {
    if (!selecting_ || !(e->buttons() & Qt::LeftButton))
        return;
    const QPoint at = e->position().toPoint();
    // While the pointer is dragged outside, each move event scrolls one row. Scrolling comes first
    // so that hitTest() works with the new top.
    if (at.y() < 0)
        moveTop(-1);
    else if (at.y() >= viewport()->height())
        moveTop(1);
    setCaret(hitTest(at), true);
}

void TextView::mouseReleaseEvent(QMouseEvent *) {
    selecting_ = false;
}

void TextView::wheelEvent(QWheelEvent *e) {
    const int steps = e->angleDelta().y() / 40; // three rows a notch
    // A positive delta means towards the start of the text, hence the minus; one notch of 120
    // gives 3 steps.
    if (steps != 0)
        moveTop(-steps);
    e->accept();
}

// ---- Input methods ------------------------------------------------------------------

void TextView::inputMethodEvent(QInputMethodEvent *e) {
    if (!e->commitString().isEmpty() || e->replacementLength() > 0) {
        // Cleared before the insertion, so that layouts built during the edit do not show the
        // preedit text beside the text that replaces it.
        preedit_.clear();
        insert(e->commitString());
    }
    // the caret's piece is laid out again with the new preedit text
    layouts_.erase(pieceOf(caret_));
    preedit_ = e->preeditString();
    preeditFormats_.clear();
    // The input cursor stands at the end of the preedit text unless an attribute says otherwise.
    preeditCursor_ = int(preedit_.size());
    for (const QInputMethodEvent::Attribute &a : e->attributes()) {
        if (a.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = a.start;
        } else if (a.type == QInputMethodEvent::TextFormat) {
            QTextLayout::FormatRange r;
            r.start = a.start;
            r.length = a.length;
            r.format = qvariant_cast<QTextFormat>(a.value).toCharFormat();
            preeditFormats_.append(r);
        }
    }
    if (!preedit_.isEmpty() && preeditFormats_.isEmpty()) { // underlined, as Qt's widgets show it
        QTextLayout::FormatRange r;
        r.start = 0;
        r.length = int(preedit_.size());
        r.format.setFontUnderline(true);
        preeditFormats_.append(r);
    }
    // Only the caret's piece shows the preedit text, so dropping that one layout is enough.
    // ensureCaretVisible() then builds it again, and therefore has to come after all preedit
    // members are set.
    layouts_.erase(pieceOf(caret_));
    ensureCaretVisible();
    viewport()->update();
    e->accept();
}

QVariant TextView::inputMethodQuery(Qt::InputMethodQuery query) const {
    const TextStore &s = doc_.store();
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return caretRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return caret_ - s.lineStart(s.lineOf(caret_));
    case Qt::ImAnchorPosition:
        // Given relative to the caret's line, like the cursor position. An anchor on another line
        // is moved to the nearer end of this one.
        return std::clamp(anchor_ - s.lineStart(s.lineOf(caret_)), 0, s.lineLength(s.lineOf(caret_)));
    case Qt::ImSurroundingText: {
        const int line = s.lineOf(caret_);
        return s.lineLength(line) <= kPieceChars ? s.lineText(line) : QString();
    }
    case Qt::ImCurrentSelection:
        return std::abs(anchor_ - caret_) <= kPieceChars ? selectedText() : QString();
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// ---- Painting and the caret ---------------------------------------------------------

QRect TextView::caretRect() const {
    const Piece p = pieceOf(caret_);
    int y = -topRow_ * rowHeight_;
    Piece q = top_;
    while (y < viewport()->height()) {
        const Laid &l = laid(q);
        if (q == p) {
            int at = caret_ - l.start + (preedit_.isEmpty() ? 0 : preeditCursor_);
            const QTextLine line = l.layout->lineForTextPosition(at);
            if (!line.isValid())
                return {};
            const int x = kMargin + int(line.cursorToX(at));
            return QRect(x - 1, y + line.lineNumber() * rowHeight_, 3, rowHeight_);
        }
        y += l.rows * rowHeight_;
        if (!next(q))
            break;
    }
    return {};
}

void TextView::paintEvent(QPaintEvent *event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, palette().base());
    painter.setPen(palette().text().color());
    // Marks are cleared here, set again for each piece met on the way down, and decide at the end
    // which layouts are kept.
    for (auto &[p, l] : layouts_)
        l.inView = false;

    const int selA = std::min(anchor_, caret_), selB = std::max(anchor_, caret_);
    QTextCharFormat selected;
    selected.setBackground(palette().highlight());
    selected.setForeground(palette().highlightedText());

    // the top piece may have fewer rows since an edit
    topRow_ = std::min(topRow_, laid(top_).rows - 1);
    int y = -topRow_ * rowHeight_;
    Piece p = top_;
    while (y < viewport()->height()) {
        Laid &l = laid(p);
        l.inView = true;
        const int height = l.rows * rowHeight_;
        // A piece outside the area to repaint is not drawn, but it is already marked as in view,
        // so a small repaint such as a caret blink does not throw its layout away.
        if (y + height > area.top() && y <= area.bottom()) {
            QList<QTextLayout::FormatRange> selections;
            if (selA < selB && selB > l.start && selA <= l.start + l.length) {
                QTextLayout::FormatRange r;
                r.start = std::max(selA, l.start) - l.start;
                r.length = std::min(selB, l.start + l.length) - l.start - r.start;
                r.format = selected;
                if (r.length > 0)
                    selections.append(r);
            }
            const QPointF at(kMargin, y);
            if (l.withFormats) {
                l.layout->draw(&painter, at, selections, area);
            } else {
                // the selection's background with its glyphs in the highlighted text's
                // colour, then the glyphs in their colours around it
                QRegion selectedArea;
                if (!selections.isEmpty()) {
                    for (int i = 0; i < l.layout->lineCount(); ++i) {
                        const QTextLine row = l.layout->lineAt(i);
                        const int from = l.start + row.textStart();
                        const int to = from + row.textLength();
                        const int a = std::max(selA, from), b = std::min(selB, to);
                        // Skips rows the selection does not touch. A selection that begins exactly
                        // at the row's end and goes on has a == b too, but it still gets the
                        // highlight from there to the right edge.
                        if (a > b || (a == b && selB <= to))
                            continue;
                        const qreal x1 = row.cursorToX(a - l.start);
                        // A selection that continues beyond the row is highlighted to the full
                        // text width. For a row of 10 to 30 and a selection of 25 to 50, a is 25,
                        // b is 30, and the right edge is textWidth().
                        const qreal x2 = selB > to ? textWidth() : row.cursorToX(b - l.start);
                        const QRectF r(at.x() + x1, at.y() + row.y(), x2 - x1, rowHeight_);
                        painter.fillRect(r, palette().highlight());
                        selectedArea += r.toAlignedRect();
                    }
                }
                painter.save();
                if (!selectedArea.isEmpty()) {
                    painter.setClipRegion(selectedArea);
                    painter.setPen(palette().highlightedText().color());
                    for (const auto &[glyphs, color] : l.runs)
                        painter.drawGlyphRun(at, glyphs);
                    // The second clip replaces the first, so it has to exclude the selected area
                    // and be limited to the repaint area explicitly. Clipping, instead of
                    // splitting glyph runs, lets a glyph that crosses the selection's edge show
                    // both colours.
                    painter.setClipRegion(QRegion(area).subtracted(selectedArea));
                }
                for (const auto &[glyphs, color] : l.runs) {
                    painter.setPen(PaletteColor(color));
                    painter.drawGlyphRun(at, glyphs);
                }
                painter.restore();
            }
            if (caretOn_ && hasFocus() && caretIn(l, p)) {
                const int pos = caret_ - l.start + (preedit_.isEmpty() ? 0 : preeditCursor_);
                l.layout->drawCursor(&painter, at, pos, 1);
            }
        }
        y += height;
        if (!next(p))
            break;
    }
    // only the lines in view keep their layouts
    for (auto it = layouts_.begin(); it != layouts_.end();)
        it = it->second.inView ? std::next(it) : layouts_.erase(it);
}

void TextView::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    layouts_.clear(); // laid out again at the new width
    updateScrollBar();
}

// Shows the caret at once after a movement and begins a new interval. The flash time covers one on
// and off cycle, so 1000 ms switches the caret every 500 ms. With a time of 0 or less it stays on
// without blinking.
void TextView::restartBlink() {
    caretOn_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void TextView::timerEvent(QTimerEvent *event) {
    if (event->timerId() != blink_.timerId())
        return QAbstractScrollArea::timerEvent(event);
    caretOn_ = !caretOn_;
    // Empty when the caret is scrolled out of view; the blinking goes on, but nothing needs
    // painting.
    const QRect r = caretRect();
    if (!r.isEmpty())
        viewport()->update(r);
}

void TextView::focusInEvent(QFocusEvent *event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
    viewport()->update(caretRect());
}

// Stops the timer as well as hiding the caret, as the next tick would otherwise switch caretOn_
// back.
void TextView::focusOutEvent(QFocusEvent *event) {
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    caretOn_ = false;
    viewport()->update(caretRect());
}

} // namespace tarvane::textview
