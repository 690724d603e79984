/*
 * Holds a page as text in store_ and one colour per UTF-16 unit in colors_; the two must keep the
 * same length, so each change is made to both. Loading normalises the file piece by piece, appends
 * it and colours the tags as a running scanner finds them. An edit works out the span to recolour,
 * saves what it holds, replaces the text and colours the span again. Undo and redo share one
 * routine that takes a step from one stack, puts its text and colours back and pushes the opposite
 * step on the other.
 */
#include "ColoredText.h"

#include "core/TagColoring.h"

#include <QByteArrayView>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace tarvane::textview {

namespace {

constexpr qint64 kPieceBytes = 2 * 1024 * 1024; // read and coloured at a time

// Where to end a piece of the first n bytes: after its last line break, or else (a long
// line) where no character of a comment's "<!--" or "-->", no CR and no UTF-8 character is
// cut, so that the tag scanner may take the pieces one by one. n when there is no such place.
qsizetype PieceEnd(const char *p, qsizetype n) {
    if (const void *nl = memrchr(p, '\n', std::size_t(n)))
        return static_cast<const char *>(nl) - p + 1;
    const auto special = [](char c) {
        return c == '<' || c == '!' || c == '-' || c == '>' || c == '\r';
    };
    // The characters on both sides of the cut must be plain. For "ab<!--" the search goes back to
    // c = 1, so "a" is taken and "b<!--" waits for the next bytes.
    for (qsizetype c = n - 1; c > 0; --c)
        if ((static_cast<unsigned char>(p[c]) & 0xC0) != 0x80 && !special(p[c]) && !special(p[c - 1]))
            return c;
    return n;
}

} // namespace

bool ColoredText::load(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    store_.clear();
    colors_.reset(0);
    undo_.clear();
    redo_.clear();

    TagSpanScanner scanner;
    std::vector<TagSpan> spans;
    int at = 0;
    const auto colorSpans = [&] {
        for (const TagSpan &s : spans)
            colors_.fill(int(s.first), int(s.length), 1);
        spans.clear();
    };
    const auto take = [&](const char *p, qsizetype n) {
        QString text;
        if (QByteArrayView(p, n).isValidUtf8() && !std::memchr(p, '\r', std::size_t(n))) {
            text = QString::fromUtf8(p, n);
            store_.append(p, std::size_t(n));
        } else { // decoded as well as it goes, line ends made '\n'
            text = QString::fromUtf8(p, n);
            // CR LF goes first, or it would turn into two line breaks.
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            // The stored bytes are made from the decoded text, so an invalid byte goes in as
            // U+FFFD and the store counts the same units as text.size().
            const QByteArray utf8 = text.toUtf8();
            store_.append(utf8.constData(), std::size_t(utf8.size()));
        }
        // The new units need colours before any span is filled, as spans are document positions.
        colors_.replace(at, 0, int(text.size()), 0);
        scanner.feed(text, at, spans);
        colorSpans();
        at += int(text.size());
    };

    QByteArray buffer;
    qsizetype carried = 0;
    bool first = true;
    while (true) {
        buffer.resize(carried + kPieceBytes);
        const qint64 got = file.read(buffer.data() + carried, kPieceBytes);
        const bool end = got <= 0;
        const qsizetype size = carried + std::max<qint64>(got, 0);
        qsizetype from = 0;
        if (first && size >= 3 && std::memcmp(buffer.constData(), "\xEF\xBB\xBF", 3) == 0)
            from = 3; // the byte-order mark is no text
        first = false;
        const qsizetype cut = end ? size : from + PieceEnd(buffer.constData() + from, size - from);
        if (cut > from)
            take(buffer.constData() + from, cut - from);
        carried = size - cut;
        // The rest moves to the front and the next read goes in behind it; memmove, as the two
        // ranges may overlap.
        std::memmove(buffer.data(), buffer.constData() + cut, std::size_t(carried));
        if (end)
            break;
    }
    scanner.finish(at, spans);
    colorSpans();
    return true;
}

void ColoredText::setText(const QString &text) {
    store_.clear();
    const QByteArray utf8 = text.toUtf8();
    store_.append(utf8.constData(), std::size_t(utf8.size()));
    colors_.reset(store_.length(), 0);
    colorTags(0, store_.length());
    undo_.clear();
    redo_.clear();
}

void ColoredText::recolorSpan(int pos, int removed, int &first, int &last) const {
    const int lineA = store_.lineOf(pos), lineB = store_.lineOf(pos + removed);
    // An edit at 10000 in a single line of 20000 characters gives 5904 to 14096. alignUp also
    // holds the ends within the text and out of surrogate pairs.
    first = std::max(store_.lineStart(lineA), store_.alignUp(pos - kRecolorReach));
    last = std::min(store_.lineStart(lineB) + store_.lineLength(lineB),
                    store_.alignUp(pos + removed + kRecolorReach));
}

void ColoredText::colorTags(int first, int length) {
    if (length <= 0)
        return;
    const QString text = store_.text(first, length);
    colors_.fill(first, length, 0);
    for (const TagSpan &s : FindTagSpans(text))
        colors_.fill(first + int(s.first), int(s.length), 1);
}

LineChange ColoredText::replaceSpan(int at, int length, const QString &text,
                                    const std::vector<ColorBuffer::Index> *colors) {
    LineChange change;
    // The lines must be counted before the text changes.
    change.firstLine = store_.lineOf(at);
    change.oldLines = store_.lineOf(at + length) - change.firstLine;
    change.newLines = int(text.count(QLatin1Char('\n')));
    store_.replace(at, length, text);
    colors_.replace(at, length, int(text.size()), 0);
    if (colors && !colors->empty())
        colors_.write(at, colors->data(), int(colors->size()));
    return change;
}

LineChange ColoredText::edit(int pos, int removed, const QString &text, int caretBefore, bool typing) {
    int first = 0, last = 0;
    recolorSpan(pos, removed, first, last);
    Swap step;
    step.at = first;
    step.text = store_.text(first, last - first);
    colors_.read(first, last - first, step.colors);
    step.length = last - first - removed + int(text.size());
    step.caret = caretBefore;
    step.typing = typing;

    const LineChange change = replaceSpan(pos, removed, text, nullptr);
    colorTags(first, step.length);

    redo_.clear();
    // The step before already holds the span from before the first key, so only its length grows.
    // After one key in a line of 10 characters it is 11, the length the next key finds there.
    if (typing && !undo_.empty() && undo_.back().typing && undo_.back().at == first &&
        undo_.back().length == last - first)
        undo_.back().length = step.length; // the same line typed on: one step
    else
        undo_.push_back(std::move(step));
    return change;
}

// The span's present text and colours must be read before they are replaced. The opposite step
// keeps the caret passed in and is not marked as typing, so a key typed after a redo starts a step
// of its own.
LineChange ColoredText::swap(std::vector<Swap> &from, std::vector<Swap> &to, int &caret) {
    Swap step = std::move(from.back());
    from.pop_back();
    Swap back;
    back.at = step.at;
    back.text = store_.text(step.at, step.length);
    colors_.read(step.at, step.length, back.colors);
    back.length = int(step.text.size());
    back.caret = caret;
    const LineChange change = replaceSpan(step.at, step.length, step.text, &step.colors);
    caret = step.caret;
    to.push_back(std::move(back));
    return change;
}

LineChange ColoredText::undo(int &caret) {
    return undo_.empty() ? LineChange{} : swap(undo_, redo_, caret);
}

LineChange ColoredText::redo(int &caret) {
    return redo_.empty() ? LineChange{} : swap(redo_, undo_, caret);
}

} // namespace tarvane::textview
