#include "explorer/DragCursors.h"

#include <QPainter>
#include <QPainterPath>

namespace tarvane {

namespace {

const QColor kSkin(0xF2, 0xC6, 0x9B);
const QColor kOutline(0x40, 0x30, 0x20);

// A page with a folded corner and lines of text, in a rectangle of the picture.
void DrawPage(QPainter &p, const QRectF &r) {
    const qreal fold = r.width() * 0.3;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
    p.setPen(QPen(QColor(0x30, 0x50, 0xA0), 1));
    for (qreal y = r.top() + fold + 2; y < r.bottom() - 1; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// A finger: a rounded bar from base to tip.
void DrawFinger(QPainter &p, QPointF base, QPointF tip, qreal width) {
    p.setPen(QPen(kOutline, width + 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, tip);
    p.setPen(QPen(kSkin, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, tip);
}

QPixmap Blank() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

QPixmap CarryCursorPicture() {
    QPixmap picture = Blank();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    DrawPage(p, QRectF(9.5, 1.5, 15, 19));
    // The palm below the page, four fingers closed over its lower edge, the thumb on top.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kSkin);
    p.drawRoundedRect(QRectF(7.5, 19.5, 17, 11), 4, 4);
    for (int i = 0; i < 4; ++i)
        DrawFinger(p, QPointF(11 + i * 3.8, 22), QPointF(11 + i * 3.8, 17), 2.6);
    DrawFinger(p, QPointF(8, 24), QPointF(5, 16), 3);
    return picture;
}

QPixmap DropCursorPicture() {
    QPixmap picture = Blank();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The page falling away below, tilted.
    p.save();
    p.translate(15, 21);
    p.rotate(-18);
    DrawPage(p, QRectF(-6.5, -4.5, 13, 14));
    p.restore();
    // The open hand above it, fingers spread downwards.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kSkin);
    p.drawRoundedRect(QRectF(9.5, 1.5, 14, 9), 4, 4);
    const QPointF tips[] = {{7, 15}, {12, 17}, {17, 17}, {22, 15}};
    const QPointF bases[] = {{11, 8}, {14, 9}, {18, 9}, {21, 8}};
    for (int i = 0; i < 4; ++i)
        DrawFinger(p, bases[i], tips[i], 2.6);
    DrawFinger(p, QPointF(22, 5), QPointF(29, 9), 3);
    return picture;
}

} // namespace tarvane
