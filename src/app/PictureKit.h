#pragma once
// The drawing kit behind the toolbar pictures: every picture is drawn on a 24 by 24 grid
// (the painter is scaled to the pixmap size), on a rounded light tile, with a dark glyph
// and a few accent colours shared by all pictures.

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>

class QPainter;
class QPixmap;

namespace tarvane::picture {

// Draws one picture's glyph on the 24 by 24 grid; the tile is already there.
using Drawer = void (*)(QPainter &);

inline constexpr double Grid = 24.0;

QColor Ink();      // the dark glyph colour
QColor Accent();   // blue details
QColor Soft();     // light blue fills
QColor Muted();    // grey context lines
QColor Paper();    // white page fill
QColor Gold();     // stars, sun, folders
QColor Alert();    // red details
QColor GoldDark(); // folder backs
QColor Wood();     // palettes and clipboards

// A round-capped pen in the glyph's units.
QPen GlyphPen(double width, const QColor &color = Ink());

// A sized pixmap of the tile and the glyph drawn by `draw`.
QPixmap RenderPicture(Drawer draw, int size);

// Text turned into a path and scaled to fill `box` (keeping its shape), so it looks the
// same whatever font the desktop picks.
enum class Face { Sans, Serif, Mono };
void DrawFittedText(QPainter &p, const QString &text, const QRectF &box, const QColor &color,
                    Face face = Face::Sans, bool italic = false,
                    Qt::Alignment align = Qt::AlignCenter);

// A sheet of paper with a folded top right corner, optionally with text lines on it.
void DrawPage(QPainter &p, const QRectF &r, double fold, int textLines = 0);
// A five-pointed star with a dark rim.
void DrawStar(QPainter &p, const QPointF &centre, double outer, const QColor &fill = Gold());
// A horizontal line of text from x0 to x1 at height y.
void DrawLine(QPainter &p, double x0, double x1, double y, double width,
              const QColor &color = Ink());
// A filled dot.
void DrawDot(QPainter &p, const QPointF &centre, double radius, const QColor &color);
// Two chain rings leaning at 45 degrees around `centre`; `size` is the length of the chain.
void DrawChainLink(QPainter &p, const QPointF &centre, double size);
// A closed folder filling `r`.
void DrawFolder(QPainter &p, const QRectF &r);
// A globe with meridian and parallels.
void DrawGlobe(QPainter &p, const QPointF &centre, double radius);

} // namespace tarvane::picture
