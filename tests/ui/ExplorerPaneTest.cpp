// The side pane: its lists, file types, double-click, the file menu and its enabling, the
// drag with its cursors, the draggable edge, the layout, and its state across runs.

#include "ExplorerFixture.h"

#include "core/FilePaths.h"
#include "core/SettingsStore.h"
#include "editor/Document.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RecentFiles.h"
#include "editor/RichTextBox.h"
#include "explorer/DragCursors.h"
#include "explorer/ExplorerCommands.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFileSystemModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

namespace tarvane::test {
namespace {

using ExplorerPaneTest = ExplorerTest;

// The settings section that holds the pane's Width, Drive, Path and Filter. The start-up tests
// write it before StartFrame(), because the pane takes its state from there as it starts, and read
// it back after the frame has closed.
const QString kSection = "File Explorer";

// The captions come in the order openWindows() gives them, and the double-click test compares them
// with the files in the order it opened them.
QStringList Captions() {
    QStringList captions;
    for (DocumentWindow *window : Documents().openWindows())
        captions << window->document()->caption();
    return captions;
}

// Gives four entries whatever is stored, numbered from RecentFile1 and with the newest file first,
// so callers cut the list with mid() or first() before they compare.
QStringList RecentFiles() {
    QStringList paths;
    for (int i = 1; i <= 4; ++i)
        paths << ReadSetting("Recent Files", QString("RecentFile%1").arg(i));
    return paths;
}

// Sends one mouse event straight to the widget at a fixed height of 10 pixels. As in Qt's own
// events, `buttons` is the state after the event: LeftButton for a press or a move during a drag,
// NoButton for a release. Since nothing checks x against the widget, a test can place the pointer
// beyond the pane's edge, as happens while the mouse is held.
void Mouse(QWidget *widget, QEvent::Type type, int x, Qt::MouseButtons buttons) {
    const QPointF at(x, 10);
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Whether a folder's name shows whole in the visible part of the tree.
bool NameInView(QTreeView *tree, const QModelIndex &folder) {
    // The cell of a tree row reaches to the end of its column, so the name's own extent is built
    // from the size hint, starting at the cell's left. An invalid cell means that the tree has no
    // place for the folder at the moment, which counts as not in view.
    const QRect cell = tree->visualRect(folder);
    const QRect name(cell.topLeft(), QSize(tree->sizeHintForIndex(folder).width(), cell.height()));
    return cell.isValid() && tree->viewport()->rect().contains(name);
}

TEST_F(ExplorerPaneTest, StartsWithTheFourSortedTypesAndInternetDocuments) {
    StartFrame();
    QComboBox *types = pane().cboFileType();
    ASSERT_EQ(types->count(), 4);
    EXPECT_EQ(types->itemText(0), "All Files");
    EXPECT_EQ(types->itemText(1), "All Internet Files");
    EXPECT_EQ(types->itemText(2), "Internet Documents");
    EXPECT_EQ(types->itemText(3), "Internet Files");
    EXPECT_EQ(types->currentIndex(), 2); // "Filter" is missing: its default
    EXPECT_EQ(pane().pattern(), "*.ASP;*.HTM;*.HTML;*.SHTML;*.SHTM;*.TXT;*.TEXT");
    // With no stored path the pane starts in the working directory of the process, so the expected
    // value is read at run time and depends on where the tests are started.
    EXPECT_EQ(pane().directoryPath(), QDir::currentPath());
    EXPECT_EQ(pane().widthTwips(), 2565);
    EXPECT_FALSE(pane().hasSelectedFile());
}

TEST_F(ExplorerPaneTest, EachTypeListsItsFilesRegardlessOfCase) {
    StartFrame();
    ShowSite(0);
    struct Case {
        int type;
        QString pattern;
        QStringList files;
    };
    // Type 1 is the patterns of type 2 followed by those of type 3. The patterns match whole
    // extensions without regard to case: UPPER.HTM passes *.HTM, while x.ht and x.htmx show under
    // "All Files" alone. The expected names are in code unit order, as Listed() sorts them, which
    // puts the capital U first.
    const Case cases[] = {
        {0,
         "*.*",
         {"UPPER.HTM", "index.htm", "logo.gif", "notes.txt", "page.html", "photo.jpeg", "photo.png",
          "readme", "song.wav", "x.ht", "x.htmx"}},
        {1,
         "*.ASP;*.HTM;*.HTML;*.SHTML;*.SHTM;*.TXT;*.TEXT;*.WAV;*.WAVE;*.MIDI;*.MID;*.MOV;*.AVI;"
         "*.GIF;*.JPEG;*.JPG;*.AU;*.RA;*.RAM",
         {"UPPER.HTM", "index.htm", "logo.gif", "notes.txt", "page.html", "photo.jpeg",
          "song.wav"}},
        {2,
         "*.ASP;*.HTM;*.HTML;*.SHTML;*.SHTM;*.TXT;*.TEXT",
         {"UPPER.HTM", "index.htm", "notes.txt", "page.html"}},
        {3,
         "*.WAV;*.WAVE;*.MIDI;*.MID;*.MOV;*.AVI;*.GIF;*.JPEG;*.JPG;*.AU;*.RA;*.RAM",
         {"logo.gif", "photo.jpeg", "song.wav"}},
    };
    for (const Case &c : cases) {
        pane().chooseFileType(c.type);
        EXPECT_EQ(pane().cboFileType()->currentIndex(), c.type);
        EXPECT_EQ(pane().pattern(), c.pattern) << c.type;
        // Listing runs in the event loop, so Listed() waits for the number of names first. The
        // four cases expect 11, 7, 4 and 3 names; as no two neighbours are equal, the list left by
        // the previous type can't be taken for the new one.
        EXPECT_EQ(Listed(c.files.size()), c.files) << c.type;
    }
}

TEST_F(ExplorerPaneTest, TheListsAreReadAfreshAtEveryChoice) {
    StartFrame();
    ShowSite(0);
    // The setting is a list of extensions, each ended by a bar. Choosing a type turns it into a
    // pattern: "TXT|WAV|" becomes "*.TXT;*.WAV".
    WriteSetting("Options", "Documents", "TXT|WAV|");
    pane().chooseFileType(2);
    EXPECT_EQ(pane().pattern(), "*.TXT;*.WAV");
    EXPECT_EQ(Listed(2), (QStringList{"notes.txt", "song.wav"}));
    // An empty list shows no file at all, never files of another type.
    WriteSetting("Options", "Documents", "");
    // Type 2 is the current one already, so choosing it again has to read the setting once more; a
    // shortcut for an unchanged index would leave the two files of the last list showing.
    pane().chooseFileType(2);
    EXPECT_EQ(pane().pattern(), "");
    EXPECT_EQ(Listed(0), QStringList());
}

// As the window system delivers it: the second press comes with the double-click.
void DoubleClick(QWidget *widget, QPoint at) {
    // The first click selects the file under the point, so that the double-click that follows acts
    // on that file.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

TEST_F(ExplorerPaneTest, DoubleClickOpensInternetDocumentsOnly) {
    StartFrame();
    ShowSite(0);
    struct Case {
        QString name;
        bool opens;
    };
    // What opens isn't the same as what type 2 lists: x.ht opens although "Internet Documents"
    // doesn't show it, and x.htmx doesn't open although its name begins the same way. The test
    // therefore lists all files.
    const Case cases[] = {{"notes.txt", true}, {"logo.gif", false}, {"x.ht", true},
                          {"x.htmx", false},   {"readme", false},   {"UPPER.HTM", true}};
    QStringList opened;
    for (const Case &c : cases) {
        // CentreOf() scrolls the file into view before it gives the point, so that the click lands
        // inside the viewport for files further down too.
        DoubleClick(pane().filFiles()->viewport(), CentreOf(c.name));
        EXPECT_EQ(pane().selectedFileName(), c.name);
        if (c.opens)
            opened << SitePath(c.name);
        // Checked after files that don't open as well: the captions must then be the same as
        // before, for example still just notes.txt after logo.gif.
        EXPECT_EQ(Captions(), opened) << c.name.toStdString();
    }
    EXPECT_EQ(RecentFiles().mid(0, 3),
              (QStringList{SitePath("UPPER.HTM"), SitePath("x.ht"), SitePath("notes.txt")}));
    EXPECT_FALSE(Documents().window(1)->document()->isChanged());
    EXPECT_FALSE(messages.AnyUnexpected());
}

TEST_F(ExplorerPaneTest, TheRootFolderGivesPathsWithOneSeparator) {
    StartFrame();
    // The root is the one folder whose path already ends in a separator. Joining folder and name
    // with another would give "//name", and "//" with nothing selected.
    ASSERT_TRUE(pane().setDirectoryPath("/"));
    EXPECT_EQ(pane().directoryPath(), "/");
    EXPECT_EQ(pane().filePath(), "/"); // nothing selected
    pane().chooseFileType(0);
    // What the root holds depends on the machine, so the wait is shorter than usual and a root
    // without a visible file skips the test instead of failing it.
    if (!WaitUntil([&] { return !pane().listedFiles().isEmpty(); }, 3000))
        GTEST_SKIP() << "the root folder holds no visible file to select";
    const QString name = pane().listedFiles().first();
    Select(name);
    EXPECT_EQ(pane().filePath(), "/" + name);
}

TEST_F(ExplorerPaneTest, TheFolderTreeFollowsTheFolderAndChoosesIt) {
    StartFrame();
    QDir().mkpath(SitePath("pics/small"));
    ShowSite(0);
    QTreeView *tree = pane().dirFiles();
    // The tree shows the file system model directly, with no proxy between them, so indexes taken
    // from the model can be handed to the tree as they are. A proxy put in between would make this
    // cast and those indexes wrong.
    auto *model = static_cast<QFileSystemModel *>(tree->model());
    EXPECT_EQ(model->filePath(tree->currentIndex()), site);
    EXPECT_TRUE(tree->isExpanded(tree->currentIndex()));
    // Once the folders on the way have come in, the folder is in view.
    EXPECT_TRUE(WaitUntil([&] { return NameInView(tree, tree->currentIndex()); }));
    // Once the user scrolls the tree, folders coming in leave it where it was put.
    QWheelEvent wheel(QPointF(5, 5), tree->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // The wheel event is what tells the pane that the user has taken over the scrolling. The
    // setValue() after it just puts the bar at a known place, from which a jump would show.
    QApplication::sendEvent(tree->viewport(), &wheel);
    tree->verticalScrollBar()->setValue(0);
    QDir().mkpath(TempPath("a new folder beside the site"));
    ASSERT_TRUE(WaitUntil(
        [&] { return model->index(TempPath("a new folder beside the site")).isValid(); }));
    // The condition can't hold, so this merely runs the event loop for 300 milliseconds. A late
    // scroll set off by the new folder gets its chance to happen before the bar is checked, and
    // the false result is expected.
    WaitUntil([] { return false; }, 300);
    EXPECT_EQ(tree->verticalScrollBar()->value(), 0);
    // Choosing a folder in the tree lists its files.
    WriteFile(SitePath("pics/small/dot.gif"), GifBytes(1, 1));
    ASSERT_TRUE(WaitUntil([&] { return model->index(SitePath("pics/small")).isValid(); }));
    tree->setCurrentIndex(model->index(SitePath("pics/small")));
    EXPECT_EQ(pane().directoryPath(), SitePath("pics/small"));
    EXPECT_EQ(Listed(1), QStringList{"dot.gif"});
    // The folder isn't on the stick, so the drive list stays on the root's drive.
    EXPECT_EQ(pane().drvFiles()->currentText(), "/");
}

TEST_F(ExplorerPaneTest, DeepFoldersShowTheirWholeNamesAndTheOpenOneIsInView) {
    StartFrame();
    QString deep = site;
    // Holds the site folder and the eight levels below it, nine folders in all, each checked on
    // its own further down.
    QStringList path{site};
    for (int level = 1; level <= 8; ++level) {
        deep += QString("/level %1 folder").arg(level);
        path << deep;
    }
    ASSERT_TRUE(QDir().mkpath(deep));
    // The second width is the narrowest the pane can be dragged to. That round also begins with
    // the scroll bar at 0, where the first round left it as the user's choice, so setting the same
    // folder again has to bring its name back into view.
    for (const int paneTwips : {2565, 1000}) {
        SCOPED_TRACE(paneTwips);
        pane().setWidthTwips(paneTwips);
        ASSERT_TRUE(pane().setDirectoryPath(deep));
        QTreeView *tree = pane().dirFiles();
        auto *model = static_cast<QFileSystemModel *>(tree->model());
        // The open folder's name shows once the tree has settled: whole, or from its start
        // when it is wider than the tree.
        const QModelIndex open = model->index(deep);
        EXPECT_TRUE(WaitUntil([&] {
            // Worked out anew at each poll, because the width of the viewport can change while the
            // tree is still laying itself out. A name too wide to fit can't be shown whole; it is
            // enough that it starts within one indentation step of the left side.
            const bool wide = tree->sizeHintForIndex(open).width() > tree->viewport()->width();
            const QRect cell = tree->visualRect(open);
            return wide ? cell.left() >= 0 && cell.left() <= tree->indentation()
                        : NameInView(tree, open);
        })) << tree->visualRect(open).left()
            << " of " << tree->viewport()->width();
        // No name is cut: each has the room it needs, and the tree scrolls sideways to it.
        for (const QString &folder : path) {
            const QModelIndex index = model->index(folder);
            EXPECT_GE(tree->visualRect(index).width(), tree->sizeHintForIndex(index).width())
                << folder.toStdString();
        }
        EXPECT_EQ(tree->textElideMode(), Qt::ElideNone);
        QScrollBar *sideways = tree->horizontalScrollBar();
        // Without this the check of sideways scrolling would prove nothing: a maximum of 0 means
        // that the whole column fits.
        EXPECT_GT(sideways->maximum(), 0);
        // Scrolling sideways brings the start of every parent's name into view.
        for (const QString &folder : path) {
            const QModelIndex index = model->index(folder);
            // The row's left is relative to the viewport and the bar counts in pixels, so the sum
            // brings the name's start to 0: with the bar at 120 and left at -40 it moves to 80.
            // The bar holds the value within its range, so a row near the end may stay a little to
            // the right, which the checks allow.
            sideways->setValue(sideways->value() + tree->visualRect(index).left());
            const int left = tree->visualRect(index).left();
            EXPECT_GE(left, 0) << folder.toStdString();
            EXPECT_LT(left, tree->viewport()->width()) << folder.toStdString();
        }
        // Once the user takes the scroll bar, a wider tree leaves it where it was put.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2),
                          sideways->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The press is what marks the bar as taken by the user. The release follows so that the
        // bar isn't left pressed, which could make it go on scrolling by itself.
        QApplication::sendEvent(sideways, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                            sideways->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(sideways, &release);
        sideways->setValue(0);
        // A larger maximum is what the bar gets when the tree's contents grow wider. The pane must
        // not answer that change by scrolling to the open folder again.
        sideways->setMaximum(sideways->maximum() + 10);
        EXPECT_EQ(sideways->value(), 0);
    }
}

TEST_F(ExplorerPaneTest, TheTreeOfADriveShowsNothingBesideItsRoot) {
    QDir().mkpath(TempPath("media/OTHER"));
    StartFrame();
    QTreeView *tree = pane().dirFiles();
    auto *model = static_cast<QFileSystemModel *>(tree->model());
    const QModelIndex media = model->index(TempPath("media"));
    // The names under the media folder that the tree shows. The model knows all the rows; the tree
    // hides some of them, so both have to be asked.
    auto shown = [&] {
        QStringList names;
        for (int row = 0; row < model->rowCount(media); ++row) {
            if (!tree->isRowHidden(row, media))
                names << model->index(row, 0, media).data().toString();
        }
        names.sort();
        return names;
    };
    pane().chooseDrive(1);
    // The tree is rooted at the folder above the mount, so that the drive itself shows as the top
    // row. The mount's neighbours would then show as well, and their rows have to be hidden.
    EXPECT_EQ(tree->rootIndex(), media);
    // Both STICK and OTHER must have come in before the next check. With STICK alone loaded it
    // would pass without anything having been hidden. The gone drive has no folder, so it adds no
    // row.
    ASSERT_TRUE(WaitUntil([&] { return model->rowCount(media) == 2; }));
    EXPECT_EQ(shown(), QStringList{"STICK"});
    // Back on the root's drive the folder shows all it holds.
    ASSERT_TRUE(pane().setDirectoryPath(TempPath("media")));
    EXPECT_EQ(pane().drvFiles()->currentText(), "/");
    // The rows hidden for the drive must be shown again once its folder is looked at as an
    // ordinary one.
    EXPECT_EQ(shown(), (QStringList{"OTHER", "STICK"}));
}

TEST_F(ExplorerPaneTest, DrivesListTheirMountsAndAGoneOneAsksRetryOrCancel) {
    StartFrame();
    ShowSite(0);
    QComboBox *drives = pane().drvFiles();
    ASSERT_EQ(drives->count(), 3);
    EXPECT_EQ(drives->itemText(1), stick + " [STICK]");
    EXPECT_EQ(drives->currentText(), "/");

    pane().chooseDrive(1);
    EXPECT_EQ(pane().directoryPath(), stick);
    EXPECT_EQ(drives->currentIndex(), 1);

    ASSERT_TRUE(pane().setDirectoryPath(site));
    EXPECT_EQ(drives->currentIndex(), 0);
    // Each Retry tries the drive again, which is still gone and asks again; Cancel ends it. The
    // three answers therefore make three messages.
    messages.PushAnswer(MsgAnswer::Retry);
    messages.PushAnswer(MsgAnswer::Retry);
    messages.PushAnswer(MsgAnswer::Cancel);
    // Puts the drive list on the gone drive first, so that the check for index 0 at the end shows
    // that Cancel really set it back.
    drives->setCurrentIndex(2); // as the user's choice shows it
    pane().chooseDrive(2);
    ASSERT_EQ(messages.calls.size(), 3);
    for (const MessageCall &call : messages.calls) {
        // The message names the mount path with a separator added, not the label with "[GONE]"
        // that the drive list shows.
        EXPECT_EQ(call.text, gone + "/ is not accessable");
        EXPECT_EQ(call.title, "Error Opening Drive");
        EXPECT_EQ(call.buttons, MsgButtons::RetryCancel);
        EXPECT_EQ(call.icon, MsgIcon::Critical);
    }
    EXPECT_EQ(pane().directoryPath(), site);
    EXPECT_EQ(drives->currentIndex(), 0);
    EXPECT_FALSE(messages.AnyUnexpected());
}

// ---- The file menu --------------------------------------------------------------------

TEST_F(ExplorerPaneTest, TheMenuHasItsItemsInOrderWithEditAsDefault) {
    StartFrame();
    ShowSite(0);
    for (const bool withDocument : {false, true}) {
        if (withDocument)
            NewDocument();
        QMenu *menu = ShowMenu();
        ASSERT_NE(menu, nullptr);
        QStringList captions;
        for (QAction *item : menu->actions())
            captions << (item->isSeparator() ? "-" : item->text());
        EXPECT_EQ(captions, (QStringList{"&Open", "&Edit", "-", "&Link To", "&Inline", "&Embed",
                                         "-", "New &Folder", "&Delete", "-", "&Refresh"}));
        ASSERT_NE(menu->defaultAction(), nullptr);
        // Object names and captions don't match here: mnuToolBoxOpen is the item captioned
        // "&Edit", and "&Open" is mnuToolBoxView.
        EXPECT_EQ(menu->defaultAction()->objectName(), "mnuToolBoxOpen");
        // The frame's copy while no document is open, the active document's own after.
        EXPECT_EQ(menu->parent(), withDocument ? static_cast<QObject *>(ActiveDocument())
                                               : static_cast<QObject *>(frame.get()));
        // The two copies of the menu name the New Folder item with a different case, and
        // findChild() compares case, so the name has to be picked to fit the menu.
        EXPECT_NE(menu->findChild<QAction *>(withDocument ? "mnuToolBoxNewfolder"
                                                          : "mnuToolBoxNewFolder"),
                  nullptr);
        menu->hide();
    }
}

TEST_F(ExplorerPaneTest, MenuItemsAreEnabledByFileDocumentAndType) {
    StartFrame();
    // PNG is put in the list on purpose, to show that being listed there isn't enough to enable
    // Inline for photo.png.
    WriteSetting("Options", "Files", "GIF|JPEG|JPG|PNG|WAV|");
    ShowSite(0);
    const char *const ids[] = {"mnuToolBoxView",   "mnuToolBoxOpen",  "mnuToolBoxLink",
                               "mnuToolBoxImage",  "mnuToolBoxEmbed", "mnuToolBoxDelete",
                               "mnuToolBoxRefresh"};
    struct Case {
        bool document;
        QString file;    // "" selects nothing
        QString enabled; // one letter per id: Open Edit Link Inline Embed Delete Refresh
    };
    // Open and Refresh are on in every case. Delete needs a selected file; Link and Embed need a
    // file and an open document; Edit needs an internet document, and Inline a picture and an open
    // document. So index.htm with a document gives "1110111", with just Inline off, and "1100011"
    // without one.
    const Case cases[] = {
        {false, "", "1000001"},
        {false, "index.htm", "1100011"},
        {false, "photo.jpeg", "1000011"},
        {true, "", "1000001"},
        {true, "index.htm", "1110111"},
        {true, "photo.jpeg", "1011111"},
        {true, "logo.gif", "1011111"},
        {true, "photo.png", "1010111"}, // listed as an internet file, but no image for Inline
        {true, "x.ht", "1110111"},
        {true, "readme", "1010111"},
    };
    for (const Case &c : cases) {
        // The document stays open for the cases that follow, so those without one have to come
        // first in the table.
        if (c.document && !AnyDocumentOpen())
            NewDocument();
        if (c.file.isEmpty())
            pane().filFiles()->selectionModel()->clear();
        else
            Select(c.file);
        QMenu *menu = ShowMenu();
        ASSERT_NE(menu, nullptr);
        QString enabled;
        for (const char *id : ids)
            enabled += Item(menu, id)->isEnabled() ? u'1' : u'0';
        EXPECT_EQ(enabled, c.enabled)
            << (c.document ? "document, " : "frame, ") << c.file.toStdString();
        // Checked apart from the other ids because the item's name depends on the menu. It is on
        // in each case, with or without a file or document.
        EXPECT_TRUE(
            Item(menu, c.document ? "mnuToolBoxNewfolder" : "mnuToolBoxNewFolder")->isEnabled());
        menu->hide();
    }
}

TEST_F(ExplorerPaneTest, TheRightButtonShowsTheMenuForTheSelectionNotThePointer) {
    StartFrame();
    // Inline is off in any case while no document is open. With one open, the item being off below
    // shows that the rules looked at notes.txt and not at logo.gif under the pointer.
    NewDocument();
    ShowSite(0);
    Select("notes.txt");
    QTest::mouseClick(pane().filFiles()->viewport(), Qt::RightButton, {}, CentreOf("logo.gif"));
    QMenu *menu = FileMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(pane().selectedFileName(), "notes.txt");
    EXPECT_FALSE(Item(menu, "mnuToolBoxImage")->isEnabled()); // notes.txt is no picture
    menu->hide();
}

TEST_F(ExplorerPaneTest, TheMenuKeyShowsTheMenuAndTheFrameShowsNoOtherMenu) {
    StartFrame();
    ShowSite(0);
    Select("notes.txt");
    QWidget *list = pane().filFiles()->viewport();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(1, 1),
                          list->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(list, &key);
    QMenu *menu = FileMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // The menu has to be gone before the next request, or the check for a popup at the end would
    // find this one.
    menu->hide();
    // The mouse's request after its press is the pane's: no other menu pops up.
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(1, 1),
                            list->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(list, &mouse);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// ---- Dragging a file ------------------------------------------------------------------

TEST_F(ExplorerPaneTest, DraggingAFileCarriesNoFileAndShowsBothCursors) {
    StartFrame();
    ShowSite(0);
    int drags = 0;
    QImage carry, drop;
    QMimeData *data = nullptr;
    // The runner stands in for the drag loop, which would otherwise wait for a real pointer. It
    // holds references to this test's locals, so the previous runner must be put back before they
    // go out of scope.
    const auto previous = ExplorerPane::setDragRunner([&](QDrag &drag) {
        ++drags;
        carry = drag.dragCursor(Qt::IgnoreAction).toImage();
        drop = drag.dragCursor(Qt::CopyAction).toImage();
        data = drag.mimeData();
        EXPECT_TRUE(data->hasFormat(PaneFileMimeType));
        // The drag carries the pane's own format and neither a URL nor text, so a target that
        // takes dropped files or text finds nothing it can use.
        EXPECT_FALSE(data->hasUrls());
        EXPECT_FALSE(data->hasText());
        return Qt::IgnoreAction;
    });
    QWidget *list = pane().filFiles()->viewport();
    const QPoint from = CentreOf("index.htm");
    QTest::mousePress(list, Qt::LeftButton, {}, from);
    QTest::mouseMove(list, from + QPoint(2, 0)); // less than the drag distance
    EXPECT_EQ(drags, 0);
    // Now the distance is large enough for a drag. The pointer ends over another row, which would
    // become the selected one if the list handled the move as an ordinary selection.
    QTest::mouseMove(list, from + QPoint(0, 40));
    QTest::mouseRelease(list, Qt::LeftButton, {}, from + QPoint(0, 40));
    ExplorerPane::setDragRunner(previous);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(pane().selectedFileName(), "index.htm"); // the move did not select another
    EXPECT_EQ(carry, CarryCursorPicture().toImage());
    EXPECT_EQ(drop, DropCursorPicture().toImage());
    EXPECT_EQ(carry.size(), QSize(32, 32));
    EXPECT_NE(carry, drop);
}

TEST_F(ExplorerPaneTest, NoDragStartsWithoutASelectedFile) {
    StartFrame();
    ShowSite(0);
    int drags = 0;
    const auto previous = ExplorerPane::setDragRunner([&](QDrag &) {
        ++drags;
        return Qt::IgnoreAction;
    });
    QWidget *list = pane().filFiles()->viewport();
    // Three pixels above the lower end of the viewport, in the empty space under the last file, so
    // the press selects nothing. The move of 40 pixels is far enough to start a drag if a file
    // were selected.
    const QPoint below(5, list->height() - 3); // below the last file
    QTest::mousePress(list, Qt::LeftButton, {}, below);
    QTest::mouseMove(list, below - QPoint(0, 40));
    QTest::mouseRelease(list, Qt::LeftButton, {}, below - QPoint(0, 40));
    ExplorerPane::setDragRunner(previous);
    EXPECT_EQ(drags, 0);
}

// ---- The edge and the layout ----------------------------------------------------------

TEST_F(ExplorerPaneTest, TheEdgeIsDrawnAndTakenInTheWholeMarginRightOfTheLists) {
    StartFrame();
    ExplorerPane &p = pane();
    const int listsEnd = p.dirFiles()->geometry().right();
    // QRect::right() is the last pixel inside the lists, so this counts the pixels after it. In a
    // pane 200 wide with lists ending at 192, pixels 193 to 199 remain, and 200 - 1 - 192 gives 7.
    const int strip = p.width() - 1 - listsEnd;
    // The margin is 105 twips; one pixel is allowed for rounding between twips and pixels.
    ASSERT_GE(strip, TwipsToPixels(105) - 1);
    // Every pixel between the lists and the edge takes the drag.
    for (int x = listsEnd + 1; x < p.width(); ++x) {
        Mouse(&p, QEvent::MouseMove, x, Qt::NoButton);
        EXPECT_EQ(p.cursor().shape(), Qt::SizeHorCursor) << x;
    }
    Mouse(&p, QEvent::MouseMove, 2, Qt::NoButton);
    EXPECT_EQ(p.cursor().shape(), Qt::ArrowCursor);
    // The pixel next to the lists must start a drag too, not merely change the cursor.
    Mouse(&p, QEvent::MouseButtonPress, listsEnd + 1, Qt::LeftButton);
    EXPECT_TRUE(p.splitterDragging());
    Mouse(&p, QEvent::MouseButtonRelease, listsEnd + 1, Qt::NoButton);

    // The strip is drawn: it does not look like the rest of the pane's background.
    const QImage shot = p.grab().toImage();
    // Taken in the left margin, where no control covers the pane, as the colour to compare the
    // strip with.
    const QRgb background = shot.pixel(2, p.height() / 2);
    int marked = 0;
    for (int x = listsEnd + 1; x < p.width(); ++x) {
        for (int y = 0; y < p.height(); ++y)
            marked += shot.pixel(x, y) != background;
    }
    // A line one pixel wide over the whole height would be just enough.
    EXPECT_GE(marked, p.height()) << "the edge is not drawn";
}

TEST_F(ExplorerPaneTest, TheRightEdgeDragsBetweenItsLimits) {
    StartFrame();
    ExplorerPane &p = pane();
    const int frameTwips = PixelsToTwips(frame->width());
    ASSERT_GT(frameTwips, 4000);
    const int edge = p.width() - 1; // the last pixel: inside the 50-twip strip

    Mouse(&p, QEvent::MouseMove, edge - 10, Qt::NoButton);
    EXPECT_EQ(p.cursor().shape(), Qt::ArrowCursor);
    Mouse(&p, QEvent::MouseMove, edge, Qt::NoButton);
    EXPECT_EQ(p.cursor().shape(), Qt::SizeHorCursor);

    // Within the limits the pane follows the pointer.
    Mouse(&p, QEvent::MouseButtonPress, edge, Qt::LeftButton);
    EXPECT_TRUE(p.splitterDragging());
    Mouse(&p, QEvent::MouseMove, 200, Qt::LeftButton);
    // The pane's edge is kept 50 twips to the right of the pointer, so the pointer stays inside
    // the strip. At 15 twips to a pixel, 200 pixels give 3000 + 50 = 3050.
    EXPECT_EQ(p.widthTwips(), PixelsToTwips(200) + 50);
    EXPECT_TRUE(p.splitterDragging());
    Mouse(&p, QEvent::MouseButtonRelease, 200, Qt::NoButton);
    EXPECT_FALSE(p.splitterDragging());

    // To the left it stops at 1000 and the drag ends there.
    Mouse(&p, QEvent::MouseButtonPress, p.width() - 1, Qt::LeftButton);
    ASSERT_TRUE(p.splitterDragging());
    Mouse(&p, QEvent::MouseMove, 5, Qt::LeftButton);
    EXPECT_EQ(p.widthTwips(), 1000);
    EXPECT_FALSE(p.splitterDragging());
    // The button is still down, but reaching the limit has ended the drag, so moving back to the
    // right changes nothing until the edge is pressed again.
    Mouse(&p, QEvent::MouseMove, 300, Qt::LeftButton);
    EXPECT_EQ(p.widthTwips(), 1000);
    Mouse(&p, QEvent::MouseButtonRelease, 300, Qt::NoButton);
    EXPECT_EQ(p.width(), TwipsToPixels(1000));

    // To the right it stops at the frame's width less 1000.
    Mouse(&p, QEvent::MouseButtonPress, p.width() - 1, Qt::LeftButton);
    ASSERT_TRUE(p.splitterDragging());
    Mouse(&p, QEvent::MouseMove, frame->width() + 100, Qt::LeftButton);
    EXPECT_EQ(p.widthTwips(), frameTwips - 1000);
    EXPECT_FALSE(p.splitterDragging());
    Mouse(&p, QEvent::MouseButtonRelease, 0, Qt::NoButton);

    // A press away from the edge drags nothing.
    Mouse(&p, QEvent::MouseButtonPress, 2, Qt::LeftButton);
    EXPECT_FALSE(p.splitterDragging());
    Mouse(&p, QEvent::MouseMove, 100, Qt::LeftButton);
    // The width is still the one left by the drag to the right limit.
    EXPECT_EQ(p.widthTwips(), frameTwips - 1000);
}

TEST_F(ExplorerPaneTest, ControlsAreLaidOutInTwipsAndTheFileListReachesTheBottom) {
    StartFrame();
    ExplorerPane &p = pane();
    p.setWidthTwips(3000);
    auto expectAt = [&](QWidget *control, QRect twips) {
        // The expected place goes through the same rounding to pixels as the rest of the layout,
        // as far as TwipsRect() does it, so sizes are compared in whole pixels.
        const QRect expected = TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
        EXPECT_EQ(control->geometry(), expected) << control->objectName().toStdString();
    };
    ASSERT_GT(PixelsToTwips(p.height()), 3000);
    expectAt(p.drvFiles(), {105, 105, 2790, 315});
    expectAt(p.dirFiles(), {105, 525, 2790, 1830});
    expectAt(p.cboFileType(), {105, 2415, 2790, 315});
    // The lists have margins of 105 twips on both sides, so a pane 3000 wide leaves 2790. The file
    // list starts at 2835 and is the pane's height less 2865 high, which ends it 30 twips above
    // the bottom.
    expectAt(p.filFiles(), {105, 2835, 2790, PixelsToTwips(p.height()) - 2865});

    // A low pane leaves the file list's height as it was.
    const int before = p.filFiles()->height();
    // At this height the formula would leave the file list just 2900 - 2865 = 35 twips, so the old
    // height stays instead.
    p.resize(p.width(), TwipsToPixels(2900));
    EXPECT_EQ(p.filFiles()->height(), before);
    p.resize(p.width(), TwipsToPixels(4000));
    EXPECT_EQ(p.filFiles()->geometry(), TwipsRect(105, 2835, 2790, 4000 - 2865));
    // Every control follows the pane's width.
    p.setWidthTwips(4500);
    EXPECT_EQ(p.drvFiles()->width(), TwipsToPixels(p.widthTwips() - 210));
}

// ---- Start-up and exit ----------------------------------------------------------------

TEST_F(ExplorerPaneTest, TheStateComesBackAtStartUpAndIsStoredAtExit) {
    WriteSetting(kSection, "Width", "3600");
    // The drive is stored by its label and disagrees with the path on purpose: the path decides in
    // the end, so the drive list goes back to the root's drive.
    WriteSetting(kSection, "Drive", stick + " [STICK]");
    WriteSetting(kSection, "Path", site);
    WriteSetting(kSection, "Filter", "3");
    StartFrame();
    EXPECT_EQ(pane().widthTwips(), 3600);
    EXPECT_EQ(pane().directoryPath(), site);
    EXPECT_EQ(pane().cboFileType()->currentIndex(), 3);
    EXPECT_EQ(Listed(3), (QStringList{"logo.gif", "photo.jpeg", "song.wav"}));
    EXPECT_EQ(pane().drvFiles()->currentText(), "/");
    EXPECT_TRUE(messages.calls.isEmpty());

    pane().chooseDrive(1);
    pane().chooseFileType(0);
    frame->close();
    frame.reset();
    EXPECT_EQ(ReadSetting(kSection, "Width"), "3600");
    EXPECT_EQ(ReadSetting(kSection, "Drive"), stick + " [STICK]");
    // Choosing the drive also changed the folder, so the stored path is the stick and no longer
    // the site folder.
    EXPECT_EQ(ReadSetting(kSection, "Path"), stick);
    EXPECT_EQ(ReadSetting(kSection, "Filter"), "0");
}

TEST_F(ExplorerPaneTest, AFilterOutsideTheListLeavesNoTypeAndTheInitialPattern) {
    // The types run from 0 to 3: 4 is the first value past the end, 7 lies further out, and -1
    // lies below the start.
    for (const char *stored : {"7", "-1", "4"}) {
        WriteSetting(kSection, "Path", site);
        WriteSetting(kSection, "Filter", stored);
        StartFrame();
        EXPECT_EQ(pane().cboFileType()->currentIndex(), -1) << stored;
        // With no type chosen the pane keeps the pattern it was made with. Its trailing star lets
        // in x.htmx and page.html, but not x.ht.
        EXPECT_EQ(pane().pattern(), "*.htm*") << stored;
        EXPECT_EQ(Listed(4), (QStringList{"UPPER.HTM", "index.htm", "page.html", "x.htmx"}))
            << stored;
        frame->close();
        // Read before the frame is destroyed, so the state must have been stored by close(). No
        // chosen type is stored as -1, whatever value was there before.
        EXPECT_EQ(ReadSetting(kSection, "Filter"), "-1");
        frame.reset();
    }
}

TEST_F(ExplorerPaneTest, WhatCannotBeRestoredIsSkipped) {
    WriteSetting(kSection, "Width", "-5");
    // This drive isn't in the drive list at all, so it is passed over in silence. A drive that is
    // listed but gone asks the user instead.
    WriteSetting(kSection, "Drive", "/media/not/there");
    WriteSetting(kSection, "Path", site + "/gone");
    StartFrame();
    EXPECT_EQ(pane().widthTwips(), 2565);
    EXPECT_EQ(pane().directoryPath(), QDir::currentPath());
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(ExplorerPaneTest, AStoredFolderWithoutItsPathIsAFolderOfTheStartFolder) {
    // ":icons" would be a folder of the program's own resources to Qt.
    ASSERT_TRUE(QDir().mkpath(site + "/:icons"));
    // The start folder outlives the frame, so it is kept here and put back at the end for the
    // tests that follow.
    const QString before = StartFolder();
    RememberStartFolder(site);
    // The first two name the same folder, once bare and once with a leading "./" and a trailing
    // separator. The third is how Qt writes a path into the program's resources, and a real
    // folder's path would begin with "/" instead.
    for (const char *stored : {":icons", "./:icons/", ":/icons"}) {
        WriteSetting(kSection, "Path", stored);
        StartFrame();
        if (QString(stored) == ":/icons") // no such folder here: skipped, never the resources
            EXPECT_TRUE(pane().directoryPath().startsWith('/')) << stored;
        else
            EXPECT_EQ(pane().directoryPath(), site + "/:icons") << stored;
        frame->close();
        frame.reset();
    }
    RememberStartFolder(before);
}

TEST_F(ExplorerPaneTest, AStoredDriveThatIsGoneAsksAtStartUp) {
    WriteSetting(kSection, "Drive", gone + " [GONE]");
    // A single answer is enough: Cancel at start-up leaves the pane in its default folder, and no
    // second question follows.
    messages.PushAnswer(MsgAnswer::Cancel);
    StartFrame();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text, gone + "/ is not accessable");
    EXPECT_EQ(pane().directoryPath(), QDir::currentPath());
    EXPECT_EQ(pane().drvFiles()->currentText(), "/");
}

TEST_F(ExplorerPaneTest, NothingIsStoredWhenTheFrameIsMinimisedAtExit) {
    StartFrame();
    frame->showMinimized();
    // The window's new state may arrive through the event loop, so the events are run before the
    // test relies on it.
    QApplication::processEvents();
    ASSERT_TRUE(frame->isMinimized());
    frame->close();
    frame.reset();
    // The whole section is empty, so not even the width, drive or file type was written.
    EXPECT_TRUE(ReadSection(kSection).isEmpty());
}

// ---- Opening for editing --------------------------------------------------------------

TEST_F(ExplorerPaneTest, DecliningASecondCopyLeavesTheOpenWindowAsItWas) {
    StartFrame();
    DocumentWindow *window = OpenFileForEditing(SitePath("notes.txt"));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->document()->isChanged());
    // The text goes in at the caret, which is at the start of a newly opened file. It marks the
    // document changed, so a reload behind the user's back would show both in the text and in the
    // changed mark.
    window->txtHtml()->SetSelText("changed ");
    ASSERT_TRUE(window->document()->isChanged());
    messages.PushAnswer(MsgAnswer::No);
    // Declining gives no window at all, not the one already open, so a caller has to be ready for
    // null.
    EXPECT_EQ(OpenFileForEditing(SitePath("notes.txt")), nullptr);
    EXPECT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "File already open");
    EXPECT_EQ(Documents().openWindows().size(), 1);
    EXPECT_TRUE(window->document()->isChanged());
    EXPECT_TRUE(window->txtHtml()->Text().startsWith("changed "));
}

TEST_F(ExplorerPaneTest, AFileThatFailsToLoadIsStillListedInTheRecentFiles) {
    StartFrame();
    // The file exists but holds no bytes, which the loader reports as a failure with one message.
    WriteFile(SitePath("empty.htm"), QByteArray());
    EXPECT_EQ(OpenFileForEditing(SitePath("empty.htm")), nullptr);
    EXPECT_EQ(messages.calls.size(), 1);
    // The file gets its place in the recent list whether or not loading succeeds, so a failed load
    // isn't a reason to look for it elsewhere.
    EXPECT_EQ(RecentFiles().first(), SitePath("empty.htm"));
    EXPECT_FALSE(AnyDocumentOpen());
}

} // namespace
} // namespace tarvane::test
