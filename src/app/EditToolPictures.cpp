/*
 * Draws the pictures of the edit tools with vector shapes and finds them by a text key. A caller
 * gets a key from the list, looks up its drawing function and calls that with a painter. The
 * functions share one coordinate square centred near (12, 12), with shapes reaching from about 2
 * to 22, and set no transform, so scaling is up to the caller. They paint back to front, later
 * shapes covering earlier ones, and leave the painter's pen and brush changed.
 */
#include "app/EditToolPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace tarvane::picture {

namespace {

void DrawPreview(QPainter &p) {
    p.setPen(GlyphPen(1.2));
    p.setBrush(Paper());
    p.drawRect(QRectF(2.5, 4, 19, 16));
    p.setBrush(Accent());
    p.drawRect(QRectF(2.5, 4, 19, 3.5));
    QPainterPath eye;
    // A quadratic curve goes only halfway to its control point: with ends at 14 and controls at 7
    // and 21, the eye spans 10.5 to 17.5 and stays below the title strip, which ends at 7.5.
    eye.moveTo(5, 14);
    eye.quadTo(12, 7, 19, 14);
    eye.quadTo(12, 21, 5, 14);
    p.setBrush(Soft());
    p.drawPath(eye);
    DrawDot(p, QPointF(12, 14), 2.3, Ink());
}

void DrawNew(QPainter &p) {
    DrawPage(p, QRectF(4.5, 3, 13, 18), 4.5, 3);
    DrawStar(p, QPointF(17.5, 6.5), 4.5);
}

void DrawOpen(QPainter &p) {
    DrawFolder(p, QRectF(3, 5, 16, 14));
    QPainterPath flap;
    // The flap shares the folder's lower edge, 3 to 19 at y 19, while its upper edge is shifted
    // right to 22, which makes the folder look open.
    flap.moveTo(6.5, 11);
    flap.lineTo(22, 11);
    flap.lineTo(19, 19);
    flap.lineTo(3, 19);
    flap.closeSubpath();
    p.setPen(GlyphPen(1.1));
    p.setBrush(QColor(0xfb, 0xdc, 0x7a));
    p.drawPath(flap);
}

void DrawSave(QPainter &p) {
    p.setPen(GlyphPen(1.2));
    p.setBrush(Accent());
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
    p.setBrush(QColor(0xd5, 0xdc, 0xe6));
    p.drawRect(QRectF(7, 3.5, 10, 6));
    p.fillRect(QRectF(13, 4.8, 2.2, 3.6), Ink());
    p.setBrush(Paper());
    p.drawRect(QRectF(6, 12.5, 12, 8));
    DrawLine(p, 8, 16, 15, 1, Muted());
    DrawLine(p, 8, 16, 17.5, 1, Muted());
}

void DrawPrint(QPainter &p) {
    p.setPen(GlyphPen(1.1));
    p.setBrush(Paper());
    // This sheet goes down to 10 and the body, painted next, starts at 8.5, so the paper seems to
    // stand in the printer. The lower sheet is painted after the body to come out in front of it.
    p.drawRect(QRectF(7, 3, 10, 7));
    p.setBrush(QColor(0xc5, 0xce, 0xda));
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 8.5), 1.5, 1.5);
    p.setBrush(Paper());
    p.drawRect(QRectF(6.5, 14, 11, 7));
    DrawLine(p, 8.5, 15.5, 16.5, 1, Muted());
    DrawLine(p, 8.5, 13.5, 18.8, 1, Muted());
    DrawDot(p, QPointF(18.5, 11), 1.1, QColor(0x3c, 0xa0, 0x46));
}

void DrawCut(QPainter &p) {
    p.setPen(GlyphPen(2));
    // The blades mirror each other about x = 12 and cross near y = 9.8, just above the rivet dot.
    p.drawLine(QPointF(9.4, 13.8), QPointF(16.5, 3));
    p.drawLine(QPointF(14.6, 13.8), QPointF(7.5, 3));
    p.setPen(GlyphPen(2, Alert()));
    p.setBrush(Paper());
    p.drawEllipse(QPointF(7.5, 17), 3.3, 3.3);
    p.drawEllipse(QPointF(16.5, 17), 3.3, 3.3);
    DrawDot(p, QPointF(12, 10.5), 1, Muted());
}

void DrawCopy(QPainter &p) {
    DrawPage(p, QRectF(3, 2.5, 11.5, 14.5), 3.5, 2);
    // Painted second, so that it hides the lower right part of the first sheet.
    DrawPage(p, QRectF(9.5, 7.5, 11.5, 14.5), 3.5, 3);
}

void DrawPaste(QPainter &p) {
    p.setPen(GlyphPen(1.2));
    p.setBrush(Wood());
    p.drawRoundedRect(QRectF(3.5, 4, 17, 18), 1.5, 1.5);
    p.setBrush(Paper());
    p.drawRect(QRectF(6.5, 7.5, 11, 12));
    p.setBrush(QColor(0xc5, 0xce, 0xda));
    // The clip spans 2.5 to 6.5 and so straddles the board's upper edge at 4; it has to follow the
    // board.
    p.drawRoundedRect(QRectF(8, 2.5, 8, 4), 1, 1);
    for (int i = 0; i < 3; ++i)
        DrawLine(p, 8.5, 15.5, 11 + i * 2.8, 1.1, Muted());
}

void DrawUndo(QPainter &p) {
    QPainterPath hook;
    hook.moveTo(8, 8.5);
    hook.lineTo(14, 8.5);
    // Qt counts angles anticlockwise from three o'clock, so this starts at the top, (14, 8.5),
    // where the line ended, and runs clockwise through the right side to (14, 18.5).
    hook.arcTo(QRectF(9, 8.5, 10, 10), 90, -180);
    hook.lineTo(7, 18.5);
    p.setPen(GlyphPen(2.6, Accent()));
    // Without this a leftover brush would fill the open hook, as filling closes a path implicitly.
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(GlyphPen(1.0, Accent()));
    p.setBrush(Accent());
    p.drawPolygon(QPolygonF({QPointF(2.5, 8.5), QPointF(9, 3.5), QPointF(9, 13.5)}));
}

void DrawFind(QPainter &p) {
    p.setPen(GlyphPen(4));
    // The lens edge on this diagonal lies at about 14.4 (10 + 6.2 × 0.707), so the handle begins
    // right at the ring.
    p.drawLine(QPointF(14.5, 14.5), QPointF(20, 20));
    p.setPen(GlyphPen(2.2));
    p.setBrush(Soft());
    p.drawEllipse(QPointF(10, 10), 6.2, 6.2);
}

void DrawColor(QPainter &p) {
    QPainterPath palette;
    palette.addEllipse(QRectF(2.5, 3.5, 19, 17));
    QPainterPath thumb;
    thumb.addEllipse(QPointF(15, 15.5), 2.2, 2.2);
    p.setPen(GlyphPen(1.2));
    p.setBrush(QColor(0xee, 0xd3, 0xa6));
    // Subtracting cuts a real hole: the background shows through it and the outline follows its
    // rim.
    p.drawPath(palette.subtracted(thumb));
    DrawDot(p, QPointF(7.5, 9.5), 2.1, Alert());
    DrawDot(p, QPointF(12.5, 7.5), 2.1, QColor(0x3c, 0xa0, 0x46));
    DrawDot(p, QPointF(17, 10), 2.1, Accent());
    DrawDot(p, QPointF(7.5, 15), 2.1, Gold());
}

void DrawPageWizard(QPainter &p) {
    DrawPage(p, QRectF(3, 4.5, 12, 16.5), 4, 3);
    p.setPen(GlyphPen(2));
    p.drawLine(QPointF(10, 21), QPointF(18, 9.5));
    DrawStar(p, QPointF(18.5, 7), 5);
}

void DrawFrameWizard(QPainter &p) {
    const QRectF window(2.5, 3.5, 19, 17);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(2.5, 3.5, 6.5, 17), Soft());
    p.fillRect(QRectF(9, 3.5, 12.5, 5), Accent());
    p.setPen(GlyphPen(1.3));
    // The panes are already filled, so the outline must not carry a brush that would paint over
    // them.
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(9, 3.5), QPointF(9, 20.5));
    p.drawLine(QPointF(9, 8.5), QPointF(21.5, 8.5));
    DrawLine(p, 11, 18, 12.5, 1, Muted());
    DrawLine(p, 11, 16, 15, 1, Muted());
}

void DrawListWizard(QPainter &p) {
    DrawPage(p, QRectF(3, 3.5, 14, 18), 0);
    for (int i = 0; i < 3; ++i) {
        const double y = 8 + i * 4.5;
        DrawDot(p, QPointF(6.2, y), 1.4, Accent());
        DrawLine(p, 8.5, 14.5, y, 1.5);
    }
    DrawStar(p, QPointF(18, 6), 4.5);
}

void DrawImageWizard(QPainter &p) {
    const QRectF frame(2.5, 4.5, 19, 15);
    p.fillRect(frame, Soft());
    DrawDot(p, QPointF(7.5, 9), 2.2, Gold());
    QPainterPath hills;
    hills.moveTo(2.5, 19.5);
    // The hills' base runs along the frame's bottom edge, 19.5, from side to side; the frame is
    // stroked last to cover that seam.
    hills.lineTo(9, 11);
    hills.lineTo(13, 15.5);
    hills.lineTo(16, 12.5);
    hills.lineTo(21.5, 19.5);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0x96, 0x4a));
    p.drawPath(hills);
    p.setPen(GlyphPen(1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

void DrawRemoteWizard(QPainter &p) {
    DrawGlobe(p, QPointF(9.5, 9.5), 6.8);
    DrawChainLink(p, QPointF(16.5, 16.5), 11);
}

void DrawLocalWizard(QPainter &p) {
    DrawFolder(p, QRectF(2.5, 4, 12.5, 11));
    DrawChainLink(p, QPointF(16.5, 16.5), 11);
}

void DrawTargetWizard(QPainter &p) {
    const QPointF centre(12, 12);
    // Largest first, since each disc covers the middle of the one before. Colours alternate from
    // Alert, which leaves the centre in Paper, and only the outer disc is outlined.
    const double radii[] = {9.5, 7, 4.5, 2};
    for (int i = 0; i < 4; ++i) {
        p.setPen(i == 0 ? GlyphPen(1.2) : Qt::NoPen);
        p.setBrush(i % 2 == 0 ? Alert() : Paper());
        p.drawEllipse(centre, radii[i], radii[i]);
    }
}

void DrawHelp(QPainter &p) {
    p.setPen(GlyphPen(1.2));
    p.setBrush(Accent());
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    DrawFittedText(p, "?", QRectF(7, 5, 10, 14), Paper());
}

// One row of the table: a tool's key and the function that draws it.
struct EditToolPicture {
    const char *key;
    Drawer draw;
};

// The row order is the order in which EditToolKeys lists the keys. A new picture needs a row here
// to be found, and its key must be unique, as the lookup stops at the first match.
const EditToolPicture kPictures[] = {
    {"Preview", DrawPreview},
    {"New", DrawNew},
    {"Open", DrawOpen},
    {"Save", DrawSave},
    {"Print", DrawPrint},
    {"Cut", DrawCut},
    {"Copy", DrawCopy},
    {"Paste", DrawPaste},
    {"Undo", DrawUndo},
    {"Find", DrawFind},
    {"Color", DrawColor},
    {"PageWiz", DrawPageWizard},
    {"FrameWiz", DrawFrameWizard},
    {"ListWiz", DrawListWizard},
    {"ImageWiz", DrawImageWizard},
    {"RemoteWiz", DrawRemoteWizard},
    {"LocalWiz", DrawLocalWizard},
    {"TargetWiz", DrawTargetWizard},
    {"Help", DrawHelp},
};

} // namespace

// Compares the whole key, case included, so "cut" does not find "Cut". An unknown or empty key
// gives null, which the caller must check before drawing.
Drawer EditToolDrawer(const QString &key) {
    for (const EditToolPicture &picture : kPictures)
        if (key == QLatin1String(picture.key))
            return picture.draw;
    return nullptr;
}

// Builds the list from the same table as the lookup, so each key returned here has a drawer.
QStringList EditToolKeys() {
    QStringList keys;
    for (const EditToolPicture &picture : kPictures)
        keys << QString::fromLatin1(picture.key);
    return keys;
}

} // namespace tarvane::picture
