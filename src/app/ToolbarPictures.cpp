#include "app/ToolbarPictures.h"

#include "app/EditToolPictures.h"
#include "app/QuickTagPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPixmap>

namespace tarvane {

namespace {

const int kPictureSizes[] = {16, 24, 32};

// Freedesktop icon names for the keys of standard commands, best first.
QStringList ThemeNames(const QString &key) {
    static const QHash<QString, QStringList> names = {
        {"Preview", {"document-print-preview", "web-browser"}},
        {"New", {"document-new"}},
        {"Open", {"document-open"}},
        {"Save", {"document-save"}},
        {"Print", {"document-print"}},
        {"Cut", {"edit-cut"}},
        {"Copy", {"edit-copy"}},
        {"Paste", {"edit-paste"}},
        {"Undo", {"edit-undo"}},
        {"Find", {"edit-find"}},
        {"Help", {"help-contents", "help-browser"}},
    };
    return names.value(key);
}

picture::Drawer DrawerFor(const QString &key) {
    if (picture::Drawer draw = picture::EditToolDrawer(key))
        return draw;
    return picture::QuickTagDrawer(key);
}

// The desktop's icon folders: $XDG_DATA_HOME/icons, each $XDG_DATA_DIRS/icons and ~/.icons.
QStringList DesktopIconFolders() {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + "/.local/share";
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = "/usr/local/share:/usr/share";
    QStringList folders{QDir::homePath() + "/.icons", dataHome + "/icons"};
    for (const QString &dir : dataDirs.split(':', Qt::SkipEmptyParts))
        folders << dir + "/icons";
    return folders;
}

// Some platforms (the offscreen one among them) look for icon themes only in the program's
// resources; the desktop's icon folders are added behind those already searched.
void AddDesktopIconFolders() {
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &folder : DesktopIconFolders())
        if (!paths.contains(folder) && QFileInfo(folder).isDir())
            paths << folder;
    if (paths != QIcon::themeSearchPaths())
        QIcon::setThemeSearchPaths(paths);
}

bool AdwaitaInstalled() {
    for (const QString &root : QIcon::themeSearchPaths())
        if (QFileInfo::exists(QDir(root).filePath("Adwaita/index.theme")))
            return true;
    return false;
}

} // namespace

QIcon OwnToolbarPicture(const QString &key) {
    const picture::Drawer draw = DrawerFor(key);
    if (!draw)
        return QIcon();
    QIcon icon;
    for (int size : kPictureSizes)
        icon.addPixmap(picture::RenderPicture(draw, size));
    return icon;
}

QIcon ToolbarPicture(const QString &key) {
    const QIcon own = OwnToolbarPicture(key);
    if (own.isNull())
        return own;
    const QStringList names = ThemeNames(key);
    for (const QString &name : names)
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name, own);
    return own;
}

QStringList ToolbarPictureKeys() {
    return picture::EditToolKeys() + picture::QuickTagKeys();
}

void InitIconTheme() {
    AddDesktopIconFolders();
    if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName("hicolor");
    const QString current = QIcon::themeName();
    if (!current.isEmpty() && current != QLatin1String("hicolor"))
        return;
    if (AdwaitaInstalled())
        QIcon::setThemeName("Adwaita");
}

} // namespace tarvane
