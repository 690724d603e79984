#pragma once
// Laying a text out onto pages, as a printer page is filled: the lines from a given
// character on are wrapped to the page's width and drawn until the next one would not fit;
// the answer is where the next page starts.
//
//     int next = 0;
//     do {
//         next = DrawTextPage(painter, area, text, font, colours, next);
//     } while (next < text.size() && printer.NewPage());

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace tarvane {

// Characters [start, start + length) of the text are drawn in colour.
struct ColorRun {
    int start = 0;
    int length = 0;
    QColor color;
};

// Draws the text from position first into area (in the painter's coordinates; the font is
// sized for the painter's device), wrapping lines at word boundaries to the area's width.
// Lines break at "\n", "\r\n", "\r" and U+2029. Characters outside every colour run are
// black. Returns the position of the first character not drawn: text.size() when the rest of
// the text fitted. A page takes at least one line, so each call moves on. With draw false
// nothing is painted and only the answer is worked out.
int DrawTextPage(QPainter &painter, const QRectF &area, const QString &text, const QFont &font,
                 const QList<ColorRun> &colors, int first, bool draw = true);

} // namespace tarvane
