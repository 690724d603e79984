/*
 * Turns a toolbar button key into an icon, preferring the desktop's icon theme for standard
 * commands and falling back to a glyph drawn by the program. The glyph is wrapped in an icon
 * engine that renders on demand and remembers each size. Theme lookups depend on the search paths
 * and theme name, so InitIconTheme has to run before icons are requested.
 */
#include "app/ToolbarPictures.h"

#include "app/EditToolPictures.h"
#include "app/QuickTagPictures.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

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
    // A key without theme names gives an empty list, which sends ToolbarPicture straight to the
    // drawn icon.
    return names.value(key);
}

// The edit toolbar is asked first, so it would win if both sets held the same key.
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
    // Empty parts are skipped because they would add "/icons" at the file system root:
    // "/opt/share::/usr/share" gives just "/opt/share/icons" and "/usr/share/icons".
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

// A drawn picture is drawn when a button first shows it, at the size it is shown at:
// drawing every picture at every size as the toolbars were made slowed the start.
class DrawnPicture : public QIconEngine {
public:
    explicit DrawnPicture(picture::Drawer draw) : draw_(draw) {}

    // Pictures are square, so the shorter side decides: a request for 40 by 24 gives 24 by 24.
    // Only the normal picture is cached; the disabled and selected looks are derived from it by
    // the application style on each call, with the palette of that moment.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return QPixmap();
        const QPixmap normal = drawn(side);
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return normal;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, normal, &option);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kPictureSizes)
            sizes << QSize(size, size);
        return sizes;
    }

    // The copy takes the sizes drawn so far along with it.
    QIconEngine *clone() const override { return new DrawnPicture(*this); }

private:
    // Renders a given side once; later requests for it come from the hash.
    QPixmap drawn(int side) {
        auto found = drawn_.constFind(side);
        if (found == drawn_.constEnd())
            found = drawn_.insert(side, picture::RenderPicture(draw_, side));
        return *found;
    }

    picture::Drawer draw_;
    QHash<int, QPixmap> drawn_;
};

} // namespace

QIcon OwnToolbarPicture(const QString &key) {
    const picture::Drawer draw = DrawerFor(key);
    if (!draw)
        return QIcon();
    // QIcon takes ownership of the engine.
    return QIcon(new DrawnPicture(draw));
}

QIcon ToolbarPicture(const QString &key) {
    const QIcon own = OwnToolbarPicture(key);
    // A key with no drawing ends here, before the theme is consulted.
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
    // The folders come first because AdwaitaInstalled searches the same paths.
    AddDesktopIconFolders();
    if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName("hicolor");
    const QString current = QIcon::themeName();
    // A real theme, already chosen, is left as it is.
    if (!current.isEmpty() && current != QLatin1String("hicolor"))
        return;
    if (AdwaitaInstalled())
        QIcon::setThemeName("Adwaita");
}

} // namespace tarvane
