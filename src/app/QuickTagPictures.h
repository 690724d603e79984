#pragma once
// The glyphs of the QuickTag toolbar's buttons.

#include "app/PictureKit.h"

#include <QString>

namespace tarvane::picture {

// The glyph for a QuickTag button key ("Head1", "Bold", "Table" ...), nullptr for others.
Drawer QuickTagDrawer(const QString &key);
// The QuickTag button keys, left to right.
QStringList QuickTagKeys();

} // namespace tarvane::picture
