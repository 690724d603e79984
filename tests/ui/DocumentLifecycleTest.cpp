// Document windows: slots, captions, the toolbar enabling and the save question on close.

#include "FrameFixture.h"

#include "editor/Document.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>

namespace tarvane::test {
namespace {

using DocumentLifecycle = FrameTest;

// Captions come in the order openWindows() yields them, so comparing the list checks the order as
// well as which windows are open.
QStringList Captions() {
    QStringList captions;
    for (DocumentWindow *window : Documents().openWindows())
        captions << window->document()->caption();
    return captions;
}

// Object names are collected in toolbar order and separators are skipped, so an expected list has
// to match the strip from left to right.
QStringList EnabledEditButtons(MainFrame &frame) {
    QStringList keys;
    for (QAction *action : frame.ToolEdit()->actions()) {
        if (!action->isSeparator() && action->isEnabled())
            keys << action->objectName();
    }
    return keys;
}

// One enabled button is enough for true, so this proves the strip is off when it returns false,
// but not that every button is on when it returns true.
bool AnyQuickTagEnabled(MainFrame &frame) {
    for (QAction *action : frame.ToolHtml()->actions()) {
        if (!action->isSeparator() && action->isEnabled())
            return true;
    }
    return false;
}

// Titles keep their "&" mnemonic marks, and the menu bar is read as it stands at the moment of the
// call.
QStringList MenuTitles(MainFrame &frame) {
    QStringList titles;
    for (QAction *action : frame.menuBar()->actions())
        titles << action->text();
    return titles;
}

// Closing the middle of three windows leaves a gap at 2. The next document must fill that gap
// instead of becoming number 4.
TEST_F(DocumentLifecycle, ClosedSlotIsReusedWithItsNumber) {
    StartFrame();
    DocumentWindow *second = nullptr;
    for (int i = 0; i < 3; ++i) {
        DocumentWindow *window = NewDocument();
        if (i == 1)
            second = window;
    }
    EXPECT_EQ(Captions(), (QStringList{"Untitled:1", "Untitled:2", "Untitled:3"}));
    second->subWindow()->close();
    // Lets events queued by the close run before the open windows are read again.
    QApplication::processEvents();
    EXPECT_EQ(Captions(), (QStringList{"Untitled:1", "Untitled:3"}));
    DocumentWindow *again = NewDocument();
    EXPECT_EQ(again->document()->caption(), "Untitled:2");
    // The slot, the number in the caption and the "tag" property have to agree after reuse.
    EXPECT_EQ(again->slot(), 2);
    EXPECT_EQ(again->property("tag").toString(), "2");
    // Filling the gap leaves the highest slot at 3; a document appended at the end would have
    // raised it to 4.
    EXPECT_EQ(Documents().lastSlot(), 3);
}

TEST_F(DocumentLifecycle, ToolbarsFollowTheOpenWindows) {
    MainFrame &frame = StartFrame();
    EXPECT_FALSE(AnyDocumentOpen());
    EXPECT_EQ(EnabledEditButtons(frame), (QStringList{"New", "Open"}));
    EXPECT_FALSE(AnyQuickTagEnabled(frame));

    DocumentWindow *window = NewDocument();
    EXPECT_TRUE(AnyDocumentOpen());
    // Every button of the strip.
    EXPECT_EQ(EnabledEditButtons(frame),
              (QStringList{"Preview", "New", "Open", "Save", "Print", "Cut", "Copy", "Paste",
                           "Undo", "Find", "Color", "PageWiz", "FrameWiz", "ListWiz", "ImageWiz",
                           "RemoteWiz", "LocalWiz", "TargetWiz", "Help"}));
    // AnyQuickTagEnabled() would be content with a single button, so two are looked up by name.
    EXPECT_TRUE(frame.toolButton("Head1")->isEnabled());
    EXPECT_TRUE(frame.toolButton("Definition")->isEnabled());

    window->subWindow()->close();
    QApplication::processEvents();
    EXPECT_FALSE(AnyDocumentOpen());
    // Closing the only window must bring back exactly the state checked before it was opened.
    EXPECT_EQ(EnabledEditButtons(frame), (QStringList{"New", "Open"}));
    EXPECT_FALSE(AnyQuickTagEnabled(frame));
}

TEST_F(DocumentLifecycle, DocumentMenusReplaceTheFramesWhileOpen) {
    MainFrame &frame = StartFrame();
    EXPECT_EQ(MenuTitles(frame), (QStringList{"&File", "&Help"}));
    DocumentWindow *window = NewDocument();
    // The menu bar is read only after pending events have run, here and after the close below.
    QApplication::processEvents();
    EXPECT_EQ(MenuTitles(frame), (QStringList{"&File", "&Edit", "&HTML", "&Insert", "&Tools",
                                              "&Options", "&Window", "&Help"}));
    window->subWindow()->close();
    QApplication::processEvents();
    EXPECT_EQ(MenuTitles(frame), (QStringList{"&File", "&Help"}));
}

TEST_F(DocumentLifecycle, TheToolsMenuHoldsTheProjectManagerTheWizardsThenTheSelectedTextTools) {
    StartFrame();
    DocumentWindow *window = NewDocument();
    QStringList ids;
    // Separators are dropped so that the positions checked below count real entries only.
    for (QAction *action : window->menu("mnuTools")->actions())
        if (!action->isSeparator())
            ids << action->objectName();
    // Stops the test here on an empty list, because front() and back() need at least one element.
    ASSERT_FALSE(ids.isEmpty());
    EXPECT_EQ(ids.front(), "mnuToolsProject");
    EXPECT_EQ(ids.back(), "mnuToolsSelected");
    // Counted from the end, so the number of wizard entries before it does not matter.
    EXPECT_EQ(ids[ids.size() - 2], "mnuToolsJava");
    EXPECT_TRUE(ids.contains("mnuToolsDocument")) << ids.join(' ').toStdString();
}

// The aboutToShow signals are emitted by hand, which runs the handlers connected to them without
// popping up a menu.
TEST_F(DocumentLifecycle, OpeningAMenuKeepsItsPlainSubmenusEnabled) {
    StartFrame();
    DocumentWindow *window = NewDocument();
    // Every menu of the bar opens once; a submenu without a rule of its own stays usable.
    for (QMenu *menu : window->menus())
        emit menu->aboutToShow();
    for (const char *id :
         {"mnuOptionsView", "mnuHtmlTop", "mnuHtmlFormat", "mnuHtmlFormatHeading"}) {
        // The pointer is dereferenced on the next line, so a missing menu has to end the test.
        ASSERT_TRUE(window->menu(id)) << id;
        emit window->menu(id)->aboutToShow();
        EXPECT_TRUE(window->action(id)->isEnabled()) << id;
    }
    // "&Selected Text" has its rule: enabled exactly when text is selected.
    emit window->menu("mnuTools")->aboutToShow();
    // The document is new and nothing is selected yet, so the entry starts disabled.
    EXPECT_FALSE(window->action("mnuToolsSelected")->isEnabled());
    window->txtHtml()->SetText("abc");
    window->txtHtml()->SetSelection(0, 2);
    // Emitted a second time so that the rule is evaluated with the selection in place.
    emit window->menu("mnuTools")->aboutToShow();
    EXPECT_TRUE(window->action("mnuToolsSelected")->isEnabled());
}

TEST_F(DocumentLifecycle, FirstWindowIsMaximisedOnly) {
    StartFrame();
    DocumentWindow *first = NewDocument();
    EXPECT_TRUE(first->subWindow()->isMaximized());
    // By default QMdiArea maximises the next window activated while the active one is maximised.
    // Restoring the first window keeps that from deciding the state of the second.
    first->subWindow()->showNormal();
    DocumentWindow *second = NewDocument();
    EXPECT_FALSE(second->subWindow()->isMaximized());
}

TEST_F(DocumentLifecycle, UnchangedWindowClosesWithoutAQuestion) {
    StartFrame();
    DocumentWindow *window = NewDocument();
    window->txtHtml()->SetText("text");
    // Must follow SetText(), which itself marks the document as changed.
    window->document()->setChanged(false);
    EXPECT_TRUE(window->subWindow()->close());
    // No answer was queued either; the close has to succeed without any message box being
    // requested.
    EXPECT_TRUE(messages.calls.isEmpty());
}

// One row of the close question: the scripted replies first, then the outcome expected from them.
struct CloseCase {
    const char *name;
    MsgAnswer answer;
    bool saveDialogGivesPath; // only asked after Yes
    // Expected result of close(). With a single window open it is also the opposite of
    // AnyDocumentOpen() afterwards.
    bool closes;
    bool fileWritten;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CloseCase. Failures then show the case name instead of raw bytes.
void PrintTo(const CloseCase &c, std::ostream *out) {
    *out << c.name;
}

// WithParamInterface adds GetParam() to the existing frame fixture without bringing in a second
// test base class.
class CloseQuestion : public FrameTest, public ::testing::WithParamInterface<CloseCase> {};

// Replies are queued before close(), since the question and the save dialog are answered while
// that call runs. For example, YesThenCancelledSaveAs queues Yes and an empty path: close()
// returns false, the window stays and no file appears.
TEST_P(CloseQuestion, AnswersDecideWhetherTheWindowCloses) {
    const CloseCase c = GetParam();
    StartFrame();
    DocumentWindow *window = NewDocument();
    window->txtHtml()->SetText("<p>changed</p>");
    // Without the changed flag no question would be asked, and the checks below would mean
    // nothing.
    ASSERT_TRUE(window->document()->isChanged());
    const QString path = TempPath("saved.html");
    messages.PushAnswer(c.answer);
    // The save dialog is expected after Yes only, so the other answers queue no path for it.
    if (c.answer == MsgAnswer::Yes)
        dialogs.saveResults.enqueue(c.saveDialogGivesPath ? std::optional<QString>(path)
                                                          : std::nullopt);

    const bool closed = window->subWindow()->close();
    QApplication::processEvents();

    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(AnyDocumentOpen(), !c.closes);
    // Guards the calls[0] accesses that follow.
    ASSERT_GE(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "Save Changes?");
    EXPECT_EQ(messages.calls[0].text,
              "The text in [Untitled:1] has changed.  Do you want to save the changes?");
    EXPECT_EQ(messages.calls[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(messages.calls[0].icon, MsgIcon::Exclamation);
    // Checked in every case, so No and Cancel also prove that nothing was written to the path.
    EXPECT_EQ(QFile::exists(path), c.fileWritten);
    if (c.fileWritten) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("<p>changed</p>"));
        // The name proposed for an unsaved document is plain "untitled.html", without the slot
        // number shown in its caption.
        EXPECT_EQ(dialogs.fileRequests.at(0).request.fileName, "untitled.html");
    }
    EXPECT_FALSE(messages.AnyUnexpected());
    EXPECT_FALSE(dialogs.AnyUnexpected());
}

// The last argument turns each case name into part of the test name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseQuestion,
    ::testing::Values(CloseCase{"YesSaves", MsgAnswer::Yes, true, true, true},
                      CloseCase{"YesThenCancelledSaveAs", MsgAnswer::Yes, false, false, false},
                      CloseCase{"NoDiscards", MsgAnswer::No, false, true, false},
                      CloseCase{"CancelKeepsWindow", MsgAnswer::Cancel, false, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The first document is saved, then the second question is cancelled. Both windows must still be
// open, which shows that none is closed until all have been asked.
TEST_F(DocumentLifecycle, ExitAsksEveryWindowBeforeClosingAndCancelStopsIt) {
    MainFrame &frame = StartFrame();
    DocumentWindow *first = NewDocument();
    first->txtHtml()->SetText("one");
    DocumentWindow *second = NewDocument();
    second->txtHtml()->SetText("two");
    const QString path = TempPath("first.html");
    // Replies are used in the order the windows ask: Yes and a path for the first, Cancel for the
    // second.
    messages.PushAnswer(MsgAnswer::Yes);
    dialogs.saveResults.enqueue(path);
    messages.PushAnswer(MsgAnswer::Cancel);

    EXPECT_FALSE(frame.close());
    QApplication::processEvents();

    EXPECT_EQ(messages.calls.size(), 2);
    // Once saved, the first document shows its path as caption, while the second keeps its slot
    // caption.
    EXPECT_EQ(Captions(), (QStringList{path, "Untitled:2"}));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(first->document()->isChanged());
    EXPECT_TRUE(second->document()->isChanged());
    EXPECT_TRUE(frame.isVisible());
}

TEST_F(DocumentLifecycle, ExitWithNoAnswersClosesEverything) {
    MainFrame &frame = StartFrame();
    for (const char *text : {"one", "two"})
        NewDocument()->txtHtml()->SetText(text);
    // One answer for each changed document.
    messages.PushAnswer(MsgAnswer::No);
    messages.PushAnswer(MsgAnswer::No);
    EXPECT_TRUE(frame.close());
    QApplication::processEvents();
    EXPECT_EQ(messages.calls.size(), 2);
    EXPECT_FALSE(AnyDocumentOpen());
}

TEST_F(DocumentLifecycle, WindowMenuTilesAndCascades) {
    MainFrame &frame = StartFrame();
    DocumentWindow *a = NewDocument();
    DocumentWindow *b = NewDocument();
    frame.arrangeWindows(2); // vertically: side by side
    // Columns share their top edge and differ in x; the next arrangement is checked the other way
    // round.
    EXPECT_EQ(a->subWindow()->y(), b->subWindow()->y());
    EXPECT_NE(a->subWindow()->x(), b->subWindow()->x());
    frame.arrangeWindows(1); // horizontally: one above the other
    EXPECT_EQ(a->subWindow()->x(), b->subWindow()->x());
    EXPECT_NE(a->subWindow()->y(), b->subWindow()->y());
    frame.arrangeWindows(0);
    EXPECT_NE(a->subWindow()->pos(), b->subWindow()->pos());
}

// Whether the window can be brought into view, its title bar at least: it lies in the
// document area's visible part, or its scroll bars reach it.
bool Reachable(QMdiArea *area, QMdiSubWindow *sub) {
    const QScrollBar *h = area->horizontalScrollBar();
    const QScrollBar *v = area->verticalScrollBar();
    // Subwindow positions are relative to this viewport. Example: with a view 500 wide and a bar
    // from 0 to 200 standing at 50, reach starts at -50 and is 700 wide. A window at x = 600
    // counts, since scrolling the remaining 150 brings it to 450.
    const QRect view = area->viewport()->rect();
    // Scrolling by s moves every window by -s; s runs from the bar's minimum to its maximum.
    const QRect reach(view.left() + (h->minimum() - h->value()),
                      view.top() + (v->minimum() - v->value()),
                      view.width() + (h->maximum() - h->minimum()),
                      view.height() + (v->maximum() - v->minimum()));
    // Only the top 20 pixels count, so a window whose body shows but whose title bar lies above
    // the reach is not reachable. Any overlap suffices, even a narrow one.
    const QRect title(sub->geometry().topLeft(), QSize(sub->width(), 20));
    return reach.intersects(title);
}

TEST_F(DocumentLifecycle, WindowsStayReachableWhenTheFrameShrinksAfterArranging) {
    const struct {
        const char *name;
        int arrangement;
    } cases[] = {{"Cascade", 0}, {"TileHorizontally", 1}, {"TileVertically", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Written before StartFrame() so that the frame starts maximised; the assertion below
        // confirms it.
        WriteSetting("Options", "Window_State", "2"); // the last case left it normal
        MainFrame &frame = StartFrame();
        ASSERT_TRUE(frame.isMaximized());
        for (int i = 0; i < 4; ++i)
            NewDocument();
        frame.arrangeWindows(c.arrangement);
        // Completes the layout at the large size, so that the shrinking below acts on windows
        // already placed.
        QApplication::processEvents();
        frame.showNormal();
        frame.setGeometry(40, 40, 520, 380);
        QApplication::processEvents();
        for (DocumentWindow *window : frame.documents().openWindows()) {
            EXPECT_TRUE(Reachable(frame.mdiArea(), window->subWindow()))
                << window->document()->caption().toStdString() << " at "
                << window->subWindow()->geometry().x() << "," << window->subWindow()->geometry().y()
                << " in " << frame.mdiArea()->viewport()->width() << "x"
                << frame.mdiArea()->viewport()->height();
        }
        // Covers any question asked during the close without queuing answers one by one.
        messages.defaultAnswer = MsgAnswer::No;
        frame.close();
        // The local reference hides the fixture member of the same name, hence this->. Resetting
        // it ends the old frame before the next case starts one, and the reference must not be
        // used afterwards.
        this->frame.reset();
    }
}

TEST_F(DocumentLifecycle, CascadeGivesEveryWindowAUsableSize) {
    MainFrame &frame = StartFrame();
    for (int i = 0; i < 6; ++i)
        NewDocument();
    // Six columns get about a sixth of the width each. In an area 1200 wide that is some 200, well
    // under the 600 demanded below, so the cascade has to resize the windows and not just move
    // them.
    frame.arrangeWindows(2); // six narrow columns first
    frame.arrangeWindows(0);
    QApplication::processEvents();
    const QSize area = frame.mdiArea()->viewport()->size();
    for (DocumentWindow *window : frame.documents().openWindows()) {
        const QRect placed = window->subWindow()->geometry();
        SCOPED_TRACE(window->document()->caption().toStdString());
        EXPECT_GE(placed.width(), area.width() / 2);
        EXPECT_GE(placed.height(), area.height() / 2);
        // The whole window must fit inside the visible area, not merely its title bar.
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(placed));
    }
}

TEST_F(DocumentLifecycle, ChangingTheTextMarksTheDocumentDirty) {
    StartFrame();
    DocumentWindow *window = NewDocument();
    EXPECT_FALSE(window->document()->isChanged());
    // Edits through the selection instead of replacing the whole text, so this way of changing the
    // document is covered too.
    window->txtHtml()->SetSelText("x");
    EXPECT_TRUE(window->document()->isChanged());
    // The coloring state keeps a flag of its own, which has to be raised along with the document's
    // changed flag.
    EXPECT_TRUE(window->document()->coloring.TextChanged);
}

} // namespace
} // namespace tarvane::test
