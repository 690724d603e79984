#include "core/FileReferences.h"

#include "support/ImageFixtures.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tarvane {
namespace {

using test::GifBytes;
using test::JpegHeadBytes;

class LocalFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Writes a file under the temporary folder (folders on its way are made).
    QString Make(const QString &name, const QByteArray &bytes = "x") {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
        return path;
    }
    QString MakeFolder(const QString &name) {
        QDir().mkpath(dir.filePath(name));
        return dir.filePath(name);
    }
    QString Url(const QString &encodedTail) const {
        return "file://" + dir.path() + "/" + encodedTail;
    }

    QTemporaryDir dir;
};

TEST(FileNameOnly, TakesTheTextAfterTheLastSlash) {
    struct Case {
        QString path, name;
    };
    const Case cases[] = {
        {"/web/pics/logo.gif", "logo.gif"},
        {"logo.gif", "logo.gif"},
        {"/web/", ""},
        {"/a.htm", "a.htm"},
        {"", ""},
        {"/", ""},
        // A backslash is part of a name here.
        {"/web/a\\b.htm", "a\\b.htm"},
        {"C:\\WEB\\LOGO.GIF", "C:\\WEB\\LOGO.GIF"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileNameOnly(c.path), c.name) << c.path.toStdString();
}

TEST(CollapseSeparators, MakesEveryRunOfSlashesOne) {
    EXPECT_EQ(CollapseSeparators("//a.htm"), "/a.htm");
    EXPECT_EQ(CollapseSeparators("/web//pics///logo.gif"), "/web/pics/logo.gif");
    EXPECT_EQ(CollapseSeparators("/web/"), "/web/");
    EXPECT_EQ(CollapseSeparators("a"), "a");
}

TEST_F(LocalFilesTest, OnlyOrdinaryVisibleFilesExist) {
    const QString page = Make("page.htm");
    const QString hidden = Make(".hidden.htm");
    const QString folder = MakeFolder("pics");
    const QString fifo = dir.filePath("pipe.htm");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath("link.htm");
    ASSERT_TRUE(QFile::link(page, link));
    const QString dangling = dir.filePath("dangling.htm");
    ASSERT_TRUE(QFile::link(dir.filePath("gone.htm"), dangling));

    EXPECT_TRUE(IsExistingFile(page));
    EXPECT_TRUE(IsExistingFile(link));
    EXPECT_TRUE(IsExistingFile(dir.path() + "//page.htm"));
    for (const QString &missing : {hidden, folder, fifo, dangling, dir.filePath("gone.htm"),
                                   QString("/dev/null"), QString()})
        EXPECT_FALSE(IsExistingFile(missing)) << missing.toStdString();

    EXPECT_EQ(ShortPathName(page), page);
    EXPECT_EQ(ShortPathName(folder), "");
    EXPECT_EQ(ShortPathName(dir.filePath("gone.htm")), "");
}

// The reference under each of the options, with "Sub\/" on and off alike.
TEST_F(LocalFilesTest, MakeFileReferenceUnderTheThreeOptions) {
    MakeFolder("my folder");
    struct Case {
        QString path;
        QString bareName;      // Strip Path
        QString shortBareName; // Strip Path and Short Names
        QString url;           // neither
        QString shortUrl;      // Short Names
    };
    const QString d = dir.path();
    const Case cases[] = {
        {Make("LOGO.GIF"), "LOGO.GIF", "LOGO.GIF", Url("LOGO.GIF"), Url("LOGO.GIF")},
        {Make("my page.htm"), "my page.htm", "my%20page.htm", Url("my%20page.htm"),
         Url("my%20page.htm")},
        {Make("my folder/a b.htm"), "a b.htm", "a%20b.htm", Url("my%20folder/a%20b.htm"),
         Url("my%20folder/a%20b.htm")},
        {Make("a#1.htm"), "a%231.htm", "a%231.htm", Url("a%231.htm"), Url("a%231.htm")},
        {Make("100%.htm"), "100%25.htm", "100%25.htm", Url("100%25.htm"), Url("100%25.htm")},
        {Make("what?.htm"), "what%3F.htm", "what%3F.htm", Url("what%3F.htm"), Url("what%3F.htm")},
        {Make(QString::fromUtf8("über straße.htm")), QString::fromUtf8("über straße.htm"),
         "%C3%BCber%20stra%C3%9Fe.htm", Url(QString::fromUtf8("über%20straße.htm")),
         Url("%C3%BCber%20stra%C3%9Fe.htm")},
        // A quote would end the attribute the reference is written into.
        {Make("say \"hi\".htm"), "say %22hi%22.htm", "say%20%22hi%22.htm",
         Url("say%20%22hi%22.htm"), Url("say%20%22hi%22.htm")},
        // A backslash is a letter of the name, never a separator to turn around (a browser
        // would read it as "/").
        {Make("a\\b.htm"), "a%5Cb.htm", "a%5Cb.htm", Url("a%5Cb.htm"), Url("a%5Cb.htm")},
        // The doubled separator of a folder ending in "/" joined with "/" and a name.
        {d + "//" + "LOGO.GIF", "LOGO.GIF", "LOGO.GIF", Url("LOGO.GIF"), Url("LOGO.GIF")},
        {d + "/my folder//a b.htm", "a b.htm", "a%20b.htm", Url("my%20folder/a%20b.htm"),
         Url("my%20folder/a%20b.htm")},
        // Not existing files: nothing at all.
        {MakeFolder("pics"), "", "", "", ""},
        {d + "/gone.htm", "", "", "", ""},
        {Make(".hidden.gif"), "", "", "", ""},
        {"", "", "", "", ""},
    };
    for (const Case &c : cases) {
        for (const bool slashes : {true, false}) {
            const auto ref = [&](bool strip, bool shortNames) {
                return MakeFileReference(c.path, {strip, slashes, shortNames});
            };
            const std::string what = c.path.toStdString() + (slashes ? " Sub on" : " Sub off");
            EXPECT_EQ(ref(true, false), c.bareName) << what;
            EXPECT_EQ(ref(true, true), c.shortBareName) << what;
            EXPECT_EQ(ref(false, false), c.url) << what;
            EXPECT_EQ(ref(false, true), c.shortUrl) << what;
        }
    }
}

// Names that would lead a reference elsewhere or break the tag it is written into: each
// reference must lead back to its own file, whatever the options.
TEST_F(LocalFilesTest, AHostileNameIsReferencedAsItself) {
    struct Case {
        QString name;
        QString bareName; // Strip Path
        QString urlTail;  // the file URL after the folder, Strip Path off
    };
    const QString bom = QString(QChar(0xFEFF));
    const Case cases[] = {
        // "%41" would be read as "A".
        {"100%41.html", "100%2541.html", "100%2541.html"},
        // "#" starts a fragment and "?" a query.
        {"x#y?z.html", "x%23y%3Fz.html", "x%23y%3Fz.html"},
        // "<" and ">" would end or start a tag for the colouring, "&" starts a character
        // reference inside the attribute.
        {"a>b.gif", "a%3Eb.gif", "a%3Eb.gif"},
        {"<b>.htm", "%3Cb%3E.htm", "%3Cb%3E.htm"},
        {"fish&chips.htm", "fish%26chips.htm", "fish%26chips.htm"},
        {"a&amp;b.htm", "a%26amp;b.htm", "a%26amp;b.htm"},
        // A quote would end the attribute.
        {"\"q\".htm", "%22q%22.htm", "%22q%22.htm"},
        // A name that begins like an address ("mailto:", "javascript:") is a name.
        {"mailto:me.htm", "mailto%3Ame.htm", "mailto:me.htm"},
        {"javascript:x.htm", "javascript%3Ax.htm", "javascript:x.htm"},
        // A leading U+FEFF is a letter of the name like any other.
        {bom + "page.htm", bom + "page.htm", bom + "page.htm"},
        {"a" + bom + ".htm", "a" + bom + ".htm", "a" + bom + ".htm"},
        // Control characters never stay as they are.
        {"tab\there.htm", "tab%09here.htm", "tab%09here.htm"},
        {"line\nbreak.htm", "line%0Abreak.htm", "line%0Abreak.htm"},
        // What breaks nothing stays as typed.
        {"it's (1) [a] {b} ~c! $d, e; f=g @h +i.htm", "it's (1) [a] {b} ~c! $d, e; f=g @h +i.htm",
         "it's%20(1)%20%5Ba%5D%20%7Bb%7D%20~c!%20$d,%20e;%20f=g%20@h%20+i.htm"},
    };
    for (const Case &c : cases) {
        const QString path = Make(c.name);
        ASSERT_TRUE(IsExistingFile(path)) << c.name.toStdString();
        for (const bool slashes : {true, false}) {
            EXPECT_EQ(MakeFileReference(path, {true, slashes, false}), c.bareName)
                << c.name.toStdString();
            EXPECT_EQ(MakeFileReference(path, {false, slashes, false}), Url(c.urlTail))
                << c.name.toStdString();
        }
        // Each reference, decoded, gives the file's own name back, under every option.
        for (const bool strip : {true, false}) {
            for (const bool shortNames : {true, false}) {
                const QString ref = MakeFileReference(path, {strip, true, shortNames});
                QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
                const QString decoded = utf8(QByteArray::fromPercentEncoding(ref.toUtf8()));
                EXPECT_TRUE(decoded.endsWith(u'/' + c.name) || decoded == c.name)
                    << c.name.toStdString() << " gave " << ref.toStdString();
                for (const QChar breaking : QStringView(u"\"<>&#?\\"))
                    EXPECT_FALSE(ref.contains(breaking)) << ref.toStdString();
            }
        }
    }
}

TEST_F(LocalFilesTest, AReferenceHoldsNoBlankUnderShortNames) {
    const QString path =
        Make(QString::fromUtf8("a folder/ein Bild (groß) [1] {x}.gif"), GifBytes(2, 2));
    for (const bool strip : {true, false}) {
        const QString ref = MakeFileReference(path, {strip, true, true});
        EXPECT_FALSE(ref.contains(u' ')) << ref.toStdString();
        for (const QChar c : ref)
            EXPECT_LT(c.unicode(), 0x80) << ref.toStdString();
    }
}

TEST_F(LocalFilesTest, ARelativePathIsReferencedFromTheCurrentFolder) {
    Make("rel.htm");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(MakeFileReference("rel.htm", {false, true, false}), Url("rel.htm"));
    EXPECT_EQ(MakeFileReference("rel.htm", {true, true, false}), "rel.htm");
    QDir::setCurrent(before);
}

TEST_F(LocalFilesTest, ReadGifSizeReadsTheLogicalScreenOfAGif) {
    struct Case {
        QString name;
        QByteArray bytes;
        std::optional<std::pair<QString, QString>> size; // width, height
    };
    const QByteArray gif = GifBytes(120, 60);
    const Case cases[] = {
        {"logo.gif", gif, {{"120", "60"}}},
        {"LOGO.GIF", gif, {{"120", "60"}}},
        {"logo.Gif", gif, {{"120", "60"}}},
        {"logogif", gif, {{"120", "60"}}}, // the name ends in "GIF"
        {"wide.gif", GifBytes(65535, 1), {{"65535", "1"}}},
        {"logo.jpg", gif, std::nullopt}, // other names are never measured
        {"photo.JPG", JpegHeadBytes(), std::nullopt},
        {"photo.jpeg", JpegHeadBytes(), std::nullopt},
        {"renamed.gif", JpegHeadBytes(), std::nullopt}, // not a GIF inside
        {"truncated.gif", gif.left(9), std::nullopt},
        {"header-only.gif", gif.left(10), {{"120", "60"}}},
        {"empty.gif", QByteArray(), std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<GifSize> size = ReadGifSize(Make(c.name, c.bytes));
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.name.toStdString();
        if (size) {
            EXPECT_EQ(size->width, c.size->first) << c.name.toStdString();
            EXPECT_EQ(size->height, c.size->second) << c.name.toStdString();
        }
    }
    EXPECT_FALSE(ReadGifSize(dir.filePath("missing.gif")));
    EXPECT_FALSE(ReadGifSize(MakeFolder("folder.gif")));
}

TEST_F(LocalFilesTest, ReadGifSizeNeverWaitsOnAPipe) {
    const QString fifo = dir.filePath("pipe.gif");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto read = std::async(std::launch::async, [&] { return ReadGifSize(fifo).has_value(); });
    ASSERT_EQ(read.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(read.get());
}

TEST_F(LocalFilesTest, ImageTagForFileInBothCases) {
    const QString gif = Make("LOGO.GIF", GifBytes(120, 60));
    const QString jpeg = Make("photo.jpg", JpegHeadBytes());
    const QString broken = Make("broken.gif", "GIF8");
    struct Case {
        QString path;
        FileReferenceOptions options;
        QString lower, upper;
    };
    const FileReferenceOptions defaults;
    const FileReferenceOptions fullPath{false, true, false};
    const Case cases[] = {
        {gif, defaults, "<img src=\"LOGO.GIF\" height=\"60\" width=\"120\">",
         "<IMG SRC=\"LOGO.GIF\" HEIGHT=\"60\" WIDTH=\"120\">"},
        {jpeg, defaults, "<img src=\"photo.jpg\">", "<IMG SRC=\"photo.jpg\">"},
        {gif, fullPath, "<img src=\"" + Url("LOGO.GIF") + "\" height=\"60\" width=\"120\">",
         "<IMG SRC=\"" + Url("LOGO.GIF") + "\" HEIGHT=\"60\" WIDTH=\"120\">"},
        {broken, defaults, "", ""},
        {dir.filePath("gone.gif"), defaults, "", ""},
        // A file gone since it was chosen: the tag with an empty address.
        {dir.filePath("gone.png"), defaults, "<img src=\"\">", "<IMG SRC=\"\">"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ImageTagForFile(c.path, c.options, TagCase::Lower), c.lower)
            << c.path.toStdString();
        EXPECT_EQ(ImageTagForFile(c.path, c.options, TagCase::Upper), c.upper)
            << c.path.toStdString();
    }
}

TEST(LinkTags, LinkAndEmbedKeepTheReferencesCase) {
    EXPECT_EQ(LinkTags("Page.htm", TagCase::Lower).opening, "<a href=\"Page.htm\">");
    EXPECT_EQ(LinkTags("Page.htm", TagCase::Lower).closing, "</a>");
    EXPECT_EQ(LinkTags("Page.htm", TagCase::Upper).opening, "<A HREF=\"Page.htm\">");
    EXPECT_EQ(LinkTags("Page.htm", TagCase::Upper).closing, "</A>");
    EXPECT_EQ(LinkTags("", TagCase::Lower).opening, "<a href=\"\">");
    EXPECT_EQ(EmbedTags("Song.wav", TagCase::Lower).opening, "<embed src=\"Song.wav\">");
    EXPECT_EQ(EmbedTags("Song.wav", TagCase::Lower).closing, "</embed>");
    EXPECT_EQ(EmbedTags("Song.wav", TagCase::Upper).opening, "<EMBED SRC=\"Song.wav\">");
    EXPECT_EQ(EmbedTags("Song.wav", TagCase::Upper).closing, "</EMBED>");
}

} // namespace
} // namespace tarvane
