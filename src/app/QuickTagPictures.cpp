/*
 * Draws the QuickTag button glyphs with plain vector calls and finds them by key. Each glyph is a
 * small function that paints into the painter it is handed, in coordinates running from about 2 to
 * 22 on both axes, with 12 as the middle. The functions set whatever pen and brush they need,
 * since an earlier step may have left others behind. One table pairs the keys with the functions,
 * and both the lookup and the key list walk it, so a new button needs one function and one row.
 */
#include "app/QuickTagPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace tarvane::picture {

namespace {

void DrawHeading(QPainter &p, int level) {
    DrawFittedText(p, "H", QRectF(2.5, 4.5, 12, 15), Ink(), Face::Sans, false,
                   Qt::AlignRight | Qt::AlignBottom);
    DrawFittedText(p, QString::number(level), QRectF(15, 8.5, 7, 11), Accent(), Face::Sans, false,
                   Qt::AlignLeft | Qt::AlignBottom);
}

void DrawBold(QPainter &p) {
    DrawFittedText(p, "B", QRectF(5, 3.5, 14, 17), Ink());
}

void DrawItalic(QPainter &p) {
    DrawFittedText(p, "I", QRectF(5, 3.5, 14, 17), Ink(), Face::Serif, true);
}

void DrawUnderline(QPainter &p) {
    DrawFittedText(p, "U", QRectF(5, 2.5, 14, 14.5), Ink());
    DrawLine(p, 5, 19, 20, 2.2, Accent());
}

void DrawCenter(QPainter &p) {
    // Each bar is centred on x = 12, so width 16 runs from 4 to 20 and width 7 from 8.5 to 15.5;
    // the rows fall at y = 6, 10, 14 and 18.
    const double widths[] = {16, 9, 13, 7};
    for (int i = 0; i < 4; ++i)
        DrawLine(p, 12 - widths[i] / 2, 12 + widths[i] / 2, 6 + i * 4, 2);
}

void DrawAddress(QPainter &p) {
    p.setPen(GlyphPen(1.4));
    p.setBrush(Paper());
    const QRectF envelope(3.5, 6, 17, 12);
    p.drawRect(envelope);
    // The flap is an open V. Filling closes it along the top edge, which the envelope's outline
    // has already drawn, so the stroke need not repeat it. It has to come after the envelope,
    // whose fill would cover it.
    QPainterPath flap;
    flap.moveTo(envelope.topLeft());
    flap.lineTo(12, 13);
    flap.lineTo(envelope.topRight());
    p.setBrush(Soft());
    p.drawPath(flap);
    DrawLine(p, 6, 11, 16, 1.2, Muted());
}

void DrawRule(QPainter &p) {
    DrawLine(p, 5, 19, 5, 1.5, Muted());
    DrawLine(p, 5, 14, 8, 1.5, Muted());
    p.setPen(GlyphPen(1.0));
    p.setBrush(Accent());
    p.drawRoundedRect(QRectF(2.5, 10.5, 19, 3.5), 1, 1);
    DrawLine(p, 5, 19, 17, 1.5, Muted());
    DrawLine(p, 5, 12, 20, 1.5, Muted());
}

void DrawPreformatted(QPainter &p) {
    DrawFittedText(p, "pre", QRectF(3, 4, 18, 9), Ink(), Face::Mono);
    DrawLine(p, 4, 14, 16, 1.6, Accent());
    DrawLine(p, 8, 20, 19.5, 1.6, Accent());
}

void DrawComment(QPainter &p) {
    DrawFittedText(p, "<!--", QRectF(2.5, 7, 19, 10), Ink(), Face::Sans);
}

void DrawBreak(QPainter &p) {
    QPainterPath bend;
    bend.moveTo(18.5, 4.5);
    bend.lineTo(18.5, 14);
    bend.lineTo(9, 14);
    p.setPen(GlyphPen(2.4));
    // Without this the painter would fill the open path as a triangle between its two ends.
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend);
    p.setPen(GlyphPen(1.0));
    p.setBrush(Ink());
    // The arrow head's base is at x = 9.5 and the line stops at x = 9, so the two overlap and
    // leave no gap.
    p.drawPolygon(QPolygonF({QPointF(3.5, 14), QPointF(9.5, 9.5), QPointF(9.5, 18.5)}));
}

void DrawParagraph(QPainter &p) {
    DrawFittedText(p, QString(QChar(0x00B6)), QRectF(5, 3.5, 14, 17), Ink());
}

// A 3 by 3 grid: row and column lines in `lines`, the outer rim in Ink.
void DrawGrid(QPainter &p, const QColor &lines) {
    // The columns are 6 wide, with lines at x = 9 and 15; the rows are 16 / 3 high, with lines at
    // about y = 9.33 and 14.67. The table glyphs below repeat these figures, so a change to this
    // rectangle must be carried over to them.
    const QRectF r(3, 4, 18, 16);
    DrawLine(p, r.left(), r.right(), r.top() + r.height() / 3, 1.2, lines);
    DrawLine(p, r.left(), r.right(), r.top() + 2 * r.height() / 3, 1.2, lines);
    p.setPen(QPen(lines, 1.2));
    p.drawLine(QPointF(9, r.top()), QPointF(9, r.bottom()));
    p.drawLine(QPointF(15, r.top()), QPointF(15, r.bottom()));
    // The rim follows the inner lines: Ink when they are Ink, otherwise Muted, which lets a
    // highlighted row or cell stand out.
    p.setPen(QPen(lines == Ink() ? Ink() : Muted(), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void DrawTable(QPainter &p) {
    // The header row is filled first so that the grid lines stay visible on top of it.
    p.fillRect(QRectF(3, 4, 18, 16.0 / 3), Soft());
    DrawGrid(p, Ink());
}

void DrawTableRow(QPainter &p) {
    DrawGrid(p, Muted());
    p.setPen(GlyphPen(1.4));
    p.setBrush(Accent());
    // The middle row, from y = 9.33 to 14.67, painted over the grid so that it hides the column
    // lines inside it.
    p.drawRect(QRectF(3, 4 + 16.0 / 3, 18, 16.0 / 3));
}

void DrawTableData(QPainter &p) {
    DrawGrid(p, Muted());
    p.setPen(GlyphPen(1.4));
    p.setBrush(Accent());
    p.drawRect(QRectF(9, 4 + 16.0 / 3, 6, 16.0 / 3));
}

void DrawListItem(QPainter &p) {
    DrawLine(p, 10, 20, 5.5, 1.4, Muted());
    DrawDot(p, QPointF(6, 12), 2.6, Accent());
    DrawLine(p, 10.5, 20, 12, 2.6);
    DrawLine(p, 10, 20, 18.5, 1.4, Muted());
}

void DrawNumbered(QPainter &p) {
    for (int i = 0; i < 3; ++i) {
        const double y = 5.5 + i * 6.5;
        DrawFittedText(p, QString::number(i + 1), QRectF(3, y - 2.4, 5, 4.8), Accent());
        DrawLine(p, 10, 20.5, y, 2);
    }
}

void DrawBulleted(QPainter &p) {
    for (int i = 0; i < 3; ++i) {
        const double y = 6 + i * 6;
        DrawDot(p, QPointF(5.5, y), 2, Accent());
        DrawLine(p, 10, 20.5, y, 2);
    }
}

void DrawDefinition(QPainter &p) {
    DrawLine(p, 3.5, 13, 5.5, 2.2);
    DrawLine(p, 8, 20.5, 9.5, 1.6, Accent());
    DrawLine(p, 3.5, 11, 14.5, 2.2);
    DrawLine(p, 8, 20.5, 18.5, 1.6, Accent());
}

struct QuickTagPicture {
    const char *key;
    Drawer draw;
};

// The row order is the order QuickTagKeys returns. The heading rows wrap DrawHeading in a lambda
// because it takes a level besides the painter.
const QuickTagPicture kPictures[] = {
    {"Head1", [](QPainter &p) { DrawHeading(p, 1); }},
    {"Head2", [](QPainter &p) { DrawHeading(p, 2); }},
    {"Head3", [](QPainter &p) { DrawHeading(p, 3); }},
    {"Head4", [](QPainter &p) { DrawHeading(p, 4); }},
    {"Head5", [](QPainter &p) { DrawHeading(p, 5); }},
    {"Head6", [](QPainter &p) { DrawHeading(p, 6); }},
    {"Bold", DrawBold},
    {"Italic", DrawItalic},
    {"Underline", DrawUnderline},
    {"Center", DrawCenter},
    {"Address", DrawAddress},
    {"Hr", DrawRule},
    {"Preformatted", DrawPreformatted},
    {"Comment", DrawComment},
    {"Break", DrawBreak},
    {"Paragraph", DrawParagraph},
    {"Table", DrawTable},
    {"TableRow", DrawTableRow},
    {"TableData", DrawTableData},
    {"ListItem", DrawListItem},
    {"Number", DrawNumbered},
    {"Bullet", DrawBulleted},
    {"Definition", DrawDefinition},
};

} // namespace

// The match is exact and case-sensitive, so "bold" finds nothing.
Drawer QuickTagDrawer(const QString &key) {
    for (const QuickTagPicture &picture : kPictures)
        if (key == QLatin1String(picture.key))
            return picture.draw;
    return nullptr;
}

QStringList QuickTagKeys() {
    QStringList keys;
    for (const QuickTagPicture &picture : kPictures)
        keys << QString::fromLatin1(picture.key);
    return keys;
}

} // namespace tarvane::picture
