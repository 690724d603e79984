#include "editor/TextBoxEdit.h"

#include "platform/EventGuard.h"

#include "core/TextHelpers.h"
#include "editor/PartBreaks.h"
#include "editor/StandIns.h"
#include "editor/TextBoxEditPrivate.h"
#include "platform/Clipboard.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <utility>

namespace tarvane {

namespace {

// The format of the mark beside a box's own selection in the data it gives out.
constexpr char kSelectionMarkFormat[] = "application/x-tarvane-box-selection";

// CR LF, LF and CR each become one '\n'; colours (when given) follow their characters.
void NormalizeLineBreaks(QString &text, std::vector<std::uint8_t> *colors) {
    if (!text.contains(QLatin1Char('\r')))
        return;
    qsizetype out = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            c = QLatin1Char('\n');
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        }
        if (colors && out < static_cast<qsizetype>(colors->size()) &&
            i < static_cast<qsizetype>(colors->size()))
            (*colors)[out] = (*colors)[i];
        text[out++] = c;
    }
    text.truncate(out);
    if (colors)
        colors->resize(out, 0);
}

QString ToBoxText(QString text) {
    NormalizeLineBreaks(text, nullptr);
    PutStandIns(text);
    return text;
}

// Rich text's text made ready for the document likewise.
void ToBoxText(StyledText &styled) {
    NormalizeLineBreaks(styled.text, &styled.colors);
    PutStandIns(styled.text);
}

} // namespace

// ---- inner state ----

TextBoxEdit::Private::Private(TextBoxEdit *box)
    : q(box), painter(box->document(), colors, palette) {}

void TextBoxEdit::Private::onContentsChange(int pos, int removed, int added) {
    firstChange = std::min(firstChange, pos);
    if (loading || ownColors || PuttingBackLineMark())
        return;
    // Qt may count the final paragraph separator in both numbers: trust the lengths.
    const int oldSize = colors.size();
    const int newSize = q->document()->characterCount() - 1;
    pos = std::clamp(pos, 0, oldSize);
    removed = std::clamp(removed, 0, oldSize - pos);
    added = removed + (newSize - oldSize);
    if (added < 0) {
        removed -= added;
        added = 0;
        pos = std::min(pos, oldSize - removed);
    }
    colors.replace(pos, removed, added, insertionColor(pos, removed));
    pendingColor = -1;
    painter.textChanged(pos, added);
}

ColorBuffer::Index TextBoxEdit::Private::insertionColor(int pos, int removed) const {
    if (pendingColor >= 0 && pendingPos == pos)
        return static_cast<ColorBuffer::Index>(pendingColor);
    if (removed > 0) // a replaced selection passes on the colour of its first character
        return colors.at(pos);
    return pos > 0 ? colors.at(pos - 1) : 0;
}

bool TextBoxEdit::Private::hasPendingColor() const {
    const QTextCursor cursor = q->textCursor();
    return pendingColor >= 0 && !cursor.hasSelection() && cursor.position() == pendingPos;
}

void TextBoxEdit::Private::onCursorMoved() {
    if (!hasPendingColor())
        pendingColor = -1;
    const QTextCursor cursor = q->textCursor();
    if (cursor.anchor() == lastAnchor && cursor.position() == lastPosition)
        return;
    lastAnchor = cursor.anchor();
    lastPosition = cursor.position();
    emit q->SelChange();
}

void TextBoxEdit::Private::load(StyledText &&styled) {
    // The wrap mode is chosen before the text is laid out: changing it afterwards lays
    // every line out again, and one very long line at word boundaries may never finish.
    chooseWrapMode(LongestLine(styled.text));
    fillDocument([&] {
        if (styled.text.size() <= chunkedLoadSize) {
            q->setPlainText(QString());
            // The first line is in view: its shaping is kept from the start. Otherwise a
            // long first line is shaped twice, once to lay it out and once more to find
            // where the caret is.
            q->document()->firstBlock().layout()->setCacheEnabled(true);
            QTextCursor cursor(q->document());
            if (styled.colors.empty())
                InsertLoadedText(cursor, styled.text); // long lines in parts
            else
                cursor.insertText(styled.text); // the colours are the text's, one for one
            q->moveCursor(QTextCursor::Start);  // the insertion pushed the caret to the end
            return;
        }
        qsizetype from = 0;
        loadInPieces(
            [&] {
                // Whole lines of about loadChunk characters.
                const QString &text = styled.text;
                if (from >= text.size())
                    return QString();
                qsizetype to = std::min(text.size(), from + loadChunk);
                const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), to);
                to = lineEnd < 0 ? text.size() : lineEnd + 1;
                QString piece = text.sliced(from, to - from);
                from = to;
                return piece;
            },
            {});
    });
    // The document holds the text now: a huge one is let go of before its colours are made.
    styled.text = QString();
    colors.reset(q->TextLength(), 0);
    styled.colors.resize(std::min<std::size_t>(styled.colors.size(), colors.size()));
    if (!styled.colors.empty() && !styled.palette.empty()) {
        const std::vector<ColorBuffer::Index> mapped = mapColors(styled);
        colors.write(0, mapped.data(), static_cast<int>(mapped.size()));
    }
    finishLoad();
}

void TextBoxEdit::Private::fillDocument(const std::function<void()> &put) {
    QTextDocument *doc = q->document();
    loading = true;
    ForgetPartBreaks(doc);
    doc->setUndoRedoEnabled(false);
    // The scroll bar stays put while the text goes in. Were it to appear when the text
    // outgrows the view, the narrower view would lay every line in so far out again and
    // give each one a layout of its own.
    const Qt::ScrollBarPolicy scrollBar = q->verticalScrollBarPolicy();
    q->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    put();
    q->setVerticalScrollBarPolicy(scrollBar);
    doc->setUndoRedoEnabled(true);
    loading = false;
}

void TextBoxEdit::Private::finishLoad() {
    pendingColor = -1;
    painter.invalidateAll();
    q->viewport()->update();
    emit q->Change();
}

qsizetype TextBoxEdit::Private::LongestLine(const QString &text) {
    qsizetype longest = 0;
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

void TextBoxEdit::Private::chooseWrapMode(qsizetype longestLine) {
    // Qt's search for a word boundary makes laying out one very long line take time that
    // grows with the square of its length (a 300,000-character line takes seconds). A text
    // with such a line wraps anywhere instead, which is linear.
    q->setWordWrapMode(longestLine > kLongLine ? QTextOption::WrapAnywhere
                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TextBoxEdit::Private::keepShapingOf(QTextBlock first, int count) {
    std::vector<int> inView;
    for (QTextBlock block = first; block.isValid() && count > 0; block = block.next(), --count) {
        if (QTextLayout *layout = block.layout(); !layout->cacheEnabled())
            layout->setCacheEnabled(true);
        inView.push_back(block.blockNumber());
    }
    QTextDocument *doc = q->document();
    for (const int number : shapedBlocks) {
        if (std::find(inView.begin(), inView.end(), number) != inView.end())
            continue;
        // A number may name another line since an edit: dropping its shaping costs only
        // a new layout of it when it is next shown.
        const QTextBlock block = doc->findBlockByNumber(number);
        QTextLayout *layout = block.isValid() ? block.layout() : nullptr;
        if (!layout || !layout->cacheEnabled())
            continue;
        // An empty layout pass drops the shaping (and the lines, which are laid out again
        // when the line is next needed) without telling the document of a change.
        layout->setCacheEnabled(false);
        layout->beginLayout();
        layout->endLayout();
    }
    shapedBlocks.swap(inView);
}

void TextBoxEdit::Private::loadInPieces(const std::function<QString()> &nextPiece,
                                        const PieceIn &pieceIn) {
    // A very large text goes in piece by piece, whole lines at a time, and the window
    // keeps repainting in between, so that the editor never seems to hang while it loads.
    const BusyScope busy; // the events run below must not close this box's window
    q->setPlainText(QString());
    colors.reset(0);
    QTextCursor cursor(q->document());
    for (QString piece = nextPiece(); !piece.isEmpty(); piece = nextPiece()) {
        const int at = colors.size();
        cursor.movePosition(QTextCursor::End);
        QString text = ToBoxText(std::move(piece));
        InsertLoadedText(cursor, text, &text);
        colors.replace(at, 0, int(text.size()), 0);
        if (pieceIn)
            pieceIn(text, at);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    q->moveCursor(QTextCursor::Start);
}

std::vector<ColorBuffer::Index> TextBoxEdit::Private::mapColors(const StyledText &styled) {
    std::vector<ColorBuffer::Index> table;
    table.reserve(styled.palette.size());
    for (const RtfColor &c : styled.palette)
        table.push_back(palette.indexOf(c));
    std::vector<ColorBuffer::Index> out(
        std::max<std::size_t>(std::size_t(styled.text.size()), styled.colors.size()), 0);
    const std::size_t n = std::min(out.size(), styled.colors.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t c = styled.colors[i];
        out[i] = c < table.size() ? table[c] : 0;
    }
    return out;
}

void TextBoxEdit::Private::setColors(int first, const std::vector<ColorBuffer::Index> &values) {
    colors.write(first, values.data(), static_cast<int>(values.size()));
    painter.invalidateRange(first, static_cast<int>(values.size()));
    q->viewport()->update();
}

void TextBoxEdit::Private::fillColor(int first, int length, ColorBuffer::Index color) {
    colors.fill(first, length, color);
    painter.invalidateRange(first, length);
    q->viewport()->update();
}

QString TextBoxEdit::Private::rawText(int first, int length) const {
    const int total = q->TextLength();
    first = clampPos(first);
    const int last = std::clamp(first + std::max(length, 0), first, total);
    if (first == 0 && last == total) {
        QString raw = q->document()->toRawText();
        raw.truncate(total); // in place: the text is not copied again
        return raw;
    }
    QTextCursor cursor(q->document());
    cursor.setPosition(first);
    cursor.setPosition(last, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

QString TextBoxEdit::Private::fileText(int first, int length) const {
    QString text = rawText(first, length);
    first = clampPos(first);
    DropPartBreaks(text, first, PartBreaksIn(q->document(), first, first + int(text.size())));
    return text;
}

int TextBoxEdit::Private::clampPos(int pos) const {
    return std::clamp(pos, 0, q->TextLength());
}

QByteArray TextBoxEdit::Private::selectionMark() const {
    const QTextCursor cursor = q->textCursor();
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(QCoreApplication::applicationPid())
        .arg(serial)
        .arg(q->document()->revision())
        .arg(cursor.selectionStart())
        .arg(cursor.selectionEnd())
        .toLatin1();
}

bool TextBoxEdit::Private::isOwnSelection(const QMimeData *data) const {
    const QString format = QString::fromLatin1(kSelectionMarkFormat);
    return data && q->textCursor().hasSelection() && data->hasFormat(format) &&
           data->data(format) == selectionMark();
}

void TextBoxEdit::Private::moveSelectionTo(int target) {
    QTextCursor selection = q->textCursor();
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    const int length = to - from;
    target = clampPos(target);
    if (target >= from && target <= to) {
        // Dropped onto itself: nothing moves, the caret goes where it was dropped.
        selection.setPosition(target);
        q->setTextCursor(selection);
        return;
    }
    // The part breaks stay behind: the text moved is the file's.
    QString moved = rawText(from, length);
    std::vector<ColorBuffer::Index> movedColors;
    colors.read(from, length, movedColors);
    DropPartBreaks(moved, from, PartBreaksIn(q->document(), from, to), &movedColors);
    const int movedLength = int(moved.size());
    const int at = target > to ? target - length : target;
    // Two edits joined into one undo step, each with its own colours. In one edit block Qt
    // would report a single change from the first position to the last, and everything
    // between the two places would take one colour.
    ownColors = true;
    QTextCursor cursor(q->document());
    cursor.beginEditBlock();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    RemoveSelectedText(cursor);
    cursor.endEditBlock();
    cursor.joinPreviousEditBlock();
    cursor.setPosition(at);
    InsertTypedText(cursor, moved);
    cursor.endEditBlock();
    ownColors = false;
    colors.replace(from, length, 0, 0);
    colors.replace(at, 0, movedLength, 0);
    colors.write(at, movedColors.data(), movedLength);
    pendingColor = -1;
    painter.textChanged(at < from ? from + movedLength : from, 0);
    painter.textChanged(at, movedLength);
    q->setTextCursor(cursor);
    q->ensureCursorVisible();
    q->viewport()->update();
    emit q->Pasted(at, movedLength);
}

// ---- the box ----

TextBoxEdit::TextBoxEdit(QWidget *parent) : TextBoxEdit(nullptr, parent) {}

TextBoxEdit::Private *TextBoxEdit::showing(TextBoxEdit *box, QTextDocument *text) {
    if (text)
        box->setDocument(text);
    return new Private(box);
}

TextBoxEdit::TextBoxEdit(QTextDocument *text, QWidget *parent)
    : QPlainTextEdit(parent), d(showing(this, text)) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QTextDocument *doc = document();
    // Lines run left to right, as source text does (right-to-left words within a line are
    // still shown in their own order). Left to find out, Qt would read the caret's whole
    // line at every blink of the caret: a few per cent of a core on a line of a million
    // characters, for as long as the window is open.
    QTextOption option = doc->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    doc->setDefaultTextOption(option);
    connect(doc, &QTextDocument::contentsChange, this,
            [this](int pos, int removed, int added) { d->onContentsChange(pos, removed, added); });
    connect(doc, &QTextDocument::contentsChanged, this, [this] {
        if (!d->loading)
            emit Change();
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { d->onCursorMoved(); });
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { d->onCursorMoved(); });
}

TextBoxEdit::~TextBoxEdit() = default;

QString TextBoxEdit::Text() const {
    return WithLineBreaks(d->fileText(0, TextLength()), NewLine);
}

QString TextBoxEdit::PlainText() const {
    return WithLineBreaks(d->fileText(0, TextLength()), QStringLiteral("\n"));
}

void TextBoxEdit::SetText(QString text) {
    StyledText styled;
    styled.text = ToBoxText(std::move(text));
    d->load(std::move(styled));
}

QString TextBoxEdit::TextRTF() const {
    return WriteRtf(Styled(0, TextLength()), BoxFont(), RtfExtent::Complete);
}

void TextBoxEdit::SetTextRTF(const QString &rtf) {
    StyledText styled = ReadRtf(rtf);
    ToBoxText(styled);
    d->load(std::move(styled));
}

void TextBoxEdit::SetTextInPieces(qsizetype longestLine, const std::function<QString()> &nextPiece,
                                  const PieceIn &pieceIn) {
    d->chooseWrapMode(longestLine);
    d->fillDocument([&] { d->loadInPieces(nextPiece, pieceIn); });
    if (d->colors.size() != TextLength()) // never so, unless a piece was changed going in
        d->colors.reset(TextLength(), 0);
    d->finishLoad();
}

int TextBoxEdit::SelStart() const {
    return textCursor().selectionStart();
}

void TextBoxEdit::SetSelStart(int pos) {
    SetSelection(pos, 0);
}

int TextBoxEdit::SelLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextBoxEdit::SetSelLength(int length) {
    SetSelection(SelStart(), length);
}

void TextBoxEdit::SetSelection(int first, int length) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(d->clampPos(first));
    cursor.setPosition(d->clampPos(first + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString TextBoxEdit::SelText() const {
    return WithLineBreaks(d->fileText(SelStart(), SelLength()), NewLine);
}

void TextBoxEdit::SetSelText(const QString &text) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    InsertTypedText(cursor, ToBoxText(text));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

QString TextBoxEdit::ClipboardText() const {
    return ClipboardService::ClipboardLineEnds(
        WithLineBreaks(d->fileText(SelStart(), SelLength()), QStringLiteral("\n")));
}

QMimeData *TextBoxEdit::createMimeDataFromSelection() const {
    // Qt's own copy would turn non-breaking spaces into spaces; ours gives the text as it is.
    auto *data = new QMimeData;
    data->setText(ClipboardText());
    data->setData(QString::fromLatin1(kSelectionMarkFormat), d->selectionMark());
    return data;
}

void TextBoxEdit::insertFromMimeData(const QMimeData *source) {
    if (isReadOnly() || !source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    const int first = cursor.selectionStart();
    cursor.beginEditBlock();
    InsertLoadedText(cursor, ToBoxText(source->text())); // a pasted page's long lines in parts
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    if (d->dropping) {
        d->dropped = {first, cursor.position() - first};
        return;
    }
    emit Pasted(first, cursor.position() - first);
}

void TextBoxEdit::WrapText(const QString &before, const QString &after) {
    const QString head = ToBoxText(before);
    const QString tail = ToBoxText(after);
    const int oldLength = TextLength();
    // Two edits joined into one undo step. In one edit block Qt would report a single
    // change from the start to the end, and the layout would walk every line of the old
    // text. A change at the very start may still be reported as a change of the whole first
    // block, which would give the old text one colour: the buffer is kept here instead.
    d->ownColors = true;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    InsertTypedText(cursor, tail);
    cursor.endEditBlock();
    cursor.joinPreviousEditBlock();
    cursor.movePosition(QTextCursor::Start);
    InsertTypedText(cursor, head);
    cursor.endEditBlock();
    d->ownColors = false;
    d->colors.replace(oldLength, 0, int(tail.size()), 0);
    d->colors.replace(0, 0, int(head.size()), 0);
    d->pendingColor = -1;
    d->painter.textChanged(int(head.size()) + oldLength, int(tail.size()));
    d->painter.textChanged(0, int(head.size()));
    viewport()->update();
}

QString TextBoxEdit::SelRTF() const {
    return WriteRtf(Styled(SelStart(), SelLength()), BoxFont(), RtfExtent::Selection);
}

void TextBoxEdit::SetSelRTF(const QString &rtf) {
    StyledText styled = ReadRtf(rtf);
    ToBoxText(styled);
    const std::vector<ColorBuffer::Index> mapped = d->mapColors(styled);
    const int first = SelStart();
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    InsertTypedText(cursor, styled.text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    d->setColors(first, mapped);
}

QColor TextBoxEdit::SelColor() const {
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return d->palette.color(d->colors.at(cursor.selectionStart()));
    if (d->hasPendingColor())
        return d->palette.color(static_cast<ColorBuffer::Index>(d->pendingColor));
    return d->palette.color(d->insertionColor(cursor.position(), 0));
}

void TextBoxEdit::SetSelColor(const QColor &color) {
    const ColorBuffer::Index index = d->palette.indexOf(color);
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        d->fillColor(SelStart(), SelLength(), index);
        return;
    }
    d->pendingColor = index;
    d->pendingPos = cursor.position();
}

void TextBoxEdit::ColorRanges(const std::vector<TextRange> &ranges, const QColor &color) {
    if (ranges.empty())
        return;
    const ColorBuffer::Index index = d->palette.indexOf(color);
    for (const TextRange &range : ranges)
        d->colors.fill(range.first, range.length, index);
    if (ranges.size() == 1)
        d->painter.invalidateRange(ranges.front().first, ranges.front().length);
    else
        d->painter.invalidateAll();
    viewport()->update();
}

int TextBoxEdit::TextLength() const {
    return std::max(document()->characterCount() - 1, 0);
}

QColor TextBoxEdit::ColorAt(int pos) const {
    return d->palette.color(d->colors.at(pos));
}

StyledText TextBoxEdit::Styled(int first, int length, bool partBreaksKept) const {
    first = d->clampPos(first);
    length = std::clamp(length, 0, TextLength() - first);
    StyledText styled;
    QString text = d->rawText(first, length);
    std::vector<ColorBuffer::Index> indices;
    d->colors.read(first, length, indices);
    if (!partBreaksKept)
        DropPartBreaks(text, first, PartBreaksIn(document(), first, first + length), &indices);
    styled.text = WithLineBreaks(std::move(text), QStringLiteral("\n"));
    // Only the colours in use go into the table, in the box's order; black stays first.
    bool used[BoxPalette::MaxColors] = {};
    for (ColorBuffer::Index c : indices)
        used[c] = true;
    std::uint8_t table[BoxPalette::MaxColors] = {};
    for (int c = 1; c < BoxPalette::MaxColors; ++c) {
        if (!used[c])
            continue;
        table[c] = static_cast<std::uint8_t>(styled.palette.size());
        styled.palette.push_back(d->palette.rtfColor(static_cast<ColorBuffer::Index>(c)));
    }
    styled.colors.resize(indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        styled.colors[i] = table[indices[i]];
    return styled;
}

void TextBoxEdit::ForEachLine(int first, int length,
                              const std::function<void(QStringView line, int at)> &visit) const {
    first = d->clampPos(first);
    const int last = std::clamp(first + std::max(length, 0), first, TextLength());
    QTextBlock block = document()->findBlock(first);
    // Each line starts where the one before it ended: asking a line for its position walks
    // the document's tree of lines.
    for (int start = block.position(); block.isValid();
         start += block.length(), block = block.next()) {
        if (start > last || (start == last && start > first))
            break;
        const QString line = block.text();
        const int from = std::max(first, start) - start;
        const int to = std::min<int>(last - start, line.size());
        visit(QStringView(line).sliced(from, std::max(to - from, 0)), start + from);
    }
}

int TextBoxEdit::GetLineFromChar(int pos) const {
    return document()->findBlock(d->clampPos(pos)).blockNumber();
}

bool TextBoxEdit::Locked() const {
    return isReadOnly();
}

void TextBoxEdit::SetLocked(bool locked) {
    setReadOnly(locked);
}

void TextBoxEdit::SetFocus() {
    setFocus();
}

void TextBoxEdit::SetPieceLoading(qsizetype threshold, qsizetype piece) {
    Private::chunkedLoadSize = threshold;
    Private::loadChunk = std::max<qsizetype>(piece, 1);
}

} // namespace tarvane
