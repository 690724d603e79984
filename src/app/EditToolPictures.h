#pragma once
// The glyphs of the File/Wizard toolbar's buttons; for the standard commands they stand in
// when the desktop's icon theme has no picture.

#include "app/PictureKit.h"

#include <QString>

namespace tarvane::picture {

// The glyph for an Edit toolbar button key ("Preview", "New", "PageWiz" ...), nullptr for others.
Drawer EditToolDrawer(const QString &key);
// The Edit toolbar's button keys, left to right.
QStringList EditToolKeys();

} // namespace tarvane::picture
