// Files made into references in a document: Link To, Inline and Embed from the pane's file
// menu and a pane file dropped on a document's text, in plain and coloured view, lower and
// upper case, each one undo step; and the Browse dialog every wizard picks a file with.

#include "ExplorerFixture.h"

#include "core/SettingsStore.h"
#include "editor/ColoringState.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/LocalFiles.h"
#include "editor/RichTextBox.h"
#include "explorer/PaneDrops.h"

#include <QMimeData>
#include <QUrl>

namespace tarvane::test {
namespace {

// The tests put their expected texts together from "one ", "word" and " two", and the two
// constants below must keep pointing at "word": it starts at index 4 and is 4 characters long.
const QString kText = "one word two";
constexpr int kWordAt = 4;
constexpr int kWordLength = 4;

class FileInsertionsTest : public ExplorerTest {
protected:
    // The colouring state is copied before a test switches ColoredView or colours text, so that
    // TearDown has the values from before the test to put back.
    void SetUp() override {
        ExplorerTest::SetUp();
        savedColoring = Coloring();
        StartFrame();
        window = NewDocument();
        box = window->txtHtml();
        ShowSite(0);
    }
    // Coloring() hands out shared state by reference; without this line a test that ends in
    // coloured view would pass that view on to the next test.
    void TearDown() override {
        Coloring() = savedColoring;
        ExplorerTest::TearDown();
    }
    // "one word two" with "word" selected (or the caret before it), its "or" in the tag
    // colour so that keeping the selection's own colours shows.
    void PrepareText(bool selected) {
        box->SetText(kText);
        // Characters 5 and 6, the "or" of "word", whether or not the word is then selected.
        box->ColorRanges({{kWordAt + 1, 2}}, TagColor());
        box->SetSelection(kWordAt, selected ? kWordLength : 0);
    }
    QColor TagColor() const {
        return QColor(Coloring().TagColorRed, Coloring().TagColorGreen, Coloring().TagColorBlue);
    }
    // One letter per character: "T" in the tag colour, "." black, "?" any other colour.
    QString ColorShape() const {
        QString shape;
        for (int i = 0; i < box->TextLength(); ++i) {
            const QColor c = box->ColorAt(i);
            // The tag colour is compared first, so a character in it counts as "T" before black is
            // considered.
            shape += c == TagColor() ? u'T' : c == QColor(Qt::black) ? u'.' : u'?';
        }
        return shape;
    }
    // What the coloured view must show for a result: every tag in the tag colour, the
    // rest black but the selection's own "or".
    static QString ExpectedShape(const QString &result) {
        QString shape;
        bool inTag = false;
        for (const QChar c : result) {
            // The flag goes up before the letter is added and comes down after it, so both
            // brackets count as part of the tag: "<a>" gives "TTT".
            if (c == u'<')
                inTag = true;
            shape += inTag ? u'T' : u'.';
            if (c == u'>')
                inTag = false;
        }
        // None of the file names used with this check contains "word", so the first hit is the
        // document's own. For the lower-case link around a selection the shape is four dots, 20
        // "T", ".TT.", four "T" and four dots.
        const qsizetype word = result.indexOf("word");
        if (word >= 0)
            shape.replace(word + 1, 2, "TT");
        return shape;
    }
    // Opens the pane's menu afresh and triggers the item with this id. The ASSERTs leave only this
    // method: the calling test has failed by then, but it still runs its remaining checks.
    void Run(const char *id) {
        QMenu *menu = ShowMenu();
        ASSERT_NE(menu, nullptr);
        QAction *item = Item(menu, id);
        ASSERT_NE(item, nullptr);
        // Triggering a disabled QAction emits nothing, so this check tells a greyed item apart
        // from a command that ran and changed nothing.
        ASSERT_TRUE(item->isEnabled()) << id;
        menu->hide();
        item->trigger();
    }
    // Takes no file name: the data comes from the pane, so a test must Select a file first. The
    // target is `box`, the first window's, even when another document is active. A copy action is
    // expected, as the file itself stays where it is.
    void DropOnText() {
        std::unique_ptr<QMimeData> data(PaneFileDragData());
        EXPECT_EQ(DragAndDrop(box->ViewArea(), data.get()), Qt::CopyAction);
    }

    ColoringState savedColoring;
    DocumentWindow *window = nullptr;
    RichTextBox *box = nullptr;
};

// Runs 6 cases in 2 views, 2 letter cases and with or without a selection, 48 rounds in all.
// PrepareText sets the text anew in each, so no round builds on the one before.
TEST_F(FileInsertionsTest, EachCommandInBothViewsCasesAndSelections) {
    struct Case {
        const char *command; // a menu item, or "drop"
        QString file;
        QString lower, upper; // the tags around "{S}", the selection
    };
    // Upper case applies to tag and attribute names, while file names keep their own letters. Only
    // the GIF put in by Inline carries a height and width; the JPEG gets the bare address.
    const Case cases[] = {
        {"mnuToolBoxLink", "index.htm", "<a href=\"index.htm\">{S}</a>",
         "<A HREF=\"index.htm\">{S}</A>"},
        {"mnuToolBoxEmbed", "song.wav", "<embed src=\"song.wav\">{S}</embed>",
         "<EMBED SRC=\"song.wav\">{S}</EMBED>"},
        {"mnuToolBoxImage", "logo.gif", "<img src=\"logo.gif\" height=\"60\" width=\"120\">{S}",
         "<IMG SRC=\"logo.gif\" HEIGHT=\"60\" WIDTH=\"120\">{S}"},
        {"mnuToolBoxImage", "photo.jpeg", "<img src=\"photo.jpeg\">{S}",
         "<IMG SRC=\"photo.jpeg\">{S}"},
        // A drop always makes a link, a picture too.
        {"drop", "logo.gif", "<a href=\"logo.gif\">{S}</a>", "<A HREF=\"logo.gif\">{S}</A>"},
        {"drop", "UPPER.HTM", "<a href=\"UPPER.HTM\">{S}</a>", "<A HREF=\"UPPER.HTM\">{S}</A>"},
    };
    for (const Case &c : cases) {
        for (const bool colored : {false, true}) {
            for (const bool upper : {false, true}) {
                for (const bool selected : {true, false}) {
                    // All rounds share the same checks, so this text is what tells which
                    // combination failed.
                    const std::string what = std::string(c.command) + " " + c.file.toStdString() +
                                             (colored ? " coloured" : " plain") +
                                             (upper ? " upper" : " lower") +
                                             (selected ? " selection" : " caret");
                    Coloring().ColoredView = colored;
                    WriteBool("Options", "Uppercase", upper);
                    Select(c.file);
                    PrepareText(selected);
                    if (QString(c.command) == "drop")
                        DropOnText();
                    else
                        Run(c.command);
                    // For the lower-case link with a selection, `inserted` is 20 characters of
                    // opening tag, "word" and 4 of closing tag, 28 in all, so the caret must end
                    // at 4 + 28 = 32. Without a selection the tags stand empty before "word" and
                    // the caret ends at 28, just in front of it.
                    QString inserted = upper ? c.upper : c.lower;
                    inserted.replace("{S}", selected ? "word" : "");
                    const QString expected = "one " + inserted + (selected ? "" : "word") + " two";
                    EXPECT_EQ(box->Text(), expected) << what;
                    EXPECT_EQ(box->SelLength(), 0) << what;
                    EXPECT_EQ(box->SelStart(), 4 + inserted.size()) << what;
                    if (colored) {
                        EXPECT_EQ(ColorShape(), ExpectedShape(expected)) << what;
                    }
                    box->Undo();
                    EXPECT_EQ(box->Text(), kText) << what << ": one undo step";
                }
            }
        }
    }
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(FileInsertionsTest, ADropGoesToTheDocumentDroppedOnAndGivesItTheFocus) {
    DocumentWindow *first = window;
    box->SetText(kText);
    box->SetSelection(kWordAt, kWordLength);
    DocumentWindow *second = NewDocument();
    // Makes sure the drop target is not the active document beforehand; otherwise the activation
    // checked below would prove nothing.
    ASSERT_EQ(ActiveDocument(), second);
    Select("index.htm");
    DropOnText(); // box is the first window's
    EXPECT_EQ(ActiveDocument(), first);
    EXPECT_EQ(box->Text(), "one <a href=\"index.htm\">word</a> two");
    EXPECT_EQ(second->txtHtml()->Text(), "");
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(FileInsertionsTest, FilesFromOtherProgramsInsertNothingButTextStillDrops) {
    PrepareText(true);
    // The data holds a URL and also plain text that could be dropped by itself. The ignored drop
    // shows that the presence of a file URL decides, not the text beside it.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(SitePath("index.htm"))});
    files.setText(SitePath("index.htm"));
    EXPECT_EQ(DragAndDrop(box->ViewArea(), &files), Qt::IgnoreAction);
    EXPECT_EQ(box->Text(), kText);
    // The file was not opened as a further document either.
    EXPECT_TRUE(Documents().openWindows().size() == 1);

    QMimeData text;
    text.setText("dropped ");
    // Which action is taken and where exactly the text lands are left open; it only has to be
    // accepted and to arrive.
    EXPECT_NE(DragAndDrop(box->ViewArea(), &text, QPoint(1, 1)), Qt::IgnoreAction);
    EXPECT_TRUE(box->Text().contains("dropped ")) << box->Text().toStdString();
}

TEST_F(FileInsertionsTest, TheReferenceFollowsTheUsersOptions) {
    WriteFile(SitePath("my page.htm"), "x");
    Select("my page.htm");
    struct Case {
        const char *strip, *shortNames;
        QString reference;
    };
    // With the path stripped, Short Names decides whether the space is written as "%20". With the
    // path kept, the reference is a whole file URL, and its space is escaped even though Short
    // Names is off.
    const Case cases[] = {
        {"True", "False", "my page.htm"},
        {"True", "True", "my%20page.htm"},
        {"False", "False", "file://" + site + "/my%20page.htm"},
    };
    for (const Case &c : cases) {
        WriteSetting("Options", "Strip Path", c.strip);
        WriteSetting("Options", "Short Names", c.shortNames);
        PrepareText(true);
        Run("mnuToolBoxLink");
        EXPECT_EQ(box->Text(), "one <a href=\"" + c.reference + "\">word</a> two");
    }
}

TEST_F(FileInsertionsTest, AFileGoneSinceItWasChosenGivesAnEmptyAddress) {
    Select("index.htm");
    // Removed after Select, so the pane still has the file chosen when the command runs. The tags
    // are inserted all the same, only with nothing between the quotes.
    QFile::remove(SitePath("index.htm"));
    PrepareText(true);
    Run("mnuToolBoxLink");
    EXPECT_EQ(box->Text(), "one <a href=\"\">word</a> two");
    Select("photo.jpeg");
    QFile::remove(SitePath("photo.jpeg"));
    PrepareText(true);
    Run("mnuToolBoxImage");
    EXPECT_EQ(box->Text(), "one <img src=\"\">word two");
}

TEST_F(FileInsertionsTest, InlineOfAGifWithoutReadableSizeChangesNothing) {
    // Four bytes are less than a GIF signature, so there is no width or height to read. Unlike the
    // JPEG, which goes in without a size, such a GIF is not inserted at all.
    WriteFile(SitePath("broken.gif"), "GIF8");
    for (const bool colored : {false, true}) {
        Coloring().ColoredView = colored;
        Select("broken.gif");
        PrepareText(true);
        // Drops whatever PrepareText left to undo, so that CanUndo below answers for the command
        // alone.
        box->ClearUndo();
        Run("mnuToolBoxImage");
        EXPECT_EQ(box->Text(), kText);
        EXPECT_EQ(box->SelLength(), kWordLength); // not even the selection moved
        EXPECT_FALSE(box->CanUndo());
    }
}

TEST(BrowseForFile, ShowsTheFourFiltersWithTheKindFirst) {
    ScriptedDialogs dialogs;
    // Declared after `dialogs` and so destroyed before it: the scripted dialogs outlive the time
    // they are in use.
    ScopedCommonDialog use(dialogs);
    QTemporaryDir dir;
    SetSettingsFile(dir.filePath("settings.ini"));
    dialogs.openResults.enqueue(QString("/home/ann/site/logo.gif"));
    EXPECT_EQ(BrowseForFile(BrowseFiles), "/home/ann/site/logo.gif");
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    const FileDialogRequest &request = dialogs.fileRequests[0].request;
    EXPECT_EQ(request.title, "Browse");
    // Filters count from 1 in the order of the filter string: documents, files, all internet
    // files, all files. BrowseFiles therefore asks for 2 and BrowseAllInternet, further down, for
    // 3.
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.defaultExt, "");
    const QString documents = "*.ASP;*.HTM;*.HTML;*.SHTML;*.SHTM;*.TXT;*.TEXT";
    const QString files =
        "*.WAV;*.WAVE;*.MIDI;*.MID;*.MOV;*.AVI;*.GIF;*.JPEG;*.JPG;*.AU;*.RA;*.RAM";
    EXPECT_EQ(request.filter, "Internet Documents|" + documents + "|Internet Files|" + files +
                                  "|All Internet Files|" + files + ";" + documents +
                                  "|All Files|*.*");

    // The stored list takes the place of the default document types: "PHP|" becomes the single
    // pattern "*.PHP".
    WriteSetting("Options", "Documents", "PHP|");
    // An empty result stands for a dialog closed without a choice, which BrowseForFile returns as
    // an empty string.
    dialogs.openResults.enqueue(std::nullopt);
    EXPECT_EQ(BrowseForFile(BrowseAllInternet), "");
    EXPECT_EQ(dialogs.fileRequests[1].request.filterIndex, 3);
    EXPECT_TRUE(dialogs.fileRequests[1].request.filter.startsWith("Internet Documents|*.PHP|"));
    EXPECT_FALSE(dialogs.AnyUnexpected());
}

} // namespace
} // namespace tarvane::test
