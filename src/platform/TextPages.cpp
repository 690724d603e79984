/*
 * Wraps and draws one page of text and works out where the next page starts. DrawTextPage goes
 * paragraph by paragraph: it finds the next break, lays the paragraph out with the colour runs
 * that touch it, and places lines until one would pass the bottom of the area. Nothing is kept
 * between calls, so the returned position is all the next page needs.
 */
#include "platform/TextPages.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace tarvane {

namespace {

bool IsBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// Length of the line break at i (2 for "\r\n").
int BreakLength(const QString &text, int i) {
    return text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n' ? 2 : 1;
}

// Cuts the runs to the paragraph [from, to) and counts from its start, as QTextLayout expects. A
// run at 5 of length 10 in the paragraph [8, 20) becomes start 0, length 7.
QList<QTextLayout::FormatRange> FormatsFor(const QList<ColorRun> &colors, int from, int to) {
    QList<QTextLayout::FormatRange> formats;
    for (const ColorRun &run : colors) {
        const int start = std::max(run.start, from);
        const int end = std::min(run.start + run.length, to);
        if (start >= end)
            continue;
        QTextLayout::FormatRange range;
        range.start = start - from;
        range.length = end - start;
        range.format.setForeground(run.color);
        formats << range;
    }
    return formats;
}

} // namespace

int DrawTextPage(QPainter &painter, const QRectF &area, const QString &text, const QFont &font,
                 const QList<ColorRun> &colors, int first, bool draw) {
    const int length = int(text.size());
    int position = std::clamp(first, 0, length);
    QPaintDevice *device = painter.device();
    const QFont deviceFont(font, device);
    qreal y = area.top();
    bool anyLine = false;

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    const QPen oldPen = painter.pen();
    if (draw)
        painter.setPen(Qt::black);
    while (position < length) {
        int end = position;
        while (end < length && !IsBreak(text.at(end)))
            ++end;
        // A break at the very end of the text adds no empty line: next is then the length and the
        // loop stops.
        const int next = end < length ? end + BreakLength(text, end) : end;

        QTextLayout layout(text.mid(position, end - position), deviceFont, device);
        layout.setTextOption(option);
        layout.setFormats(FormatsFor(colors, position, end));
        layout.beginLayout();
        int firstUnfit = -1; // within the paragraph
        qreal lineY = y;
        QList<QTextLine> lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            // The page's first line is placed even when it is taller than the area; otherwise the
            // position would not move and the caller's page loop would not end.
            if (firstUnfit < 0 && (anyLine || !lines.isEmpty()) &&
                lineY + line.height() > area.bottom()) {
                firstUnfit = line.textStart();
            }
            if (firstUnfit >= 0)
                break; // the rest of the paragraph goes on the next page
            line.setPosition(QPointF(0, lineY - y));
            lines << line;
            lineY += line.height();
        }
        layout.endLayout();
        if (draw) {
            for (const QTextLine &line : lines)
                line.draw(&painter, QPointF(area.left(), y));
        }
        if (!lines.isEmpty())
            anyLine = true;
        y = lineY;
        if (firstUnfit >= 0) {
            // With the paragraph at 100 and its line at 40 unfit, the next page starts at 140. An
            // unfit first line adds 0, so the whole paragraph moves on.
            position += firstUnfit;
            break;
        }
        // (An empty line is laid out as one line of the font's height, like any other.)
        position = next;
    }
    painter.setPen(oldPen);
    return position;
}

} // namespace tarvane
