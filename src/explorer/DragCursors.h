#pragma once
// The two 32x32 pictures a file dragged from the side pane shows: the carry cursor (a hand
// holding a page of text) while nothing below takes the file, the drop cursor (an open
// hand letting the page go) over a place that does.

#include <QPixmap>

namespace tarvane {

QPixmap CarryCursorPicture();
QPixmap DropCursorPicture();

} // namespace tarvane
