/*
 * Supplies the project list's file pictures and connects the project code to this program. Each
 * drawer paints one kind of file on the shared grid; ProjectPicture picks the drawer, renders the
 * picture on first request and keeps it for later ones. ConfigureProjects passes that function on,
 * together with the source of the project folder and of the drive list.
 */
#include "app/ProjectPictures.h"

#include "app/PictureKit.h"
#include "app/ProgramFolders.h"
#include "explorer/ExplorerPane.h"
#include "project/ProjectManager.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace tarvane {

namespace picture {
namespace {

// A page with the lines of a document.
void DrawDocumentFile(QPainter &p) {
    DrawPage(p, QRectF(4.5, 2.5, 15, 19), 4.5, 4);
}

// A framed landscape: sky, sun and a hill.
void DrawPictureFile(QPainter &p) {
    p.setPen(GlyphPen(1.2));
    p.setBrush(Soft());
    p.drawRect(QRectF(2.5, 4.5, 19, 15));
    DrawDot(p, QPointF(16.5, 9), 2.2, Gold());
    QPainterPath hill;
    // The base is inset by 0.6, half the frame's pen width, so the hill meets the frame's inner
    // edge at 3.1 and 20.9 without covering it.
    hill.moveTo(3.1, 19);
    hill.lineTo(9, 11);
    hill.lineTo(13.5, 16);
    hill.lineTo(16, 13.5);
    hill.lineTo(20.9, 19);
    hill.closeSubpath();
    p.setPen(GlyphPen(1.0, QColor(0x2e, 0x7d, 0x32)));
    p.setBrush(QColor(0x66, 0xbb, 0x6a));
    p.drawPath(hill);
}

// Two beamed notes.
void DrawSoundFile(QPainter &p) {
    p.setPen(GlyphPen(1.4));
    p.drawLine(QPointF(9, 17), QPointF(9, 5));
    p.drawLine(QPointF(18, 15), QPointF(18, 3.5));
    p.setBrush(Ink());
    QPainterPath beam;
    beam.moveTo(9, 5);
    beam.lineTo(18, 3.5);
    beam.lineTo(18, 6.5);
    beam.lineTo(9, 8);
    beam.closeSubpath();
    p.drawPath(beam);
    p.setBrush(Accent());
    // The heads reach 2.8 to the right of their centres, to 9.3 and 18.3, and so touch the stems
    // at 9 and 18.
    p.drawEllipse(QPointF(6.5, 17.5), 2.8, 2.2);
    p.drawEllipse(QPointF(15.5, 15.5), 2.8, 2.2);
}

// A strip of film.
void DrawMovieFile(QPainter &p) {
    p.setPen(GlyphPen(1.2));
    p.setBrush(Ink());
    p.drawRect(QRectF(3.5, 2.5, 17, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(Paper());
    // Gives five pairs of holes, at 4, 7.5, 11, 14.5 and 18; the last pair ends at 20, inside the
    // strip.
    for (double y = 4; y < 20; y += 3.5) {
        p.drawRect(QRectF(4.8, y, 2, 2));
        p.drawRect(QRectF(17.2, y, 2, 2));
    }
    p.setBrush(Soft());
    p.drawRect(QRectF(8.3, 4, 7.4, 7));
    p.drawRect(QRectF(8.3, 13, 7.4, 7));
}

// A blank page.
void DrawOtherFile(QPainter &p) {
    DrawPage(p, QRectF(4.5, 2.5, 15, 19), 4.5, 0);
}

// A blank page with a globe: a file of the web.
void DrawOtherInternetFile(QPainter &p) {
    DrawPage(p, QRectF(3, 2.5, 14, 18), 4, 0);
    // Drawn second so that it covers the page's lower right corner.
    DrawGlobe(p, QPointF(15.5, 15.5), 5.5);
}

} // namespace
} // namespace picture

QPixmap ProjectPicture(ProjectIcon icon, int size) {
    static QHash<int, QPixmap> drawn;
    // Keeps sizes of one icon apart from those of the next as long as size stays below 1000: icon
    // value 2 at size 32 gives 2032.
    const int key = static_cast<int>(icon) * 1000 + size;
    auto found = drawn.constFind(key);
    if (found != drawn.constEnd())
        return *found;
    // This start value also serves an icon value that none of the cases names.
    picture::Drawer draw = picture::DrawOtherFile;
    switch (icon) {
    case ProjectIcon::Document:
        draw = picture::DrawDocumentFile;
        break;
    case ProjectIcon::Picture:
        draw = picture::DrawPictureFile;
        break;
    case ProjectIcon::Sound:
        draw = picture::DrawSoundFile;
        break;
    case ProjectIcon::Movie:
        draw = picture::DrawMovieFile;
        break;
    case ProjectIcon::OtherFile:
        draw = picture::DrawOtherFile;
        break;
    case ProjectIcon::OtherInternetFile:
        draw = picture::DrawOtherInternetFile;
        break;
    }
    return drawn.insert(key, picture::RenderPicture(draw, size)).value();
}

void ConfigureProjects() {
    // The folder and the drives are passed as functions, so they are worked out when asked for.
    // The setup can therefore run before the pane exists; until then the drive list is empty.
    SetProjectSetup({[] { return UserDataFolder() + QStringLiteral("/Projects"); },
                     ProjectPicture,
                     []() -> QList<DriveEntry> { return Pane() ? Pane()->drives() : QList<DriveEntry>{}; }});
}

} // namespace tarvane
