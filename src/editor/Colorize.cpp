#include "editor/Colorize.h"

#include "core/Rtf.h"
#include "core/TagColoring.h"
#include "editor/ColoringProgress.h"
#include "editor/ColoringState.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/EditorFrame.h"
#include "editor/RichTextBox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace tarvane {

namespace {

// Ranges coloured one by one repaint only their lines; many at once repaint lazily.
constexpr std::size_t RangesColoredOneByOne = 64;

QColor TagQColor() {
    const TagColor color = CurrentTagColor();
    return QColor(color.red, color.green, color.blue);
}

void ColorRangesFew(RichTextBox *box, const std::vector<TextRange> &ranges, const QColor &color) {
    if (ranges.size() > RangesColoredOneByOne) {
        box->ColorRanges(ranges, color);
        return;
    }
    for (const TextRange &range : ranges)
        box->ColorRanges({range}, color);
}

// Tags found in a large range are coloured this many at a time.
constexpr std::size_t TagsColoredPerBatch = 4096;

std::vector<TextRange> ToRanges(const std::vector<TagSpan> &spans) {
    std::vector<TextRange> ranges;
    ranges.reserve(spans.size());
    for (const TagSpan &span : spans)
        ranges.push_back({int(span.first), int(span.length)});
    return ranges;
}

bool IsLineBreak(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n';
}

// Whether the box holds text (line breaks as '\n').
bool SameText(const RichTextBox *box, const QString &text) {
    if (text.size() != box->TextLength())
        return false;
    const QString raw = box->TextDocument()->toRawText();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar a = raw[i];
        const QChar b = text[i];
        if (a != b && !(b == u'\n' && IsLineBreak(a)) && TextCharacterOf(a.unicode()) != b)
            return false;
    }
    return true;
}

// The runs of each palette entry of styled.
std::vector<std::vector<TextRange>> ColorRuns(const StyledText &styled) {
    std::vector<std::vector<TextRange>> runs(styled.palette.size());
    const int n = static_cast<int>(std::min(styled.colors.size(), std::size_t(styled.text.size())));
    for (int i = 0; i < n;) {
        const std::uint8_t c = styled.colors[i];
        int j = i + 1;
        while (j < n && styled.colors[j] == c)
            ++j;
        if (c < runs.size())
            runs[c].push_back({i, j - i});
        i = j;
    }
    return runs;
}

} // namespace

TagColor CurrentTagColor() {
    const ColoringState &s = Coloring();
    return TagColor{s.TagColorRed, s.TagColorGreen, s.TagColorBlue};
}

QString PlainTextRtf(const QString &text) {
    StyledText styled;
    styled.text = text;
    styled.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    styled.text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    styled.colors.assign(styled.text.size(), 0);
    EditorFrame *frame = CurrentFrame();
    const RtfFont font = frame ? frame->conversionBox()->BoxFont() : RtfFont{};
    return WriteRtf(styled, font, RtfExtent::Complete);
}

QString ColorizeFragment(QString &text) {
    text = ColorTags(PlainTextRtf(text), CurrentTagColor());
    return text;
}

QString ColorizeDocument(QString &text) {
    QString rtf = PlainTextRtf(text);
    {
        ColoringProgress progress(CurrentFrame());
        rtf =
            ColorTags(RemoveColorSwitches(std::move(rtf)), CurrentTagColor(), progress.callback());
    }
    text = rtf;
    return rtf;
}

void ColorizeSelection() {
    if (DocumentWindow *window = ActiveDocument())
        ColorizeSelection(window->txtHtml());
}

void ColorizeSelection(RichTextBox *box) {
    if (!box)
        return;
    const int first = box->SelStart();
    const int length = box->SelLength();
    RecolorRange(box, first, length);
    box->SetSelection(first + length, 0);
}

void ColorizeSelectionRtf(RichTextBox *box) {
    if (!box)
        return;
    box->SetSelRTF(ColorTags(RemoveColorSwitches(box->SelRTF()), CurrentTagColor()));
}

void RecolorRange(RichTextBox *box, int first, int length, const TagProgress &progress) {
    if (!box)
        return;
    first = std::clamp(first, 0, box->TextLength());
    length = std::clamp(length, 0, box->TextLength() - first);
    if (length == 0)
        return;
    // The lines are scanned where they lie and coloured a batch of tags at a time: the
    // batch's lines go black, then its tags take the tag colour. A whole large document is
    // so recoloured without a copy of its text or of all its tags, and its colours are
    // touched in the order of the scan.
    const int end = first + length;
    const QColor tagColor = TagQColor();
    TagSpanScanner scanner;
    std::vector<TagSpan> spans;
    int blackFrom = first; // the colours before it are done
    bool batched = false;
    const auto blacken = [&](int to) {
        if (to > blackFrom)
            box->ColorRanges({{blackFrom, to - blackFrom}}, Qt::black);
        blackFrom = std::max(blackFrom, to);
    };
    box->ForEachLine(first, length, [&](QStringView line, int at) {
        scanner.feed(line, at, spans);
        if (progress)
            progress(at - first, length);
        if (spans.size() < TagsColoredPerBatch)
            return;
        // Every tag found so far ends on this line or before it.
        blacken(std::min(at + int(line.size()) + 1, end));
        box->ColorRanges(ToRanges(spans), tagColor);
        spans.clear();
        batched = true;
    });
    scanner.finish(end, spans);
    blacken(end);
    if (batched)
        box->ColorRanges(ToRanges(spans), tagColor);
    else
        ColorRangesFew(box, ToRanges(spans), tagColor);
}

void ColorizeBoxDocument(RichTextBox *box) {
    if (!box)
        return;
    ColoringProgress progress(CurrentFrame());
    RecolorRange(box, 0, box->TextLength(), progress.callback());
}

void SetTextInPiecesColored(RichTextBox *box, qsizetype longestLine,
                            const std::function<QString()> &nextPiece) {
    if (!box)
        return;
    // A new text's characters start black: only its tags need colouring. A piece may end
    // within a line (a very long one), even within a "<!--" or "-->": the scan takes whole
    // lines, and the rest of a piece waits for the next.
    const QColor tagColor = TagQColor();
    TagSpanScanner scanner;
    std::vector<TagSpan> spans;
    QString partLine;
    int partLineAt = 0;
    box->SetTextInPieces(longestLine, nextPiece, [&](QStringView piece, int at) {
        qsizetype lineEnd = piece.size();
        while (lineEnd > 0 && !IsLineBreak(piece[lineEnd - 1]))
            --lineEnd;
        if (lineEnd == 0) {
            if (partLine.isEmpty())
                partLineAt = at;
            partLine += piece;
        } else {
            if (partLine.isEmpty()) {
                scanner.feed(piece.first(lineEnd), at, spans);
            } else {
                partLine += piece.first(lineEnd);
                scanner.feed(partLine, partLineAt, spans);
            }
            partLine = piece.sliced(lineEnd).toString();
            partLineAt = at + int(lineEnd);
        }
        if (spans.size() < TagsColoredPerBatch)
            return;
        box->ColorRanges(ToRanges(spans), tagColor);
        spans.clear();
    });
    scanner.feed(partLine, partLineAt, spans);
    scanner.finish(box->TextLength(), spans);
    box->ColorRanges(ToRanges(spans), tagColor);
}

void RecolorLines(RichTextBox *box, int first, int length) {
    if (!box)
        return;
    QTextDocument *doc = box->TextDocument();
    const QTextBlock top = doc->findBlock(std::clamp(first, 0, box->TextLength()));
    QTextBlock bottom = doc->findBlock(std::clamp(first + length, 0, box->TextLength()));
    if (!top.isValid() || !bottom.isValid())
        return;
    const int start = top.position();
    const int end = bottom.position() + bottom.length() - 1; // without its line break
    RecolorRange(box, start, end - start);
}

void ShowColoredRtf(RichTextBox *box, const QString &rtf) {
    if (!box)
        return;
    const StyledText styled = ReadRtf(rtf);
    if (!SameText(box, styled.text)) {
        box->SetTextRTF(rtf);
        return;
    }
    box->ColorRanges({{0, box->TextLength()}}, Qt::black);
    const std::vector<std::vector<TextRange>> runs = ColorRuns(styled);
    for (std::size_t c = 1; c < runs.size(); ++c) {
        const RtfColor &color = styled.palette[c];
        ColorRangesFew(box, runs[c], QColor(color.r, color.g, color.b));
    }
}

void SetSelectionRange(RichTextBox *box, int first, int length) {
    if (box)
        box->SetSelection(first, length);
}

void SelectCurrentLine(RichTextBox *box) {
    if (!box)
        return;
    const QTextBlock block = box->TextDocument()->findBlock(box->CaretPosition());
    const int start = block.position();
    const int end = start + block.length() - 1; // up to, not including, the line break
    box->SetSelection(end, start - end);
}

} // namespace tarvane
