// The toolbar pictures: every button key of both toolbars has a visible, distinct picture,
// with or without a desktop icon theme. With TARVANE_PICTURE_SHEET set, a contact sheet of
// all pictures is saved to that path for a look by eye.

#include "app/ToolbarPictures.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace tarvane {
namespace {

// Both lists are written out by hand, apart from ToolbarPictureKeys(), so that a key added, lost
// or moved there shows up as a difference. There are 19 keys here and 23 in kQuickTagKeys.
const QStringList kEditKeys = {"Preview",   "New",      "Open",      "Save",    "Print",
                               "Cut",       "Copy",     "Paste",     "Undo",    "Find",
                               "Color",     "PageWiz",  "FrameWiz",  "ListWiz", "ImageWiz",
                               "RemoteWiz", "LocalWiz", "TargetWiz", "Help"};
const QStringList kQuickTagKeys = {"Head1",     "Head2",  "Head3",        "Head4",     "Head5",
                                   "Head6",     "Bold",   "Italic",       "Underline", "Center",
                                   "Address",   "Hr",     "Preformatted", "Comment",   "Break",
                                   "Paragraph", "Table",  "TableRow",     "TableData", "ListItem",
                                   "Number",    "Bullet", "Definition"};
// The eleven edit keys that may take their picture from a desktop icon theme. A key outside this
// list is expected to show our own picture even when Adwaita is installed.
const QStringList kThemedKeys = {"Preview", "New",   "Open", "Save", "Print", "Cut",
                                 "Copy",    "Paste", "Undo", "Find", "Help"};

// The fixed format matters for the tests that compare whole images: QImage's == also compares the
// format, so equal pictures held in different formats would count as different.
QImage Image24(const QIcon &icon) {
    return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels dark enough to be part of a glyph (the light tile alone has none).
int InkPixels(const QImage &image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Lightness is the mean of the strongest and weakest channel. Pure red (255, 0, 0)
            // gives 127 and counts as ink, while a light grey of 200 does not. Pixels that are
            // half transparent or fainter are left out.
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128 && c.lightness() < 160)
                ++count;
        }
    return count;
}

int DifferingPixels(const QImage &a, const QImage &b) {
    int count = 0;
    // The loops run over the size of a, so b has to be at least as large. The caller passes two 24
    // by 24 images.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor ca = a.pixelColor(x, y), cb = b.pixelColor(x, y);
            // The difference of a pixel is that of its most changed channel, alpha included. A red
            // of 200 against 130 gives 70 and counts; 200 against 140 gives 60 and is taken as the
            // same.
            const int delta =
                qMax(qMax(qAbs(ca.red() - cb.red()), qAbs(ca.green() - cb.green())),
                     qMax(qAbs(ca.blue() - cb.blue()), qAbs(ca.alpha() - cb.alpha())));
            if (delta > 64)
                ++count;
        }
    return count;
}

// Each test may switch the icon theme; the one before is put back afterwards.
class ToolbarPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Theme name and search paths belong to the whole process, so a change left behind would
        // reach the tests that run later.
        savedTheme_ = QIcon::themeName();
        savedPaths_ = QIcon::themeSearchPaths();
    }
    void TearDown() override {
        // The paths go back first, so that the old theme name is set with its own search paths in
        // place.
        QIcon::setThemeSearchPaths(savedPaths_);
        QIcon::setThemeName(savedTheme_);
    }

private:
    QString savedTheme_;
    QStringList savedPaths_;
};

TEST_F(ToolbarPicturesTest, KeysAreThoseOfBothToolbarsInOrder) {
    EXPECT_EQ(ToolbarPictureKeys(), kEditKeys + kQuickTagKeys);
}

TEST_F(ToolbarPicturesTest, EveryKeyGivesAVisiblePictureWithAndWithoutTheme) {
    // The first round names a theme that does not exist. The second starts from an empty name,
    // which InitIconTheme() may replace with Adwaita, so the trace prints the name in force and
    // not the one set here.
    for (const QString &theme : {QString("no-such-theme"), QString()}) {
        QIcon::setThemeName(theme);
        InitIconTheme();
        for (const QString &key : ToolbarPictureKeys()) {
            SCOPED_TRACE((QIcon::themeName() + " " + key).toStdString());
            const QIcon icon = ToolbarPicture(key);
            ASSERT_FALSE(icon.isNull());
            const QImage image = Image24(icon);
            ASSERT_EQ(image.size(), QSize(24, 24));
            EXPECT_GE(InkPixels(image), 12);
        }
    }
}

TEST_F(ToolbarPicturesTest, OwnPicturesAreDrawnAtEachToolbarSize) {
    for (const QString &key : ToolbarPictureKeys()) {
        SCOPED_TRACE(key.toStdString());
        const QIcon icon = OwnToolbarPicture(key);
        for (int size : {16, 24, 32}) {
            // QIcon::pixmap() can shrink a larger picture to the size asked for, so the size must
            // also be listed as available to show that it was drawn for it. The ink needed grows
            // with the size: 8, 12 and 16 pixels.
            EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
            EXPECT_GE(InkPixels(icon.pixmap(size, size).toImage()), size / 2) << size;
        }
    }
}

TEST_F(ToolbarPicturesTest, OwnPicturesAreTellApartFromEachOther) {
    const QStringList keys = ToolbarPictureKeys();
    QList<QImage> images;
    for (const QString &key : keys)
        images << Image24(OwnToolbarPicture(key));
    // j starts after i, so a picture is not compared with itself and a pair is checked once. The
    // 42 keys make 861 pairs.
    for (int i = 0; i < keys.size(); ++i)
        for (int j = i + 1; j < keys.size(); ++j)
            EXPECT_GE(DifferingPixels(images[i], images[j]), 12)
                << keys[i].toStdString() << " looks like " << keys[j].toStdString();
}

TEST_F(ToolbarPicturesTest, UnknownKeysGiveNullIcons) {
    // Near misses of real keys: other letter case, a heading number out of range, a trailing
    // blank. The lookup has to match a key exactly.
    for (const char *key :
         {"", "head1", "BOLD", "Head7", "Head0", "Preview ", "Separator", "Exit", "Redo"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(ToolbarPicture(key).isNull());
        EXPECT_TRUE(OwnToolbarPicture(key).isNull());
    }
}

TEST_F(ToolbarPicturesTest, WithoutAThemeTheStandardKeysShowOurOwnPictures) {
    QIcon::setThemeName("no-such-theme");
    for (const QString &key : kThemedKeys) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(Image24(ToolbarPicture(key)), Image24(OwnToolbarPicture(key)));
    }
}

TEST_F(ToolbarPicturesTest, WithAdwaitaTheStandardKeysShowThemePictures) {
    // An empty name lets InitIconTheme() choose. If its choice is not Adwaita, there are no theme
    // pictures to compare with and the test is skipped.
    QIcon::setThemeName(QString());
    InitIconTheme();
    if (QIcon::themeName() != "Adwaita")
        GTEST_SKIP() << "the Adwaita icon theme is not installed";
    for (const QString &key : kEditKeys + kQuickTagKeys) {
        SCOPED_TRACE(key.toStdString());
        const bool themed = kThemedKeys.contains(key);
        // An icon fetched from a theme carries its name, while one drawn by us has none, so an
        // empty name tells the two sources apart.
        EXPECT_EQ(!ToolbarPicture(key).name().isEmpty(), themed);
        if (themed) {
            EXPECT_NE(Image24(ToolbarPicture(key)), Image24(OwnToolbarPicture(key)));
        }
    }
}

TEST_F(ToolbarPicturesTest, InitIconThemeOnlyReplacesAMissingOrBareTheme) {
    QIcon::setThemeName("breeze");
    InitIconTheme();
    EXPECT_EQ(QIcon::themeName(), "breeze");
    for (const QString &bare : {QString(), QString("hicolor")}) {
        QIcon::setThemeName(bare);
        InitIconTheme();
        // An unchanged name means that no replacement was found, which is accepted.
        if (QIcon::themeName() == bare)
            continue; // Adwaita is not installed here
        EXPECT_EQ(QIcon::themeName(), "Adwaita");
    }
}

// One cell per key: name, own picture at 16, 24 and 32, the 24 and 16 ones enlarged three
// times, and the one the toolbar shows with the icon theme.
void DrawSheetCell(QPainter &p, const QPoint &at, const QString &key) {
    const QIcon own = OwnToolbarPicture(key);
    p.setPen(Qt::black);
    p.drawText(QRect(at.x() + 4, at.y(), 90, 80), Qt::AlignVCenter, key);
    int x = at.x() + 96;
    for (int size : {16, 24, 32}) {
        // Centres the picture on the middle of the cell, 40 pixels down: a size of 16 starts at 32
        // and one of 32 at 24.
        p.drawPixmap(x, at.y() + 40 - size / 2, own.pixmap(size, size));
        x += size + 6;
    }
    for (int size : {24, 16}) {
        // The enlarged pictures are centred the same way, with half of three times the size: 24
        // starts at 4 and ends at 76, inside the 80 pixels of the cell. Plain scaling keeps the
        // pixels as sharp blocks.
        p.drawImage(x, at.y() + 40 - size * 3 / 2,
                    own.pixmap(size, size).toImage().scaled(size * 3, size * 3));
        x += size * 3 + 6;
    }
    p.drawPixmap(x, at.y() + 28, ToolbarPicture(key).pixmap(24, 24));
}

TEST_F(ToolbarPicturesTest, ContactSheet) {
    const QString path = qEnvironmentVariable("TARVANE_PICTURE_SHEET");
    if (path.isEmpty())
        GTEST_SKIP() << "set TARVANE_PICTURE_SHEET to save the contact sheet";
    QIcon::setThemeName(QString());
    InitIconTheme();
    const QStringList keys = ToolbarPictureKeys();
    const int columns = 3, cellWidth = 380, cellHeight = 80;
    // Rounds up so that a last, partly filled column still has room: 42 keys in 3 columns give 14
    // rows.
    const int rows = (keys.size() + columns - 1) / columns;
    QImage sheet(columns * cellWidth, rows * cellHeight, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    // Cells fill a column from top to bottom before the next one starts. With 14 rows, key 15
    // lands in column 1, row 1.
    for (int i = 0; i < keys.size(); ++i)
        DrawSheetCell(p, QPoint(i / rows * cellWidth, i % rows * cellHeight), keys[i]);
    // Painting has to be finished before the image is saved.
    p.end();
    EXPECT_TRUE(sheet.save(path));
}

} // namespace
} // namespace tarvane
