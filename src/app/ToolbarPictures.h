#pragma once
// The pictures of the main frame's toolbars: the File/Wizard toolbar (`ToolEdit`) and the
// QuickTag toolbar (`ToolHtml`), looked up by button key.

#include <QIcon>
#include <QString>
#include <QStringList>

namespace tarvane {

// The picture for a button key of either toolbar ("Preview", "New", ... "Head1", "Bold",
// ... "Definition"); a null icon for any other key. The standard commands (New, Open,
// Save, Print, Cut, Copy, Paste, Undo, Find, Help, Preview) take the desktop's icon theme
// picture when there is one; everything else, and those without a theme picture, is drawn
// here (16, 24 and 32 pixels are its sizes; each is drawn when first shown, at the size
// asked for).
QIcon ToolbarPicture(const QString &key);

// The picture drawn here for a key, ignoring the icon theme; a null icon for unknown keys.
QIcon OwnToolbarPicture(const QString &key);

// Every key that has a picture: the File/Wizard toolbar's, then the QuickTag toolbar's.
QStringList ToolbarPictureKeys();

// Makes the theme lookups find a full icon theme: adds the desktop's icon folders to the
// theme search paths where missing, and when no theme is chosen (or only the bare "hicolor"
// one) and Adwaita is installed, picks "Adwaita". Call once at start.
void InitIconTheme();

} // namespace tarvane
