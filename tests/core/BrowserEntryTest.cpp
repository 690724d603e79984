// The browser entries of the store, the service names and items of a DDE preview, the
// document's address and the texts of a preview's messages.

#include "core/BrowserEntry.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvane {

// GoogleTest finds this by argument-dependent lookup, so it stands in tarvane and not in the
// unnamed namespace below. A failed comparison of rows then prints the three fields.
void PrintTo(const BrowserRow &row, std::ostream *out) {
    *out << "{" << row.name.toStdString() << ", " << row.path.toStdString() << ", "
         << row.flag.toStdString() << "}";
}

namespace {

// An entry is name, path and flag with "&$" between them. The path needs both separators,
// otherwise it is empty, and the flag is the whole rest after the second one. In "Two&$&$/p&$Yes"
// the second separator follows the first directly, so the path is empty and the flag is "/p&$Yes",
// which is not a yes. A lone "&" or "$" does not separate, as "/a&b$c" shows.
TEST(BrowserEntry, FieldReadersTakeTheTextsBetweenTheSeparators) {
    struct Case {
        QString entry;
        QString name;
        QString path;
        bool dde;
    };
    const Case cases[] = {
        {"Viewer&$/opt/web/viewer.sh&$Yes", "Viewer", "/opt/web/viewer.sh", true},
        {"Viewer&$/opt/web/viewer.sh&$No", "Viewer", "/opt/web/viewer.sh", false},
        {"Viewer&$/opt/web/viewer.sh&$yes", "Viewer", "/opt/web/viewer.sh", true}, // any case
        {"Viewer&$/opt/web/viewer.sh&$YES", "Viewer", "/opt/web/viewer.sh", true},
        {"Viewer&$/opt/web/viewer.sh&$Yes ", "Viewer", "/opt/web/viewer.sh", false},
        {"Viewer&$/opt/web/viewer.sh&$", "Viewer", "/opt/web/viewer.sh", false},
        {"Viewer&$/opt/web/viewer.sh", "Viewer", "", false}, // one separator
        {"Viewer", "", "", false},                           // none
        {"", "", "", false},
        {"&$&$Yes", "", "", true},
        {"A b&$/x y/z&$Yes&$more", "A b", "/x y/z", false}, // the rest after the second
        {"Viewer&$/a&b$c&$No", "Viewer", "/a&b$c", false},
        {"Two&$&$/p&$Yes", "Two", "", false},
    };
    for (const Case &c : cases) {
        // Three expectations share one entry, and the trace names it whichever of them fails.
        SCOPED_TRACE(c.entry.toStdString());
        EXPECT_EQ(BrowserName(c.entry), c.name);
        EXPECT_EQ(BrowserPath(c.entry), c.path);
        EXPECT_EQ(BrowserUsesDde(c.entry), c.dde);
    }
}

// ParseBrowserRow is stricter than the field readers in two ways. The flag "yes" counts as DDE for
// BrowserUsesDde but shows as "No" here, and an entry with one separator is not cut at all, where
// BrowserName would return "Viewer". The flag of a row comes out as "Yes" or "No", even when the
// entry's own flag is empty.
TEST(BrowserEntry, RowsOfThePreferencesShowOnlyAnExactYesAsYes) {
    struct Case {
        QString entry;
        BrowserRow row;
    };
    const Case cases[] = {
        {"Viewer&$/opt/viewer.sh&$Yes", {"Viewer", "/opt/viewer.sh", "Yes"}},
        {"Viewer&$/opt/viewer.sh&$yes", {"Viewer", "/opt/viewer.sh", "No"}},
        {"Viewer&$/opt/viewer.sh&$No", {"Viewer", "/opt/viewer.sh", "No"}},
        {"Viewer&$/opt/viewer.sh&$", {"Viewer", "/opt/viewer.sh", "No"}},
        // Not written by the editor: the whole text stays, as the name.
        {"Viewer&$/opt/viewer.sh", {"Viewer&$/opt/viewer.sh", "", "No"}},
        {"just a name", {"just a name", "", "No"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseBrowserRow(c.entry), c.row) << c.entry.toStdString();
}

// Formatting and parsing have to agree on the separators, or a row would change by being saved and
// loaded. Blanks inside the name and the path survive the round trip.
TEST(BrowserEntry, AnEntryFormattedReadsBackField) {
    const QString entry = FormatBrowserEntry("My Viewer", "/opt/a b/viewer.sh", "Yes");
    EXPECT_EQ(entry, "My Viewer&$/opt/a b/viewer.sh&$Yes");
    // The parentheses around the braced row are needed: without them the preprocessor would split
    // the macro's argument at the commas.
    EXPECT_EQ(ParseBrowserRow(entry), (BrowserRow{"My Viewer", "/opt/a b/viewer.sh", "Yes"}));
    // Both separators are written even around empty fields, since a reader needs two of them to
    // find the flag.
    EXPECT_EQ(FormatBrowserEntry("", "", "No"), "&$&$No");
}

// The file name is cut at its first dot, so "Viewer.Tar.gz" gives "viewer". An empty result and no
// result differ: ".hidden" has its dot at position 0 and gives "", while "firefox" has no dot and
// gives nullopt.
TEST(BrowserEntry, ServiceNameIsTheProgramsFileNameUpToItsFirstDotInLowerCase) {
    struct Case {
        QString path;
        std::optional<QString> service;
    };
    const Case cases[] = {
        {"/opt/web/VIEWER.EXE", "viewer"},
        {"/opt/web/viewer.sh", "viewer"},
        {"/opt/web.d/Viewer.Tar.gz", "viewer"}, // the dot of the folder does not count
        {"viewer.sh", "viewer"},
        {"/opt/web/.hidden", ""},
        {"/opt/web/firefox", std::nullopt}, // no "." in the file name: it cannot be cut
        {"/opt/web.d/firefox", std::nullopt},
        {"", std::nullopt},
        {"/opt/a b/My Browser.sh", "my browser"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BrowserServiceName(c.path), c.service) << c.path.toStdString();
}

// The item is the trimmed address followed by ",,-1". The topics and the activation item are
// compared with literals, so that a change to one of the constants shows up here.
TEST(BrowserEntry, ItemsOfTheTwoConversations) {
    EXPECT_EQ(OpenUrlItem("file:///tmp/a.html"), "file:///tmp/a.html,,-1");
    // Blanks are trimmed, and only blanks: other white space is part of the address.
    EXPECT_EQ(OpenUrlItem("  file:///tmp/a.html "), "file:///tmp/a.html,,-1");
    EXPECT_EQ(OpenUrlItem("\tfile:///tmp/a.html\n"), "\tfile:///tmp/a.html\n,,-1");
    // Trimming stops at the first character that is not a plain blank. The outer blanks go, while
    // the line break in front and the no-break space at the end stay.
    EXPECT_EQ(OpenUrlItem(" \r\nfile:///tmp/a.html\u00A0 "), "\r\nfile:///tmp/a.html\u00A0,,-1");
    // An empty address still gets the suffix; the function does not reject it.
    EXPECT_EQ(OpenUrlItem(""), ",,-1");
    EXPECT_EQ(kActivateItem, "0xFFFFFFFF,0x0");
    EXPECT_EQ(kOpenUrlTopic, "WWW_OpenURL");
    EXPECT_EQ(kActivateTopic, "WWW_Activate");
}

TEST(DocumentFileUrl, IsThePercentEncodedFileUrlOfTheAbsolutePath) {
    struct Case {
        QString path;
        QString url;
    };
    const Case cases[] = {
        {"/tmp/index.html", "file:///tmp/index.html"},
        {"/tmp/a b/x.htm", "file:///tmp/a%20b/x.htm"},
        {"/tmp/Web/INDEX.HTM", "file:///tmp/Web/INDEX.HTM"}, // the case stays
        {"/tmp/a#b.html", "file:///tmp/a%23b.html"},
        {"/tmp/a?b.html", "file:///tmp/a%3Fb.html"},
        {"/tmp/100%.html", "file:///tmp/100%25.html"},
        {"/tmp/$(x);y.html", "file:///tmp/$(x);y.html"},
        {QString::fromUtf8("/tmp/größe.html"), "file:///tmp/gr%C3%B6%C3%9Fe.html"},
        {"/tmp/./sub/../a.html", "file:///tmp/a.html"},
        {"", "file:///"},
    };
    // Besides the exact text, two rules are checked for each path: no raw blank is left in the
    // URL, and it starts with three slashes.
    for (const Case &c : cases) {
        const QString url = DocumentFileUrl(c.path);
        EXPECT_EQ(url, c.url) << c.path.toStdString();
        EXPECT_FALSE(url.contains(u' '));
        EXPECT_TRUE(url.startsWith("file:///"));
    }
    // A relative path is taken from the current folder.
    EXPECT_EQ(DocumentFileUrl("rel.html"), "file://" + QDir::currentPath() + "/rel.html");
}

// The messages are compared whole, with their spelling, double blanks and "\r\n" breaks, so
// rewording one of them means changing it here as well.
TEST(PreviewMessages, TextsAreTheEditorsOwn) {
    EXPECT_EQ(BrowserNotFoundText("/opt/a b/viewer.sh"),
              "The file [/opt/a b/viewer.sh] could not be found.  Please update your "
              "preferences.");
    // The name appears as given, but the service name is put into upper case: "viewer" is shown as
    // VIEWER.
    EXPECT_EQ(DdeAttemptsText("My Viewer", "viewer"),
              "Tarvane Web Editor made 5 attempts but couldn't make a Dynamic Data Echange link "
              "with My Viewer.\r\n\r\nPossible cause1: VIEWER displayed a prompt before "
              "opening.\r\n\r\nPossible cause2: VIEWER does not support Dynamic Data "
              "Exchange.\r\n\r\nSolution: Try again.");
    // The number and the description both come from the error passed in: 5 with its fixed text
    // here, 285 with the request's own text below. The number follows "Error Number" without a
    // blank.
    EXPECT_EQ(UnexpectedDdeErrorText("Lynx", InvalidArgumentError()),
              "An unexpected error ocured while trying to make a Dynamic Data Echange link "
              "with Lynx.\r\n\r\nProbable cause:  Error Number5 Invalid procedure call or "
              "argument");
    EXPECT_EQ(UnexpectedDdeErrorText("Lynx", DdeRequestError("dde.Error.Refused: no")),
              "An unexpected error ocured while trying to make a Dynamic Data Echange link "
              "with Lynx.\r\n\r\nProbable cause:  Error Number285 dde.Error.Refused: no");
}

// The members are initialised in the order of their declaration: the folder first, then the path
// inside it, then the store on that path. Reordering them would build one from another that does
// not exist yet. Each test gets a new fixture, hence a new folder, which QTemporaryDir removes at
// the end.
class BrowserSection : public ::testing::Test {
protected:
    // ASSERT_TRUE needs a function returning void, and on failure it leaves Write only, not the
    // calling test. The file is closed when it goes out of scope, so its text is on disk before
    // the store reads it.
    void Write(const QByteArray &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QTemporaryDir dir;
    QString path = dir.filePath("settings.ini");
    SettingsStore store{path};
};

// The number of different keys in the section sets how many entries are read, whatever the keys
// are called. In "Gap" the key Other is the third one, so numbers 1 to 3 are read and the missing
// Browser2 becomes "". In "Repeated" the two spellings of Browser1 count as one key, or an empty
// third entry would follow. A missing or empty Browser1 gives no entries, even with a Browser2
// present.
TEST_F(BrowserSection, EntriesAreReadByNumberForEveryKeyOfTheSection) {
    struct Case {
        const char *name;
        QByteArray file;
        QStringList entries;
    };
    const Case cases[] = {
        {"NoSection", "", {}},
        {"Browser1Missing", "[WWWBrowsers]\nBrowser2=B&$/b&$No\n", {}},
        {"Browser1Empty", "[WWWBrowsers]\nBrowser1=\nBrowser2=B&$/b&$No\n", {}},
        {"InOrder",
         "[WWWBrowsers]\nBrowser1=A&$/a&$Yes\nBrowser2=B&$/b&$No\n",
         {"A&$/a&$Yes", "B&$/b&$No"}},
        // Written from the last down: the numbers count, not the order in the file.
        {"WrittenBackwards",
         "[WWWBrowsers]\nBrowser2=B&$/b&$No\nBrowser1=A&$/a&$Yes\n",
         {"A&$/a&$Yes", "B&$/b&$No"}},
        // Three keys: three entries by number, the gap read as empty.
        {"Gap",
         "[WWWBrowsers]\nBrowser1=A&$/a&$Yes\nBrowser3=C&$/c&$No\nOther=x\n",
         {"A&$/a&$Yes", "", "C&$/c&$No"}},
        {"NamesWithoutCase", "[wwwbrowsers]\nbrowser1=A&$/a&$Yes\n", {"A&$/a&$Yes"}},
        // A key written twice, in another case too: the first one counts, once.
        {"Repeated",
         "[WWWBrowsers]\nBrowser1=A&$/a&$Yes\nBROWSER1=Z&$/z&$No\nBrowser2=B&$/b&$No\n",
         {"A&$/a&$Yes", "B&$/b&$No"}},
    };
    // One store serves all the cases, so each read has to reflect the file just written and not
    // the one of the case before.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.file);
        EXPECT_EQ(ReadBrowserEntries(store), c.entries);
    }
}

// The old section has three keys and the new list two rows, so overwriting by number alone would
// leave Browser9 behind.
TEST_F(BrowserSection, WritingRowsReplacesTheWholeSectionNumberedFromTheTopRow) {
    Write("[Options]\nUppercase=True\n[WWWBrowsers]\nBrowser1=Old&$/old&$Yes\n"
          "Browser2=Old2&$/old2&$No\nBrowser9=Stray&$/s&$No\n");
    const QList<BrowserRow> rows = {{"Zed", "/z", "No"}, {"Alpha", "/a b/a.sh", "Yes"}};
    ASSERT_TRUE(store.Change([&](SettingsEdit &edit) { WriteBrowserRows(edit, rows); }));
    EXPECT_EQ(ReadBrowserEntries(store), (QStringList{"Zed&$/z&$No", "Alpha&$/a b/a.sh&$Yes"}));
    // Counts the keys themselves: Browser1 and Browser2 are left.
    EXPECT_EQ(store.ReadSection("WWWBrowsers").size(), 2);
    // The rewrite is confined to its section; the option in the section before it has to survive.
    EXPECT_EQ(store.ReadSetting("Options", "Uppercase"), "True");

    // An empty list clears the section, so the last browser can be removed too.
    ASSERT_TRUE(store.Change([&](SettingsEdit &edit) { WriteBrowserRows(edit, {}); }));
    EXPECT_TRUE(store.ReadSection("WWWBrowsers").isEmpty());
    EXPECT_TRUE(ReadBrowserEntries(store).isEmpty());
    EXPECT_EQ(store.ReadSetting("Options", "Uppercase"), "True");
}

} // namespace
} // namespace tarvane
