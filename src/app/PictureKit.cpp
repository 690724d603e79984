/*
 * Draws small pictures from vector shapes, so that one drawing function serves all sizes.
 * RenderPicture paints the tile in device pixels, scales the painter to the grid and then hands it
 * to the drawer. The shape helpers work in whatever units the painter has at that moment.
 * DrawFittedText and DrawChainLink restore the painter's state; the other shape helpers leave
 * their pen and brush set, so a drawer must choose its own before its next shape.
 */
#include "app/PictureKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace tarvane::picture {

QColor Ink() {
    return QColor(0x1e, 0x2b, 0x3b);
}
QColor Accent() {
    return QColor(0x24, 0x68, 0xd0);
}
QColor Soft() {
    return QColor(0xb9, 0xd3, 0xf5);
}
QColor Muted() {
    return QColor(0x93, 0xa0, 0xb2);
}
QColor Paper() {
    return QColor(0xff, 0xff, 0xff);
}
QColor Gold() {
    return QColor(0xf5, 0xc2, 0x2e);
}
QColor Alert() {
    return QColor(0xd2, 0x3c, 0x2a);
}
QColor GoldDark() {
    return QColor(0xd8, 0x94, 0x1c);
}
QColor Wood() {
    return QColor(0xc0, 0x84, 0x46);
}

// The width scales with the painter: 1.2 grid units become 1.6 pixels in a 32-pixel picture.
QPen GlyphPen(double width, const QColor &color) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

namespace {

// The tile is drawn in device pixels so that its rim stays one crisp pixel at every size.
void DrawTile(QPainter &p, int size) {
    // A one-pixel pen is centred on its path, so the half-pixel inset makes the rim cover whole
    // pixels. At size 24 the path runs from 0.5 to 23.5 and the rim fills pixels 0 and 23.
    const QRectF r(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, QColor(0xfb, 0xfc, 0xfe));
    fill.setColorAt(1, QColor(0xe2, 0xe8, 0xf0));
    p.setPen(QPen(QColor(0x8a, 0x99, 0xad), 1));
    p.setBrush(fill);
    const double radius = size / 6.0;
    p.drawRoundedRect(r, radius, radius);
}

QFont FaceFont(Face face, bool italic) {
    QFont font;
    switch (face) {
    case Face::Sans:
        font.setFamilies({"DejaVu Sans", "Liberation Sans", "Sans Serif"});
        font.setStyleHint(QFont::SansSerif);
        break;
    case Face::Serif:
        font.setFamilies({"DejaVu Serif", "Liberation Serif", "Serif"});
        font.setStyleHint(QFont::Serif);
        break;
    case Face::Mono:
        font.setFamilies({"DejaVu Sans Mono", "Liberation Mono", "Monospace"});
        font.setStyleHint(QFont::Monospace);
        break;
    }
    // The size does not set how large the text appears, because DrawFittedText scales the outline
    // to its box.
    font.setPixelSize(48);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

// Splits the space left over in one direction: none before the text for the low side, all of it
// for the high side, and half when neither flag is given.
double AlignedOffset(double room, Qt::Alignment align, Qt::Alignment low, Qt::Alignment high) {
    if (align & low)
        return 0;
    if (align & high)
        return room;
    return room / 2;
}

} // namespace

QPixmap RenderPicture(Drawer draw, int size) {
    QPixmap pixmap(size, size);
    // Keeps the corners outside the rounded tile see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawTile(p, size);
    // Small pictures leave out the grid's outer margin so that their glyphs stay legible.
    const double margin = size < 20 ? 2.0 : 0.0;
    // At size 16 the margin is 2, so the scale is 16 / 20 = 0.8 instead of 0.67, and grid units 2
    // to 22 fill the pixmap. Parts of a glyph outside that range are cut off.
    const double scale = size / (Grid - 2 * margin);
    p.scale(scale, scale);
    p.translate(-margin, -margin);
    draw(p);
    return pixmap;
}

void DrawFittedText(QPainter &p, const QString &text, const QRectF &box, const QColor &color,
                    Face face, bool italic, Qt::Alignment align) {
    QPainterPath path;
    path.addText(0, 0, FaceFont(face, italic), text);
    const QRectF bounds = path.boundingRect();
    // Empty text or only spaces has no outline, and the divisions below need a width and height
    // above zero.
    if (bounds.isEmpty())
        return;
    // The smaller ratio keeps the shape and makes both directions fit. Bounds of 100 by 40 in a
    // box of 50 by 30 give 0.5, leaving no room across and 10 down, so centred text starts 5 below
    // the top.
    const double scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
    const double dx =
        AlignedOffset(box.width() - bounds.width() * scale, align, Qt::AlignLeft, Qt::AlignRight);
    const double dy =
        AlignedOffset(box.height() - bounds.height() * scale, align, Qt::AlignTop, Qt::AlignBottom);
    p.save();
    p.translate(box.left() + dx, box.top() + dy);
    p.scale(scale, scale);
    // Painter transforms reach the path in reverse order, so this one acts first. It brings the
    // outline's top left to the origin, which is needed because text added at 0, 0 rises above its
    // baseline.
    p.translate(-bounds.topLeft());
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
    p.restore();
}

void DrawPage(QPainter &p, const QRectF &r, double fold, int textLines) {
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(GlyphPen(1.2));
    p.setBrush(Paper());
    p.drawPath(sheet);
    // The path stays open, so only the two inner creases are stroked; the slanted edge already
    // comes from the sheet's outline.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(0xd5, 0xdc, 0xe6));
    p.drawPath(corner);
    // The lines share the height below the fold, less 2 units at the bottom. A 19-high page at y
    // 2.5 with a fold of 4.5 and four lines has a gap of 2.5, putting them at 9.5, 12, 14.5 and
    // 17.
    const double gap = (r.height() - fold - 2) / (textLines + 1);
    for (int i = 1; i <= textLines; ++i)
        DrawLine(p, r.left() + 2.5, r.right() - 2.5, r.top() + fold + i * gap, 1.2, Muted());
}

void DrawStar(QPainter &p, const QPointF &centre, double outer, const QColor &fill) {
    QPolygonF star;
    // Ten corners 36 degrees apart alternate between the tips and the notches. The start at -90
    // degrees points upwards because y grows downwards; with outer 10 the first tip is at (0, -10)
    // from the centre.
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : outer * 0.45;
        const double angle = qDegreesToRadians(-90.0 + i * 36.0);
        star << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    p.setPen(GlyphPen(0.9));
    p.setBrush(fill);
    p.drawPolygon(star);
}

void DrawLine(QPainter &p, double x0, double x1, double y, double width, const QColor &color) {
    QPen pen(color, width);
    // Flat caps end the line exactly at x0 and x1, where round ones would add half the width at
    // both ends.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
}

void DrawDot(QPainter &p, const QPointF &centre, double radius, const QColor &color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centre, radius, radius);
}

void DrawChainLink(QPainter &p, const QPointF &centre, double size) {
    const double ringLength = size * 0.62;
    const double ringWidth = size * 0.34;
    p.save();
    p.translate(centre);
    p.rotate(-45);
    p.setBrush(Qt::NoBrush);
    // Each ring is 0.62 long and shifted by 0.19, so together they run from -0.5 to 0.5 of size,
    // and overlap by 0.24 in the middle. The stroke adds a little beyond that.
    const double shift = size * 0.19;
    p.setPen(GlyphPen(size * 0.13, Ink()));
    p.drawRoundedRect(QRectF(-shift - ringLength / 2, -ringWidth / 2, ringLength, ringWidth),
                      ringWidth / 2, ringWidth / 2);
    p.setPen(GlyphPen(size * 0.13, Accent()));
    p.drawRoundedRect(QRectF(shift - ringLength / 2, -ringWidth / 2, ringLength, ringWidth),
                      ringWidth / 2, ringWidth / 2);
    p.restore();
}

void DrawFolder(QPainter &p, const QRectF &r) {
    const double tab = r.width() * 0.38;
    const double tabHeight = r.height() * 0.18;
    QPainterPath back;
    back.moveTo(r.left(), r.top());
    back.lineTo(r.left() + tab, r.top());
    back.lineTo(r.left() + tab + tabHeight, r.top() + tabHeight);
    back.lineTo(r.right(), r.top() + tabHeight);
    back.lineTo(r.bottomRight());
    back.lineTo(r.bottomLeft());
    back.closeSubpath();
    p.setPen(GlyphPen(1.1));
    p.setBrush(GoldDark());
    p.drawPath(back);
    p.setBrush(Gold());
    // The front starts two tab heights down, which leaves a strip of the darker back showing above
    // it.
    p.drawRect(QRectF(r.left(), r.top() + tabHeight * 2, r.width(), r.height() - tabHeight * 2));
}

void DrawGlobe(QPainter &p, const QPointF &centre, double radius) {
    p.setPen(GlyphPen(1.2));
    p.setBrush(Soft());
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(GlyphPen(1.0, Accent()));
    p.drawEllipse(centre, radius * 0.45, radius);
    p.drawLine(centre - QPointF(radius, 0), centre + QPointF(radius, 0));
    const double latitude = radius * 0.5;
    // 0.866 is the square root of 1 - 0.5 squared, so the parallels at half the radius end on the
    // circle.
    const double halfChord = radius * 0.866;
    p.drawLine(centre + QPointF(-halfChord, -latitude), centre + QPointF(halfChord, -latitude));
    p.drawLine(centre + QPointF(-halfChord, latitude), centre + QPointF(halfChord, latitude));
    p.drawLine(centre - QPointF(0, radius), centre + QPointF(0, radius));
}

} // namespace tarvane::picture
