// The main frame's bars, placement and status bar across runs.

#include "FrameFixture.h"

#include "platform/Twips.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace tarvane::test {
namespace {

using MainFrameTest = FrameTest;

// Starts the main frame against a settings store and checks what it shows, then what it leaves in
// the store for the next start. Where a case needs stored options, it writes them before
// StartFrame; a second run is played by closing the frame, dropping it and starting another on the
// same store. Placement is stored in twips while widgets measure in pixels, so expected values go
// through the conversion helpers, and the screen's width is turned into twips here for the limits
// that depend on it.
int ScreenTwipsWidth(const QWidget &w) {
    return PixelsToTwips(w.screen()->geometry().width());
}

TEST_F(MainFrameTest, EmptyStoreOpensMaximisedWithEveryBar) {
    MainFrame &frame = StartFrame();
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_EQ(frame.windowTitle(), "Tarvane Web Editor");
    EXPECT_EQ(frame.statusCaption()->text(), "Tarvane Web Editor Version 0.8 beta.");
    for (FrameBar bar :
         {FrameBar::SideBox, FrameBar::EditToolbar, FrameBar::QuickTag, FrameBar::StatusBar})
        EXPECT_TRUE(frame.barWidget(bar)->isVisible()) << static_cast<int>(bar);
    // These two are hidden at the start, so a plain "everything is visible" check over the frame
    // would be wrong.
    EXPECT_FALSE(frame.picTagProgress()->isVisible());
    EXPECT_FALSE(frame.txtTag()->isVisible());
}

TEST_F(MainFrameTest, BothToolbarsCarryTheirButtonsWithTips) {
    MainFrame &frame = StartFrame();
    const struct {
        const char *key, *tip, *description;
    } rows[] = {
        {"Preview", "Preview Current Document",
         "Previews the current document in your default browser."},
        {"TargetWiz", "Target Wizard", "Opens the Taget Wizard"},
        {"Help", "Open The Help File", "Opens the help file to the contents page"},
        {"Hr", "Hotizontal Rule", ""},
        {"Bullet", "Buleted List", ""},
        {"Head6", "Header 6 Tags", "Inserts a level 6 heading"},
    };
    // Texts are compared character for character, so a change of wording in the toolbar tables has
    // to be made in the rows too. An empty description means the button must have no status tip.
    for (const auto &row : rows) {
        QAction *button = frame.toolButton(row.key);
        // Stops the test on an unknown key, since the next lines use the pointer.
        ASSERT_NE(button, nullptr) << row.key;
        EXPECT_EQ(button->toolTip(), row.tip);
        EXPECT_EQ(button->statusTip(), row.description);
        EXPECT_FALSE(button->icon().isNull()) << row.key;
    }
    EXPECT_EQ(frame.ToolEdit()->actions().size(), 28);
}

TEST_F(MainFrameTest, NormalPlacementIsStoredAndRestored) {
    WriteSetting("Options", "Window_State", "0");
    WriteSetting("Options", "Window_Left", "1500");
    WriteSetting("Options", "Window_Top", "1500");
    WriteSetting("Options", "Window_Width", "7500");
    WriteSetting("Options", "Window_Height", "6000");
    MainFrame &first = StartFrame();
    EXPECT_FALSE(first.isMaximized());
    // Both sides convert the same twips, so the check holds whatever the number of twips to a
    // pixel is.
    EXPECT_EQ(first.pos(), QPoint(TwipsToPixels(1500), TwipsToPixels(1500)));
    EXPECT_EQ(first.size(), QSize(TwipsToPixels(7500), TwipsToPixels(6000)));
    messages.defaultAnswer = MsgAnswer::No;
    ASSERT_TRUE(first.close());
    // The values must come back exactly as written, so going from twips to pixels and back may not
    // drift; otherwise the window would creep a little with every run.
    EXPECT_EQ(ReadSetting("Options", "Window_State"), "0");
    EXPECT_EQ(ReadSetting("Options", "Window_Left"), "1500");
    EXPECT_EQ(ReadSetting("Options", "Window_Top"), "1500");
    EXPECT_EQ(ReadSetting("Options", "Window_Width"), "7500");
    EXPECT_EQ(ReadSetting("Options", "Window_height"), "6000");
    // Destroys the first frame, so the next one can take its placement only from the store. The
    // reference `first` must not be used after this.
    frame.reset();

    MainFrame &again = StartFrame();
    EXPECT_EQ(again.pos(), QPoint(TwipsToPixels(1500), TwipsToPixels(1500)));
    EXPECT_EQ(again.size(), QSize(TwipsToPixels(7500), TwipsToPixels(6000)));
}

TEST_F(MainFrameTest, OversizedStoredPlacementIsCorrected) {
    WriteSetting("Options", "Window_State", "0");
    WriteSetting("Options", "Window_Width", "99999");
    WriteSetting("Options", "Window_Left", "99999");
    WriteSetting("Options", "Window_Top", "99999");
    WriteSetting("Options", "Window_Height", "3000");
    MainFrame &frame = StartFrame();
    // A width beyond the screen becomes the screen's width less 200 twips, and with left and top
    // at 100 that leaves 100 on either side: a screen 28800 twips wide gives 28600.
    EXPECT_EQ(frame.width(), TwipsToPixels(ScreenTwipsWidth(frame) - 200));
    EXPECT_EQ(frame.pos(), QPoint(TwipsToPixels(100), TwipsToPixels(100)));
}

TEST_F(MainFrameTest, MinimisedAtExitStoresNothing) {
    WriteSetting("Options", "Window_State", "0");
    WriteSetting("Options", "Window_Width", "7000");
    MainFrame &frame = StartFrame();
    frame.showMinimized();
    // Lets the window system's answer to the minimise request arrive before the state is read.
    QApplication::processEvents();
    if (!frame.isMinimized())
        GTEST_SKIP() << "this window system cannot minimise";
    ASSERT_TRUE(frame.close());
    EXPECT_EQ(ReadSetting("Options", "Window_State"), "0");
    EXPECT_EQ(ReadSetting("Options", "Window_Width"), "7000");
    // This key was not written above, so getting the fallback back shows that closing stored no
    // placement at all, not merely the same values.
    EXPECT_EQ(ReadSetting("Options", "Window_Left", "unset"), "unset");
}

TEST_F(MainFrameTest, BarItemHidesItsBarAndTheNextStartKeepsIt) {
    StartFrame();
    DocumentWindow *window = NewDocument();
    // The items for the bars are looked up in a document window's menus, so a document has to be
    // open first.
    QAction *statusItem = window->action("mnuOptionsIndex3");
    ASSERT_TRUE(statusItem->isChecked());
    statusItem->trigger();
    EXPECT_FALSE(frame->statusBar()->isVisible());
    EXPECT_EQ(ReadSetting("Options", "Statusbar"), "False");
    statusItem->trigger();
    EXPECT_TRUE(frame->statusBar()->isVisible());
    // The third trigger leaves the bar hidden, which is the state the second run must find.
    statusItem->trigger();
    messages.defaultAnswer = MsgAnswer::No;
    frame->close();
    frame.reset();

    MainFrame &again = StartFrame();
    EXPECT_FALSE(again.statusBar()->isVisible());
    // The item's check mark has to follow the stored state as well, or the first click after a
    // restart would seem to do nothing.
    EXPECT_FALSE(NewDocument()->action("mnuOptionsIndex3")->isChecked());
}

TEST_F(MainFrameTest, EachBarItemDrivesItsOwnBar) {
    const struct {
        int index;
        FrameBar bar;
        const char *setting;
    } rows[] = {{0, FrameBar::SideBox, "FileList Toolbar"},
                {1, FrameBar::EditToolbar, "Edit Toolbar"},
                {2, FrameBar::QuickTag, "HTML Toolbar"},
                {3, FrameBar::StatusBar, "Statusbar"}};
    MainFrame &frame = StartFrame();
    DocumentWindow *window = NewDocument();
    for (const auto &row : rows) {
        // The row's index completes the item's name, so 2 triggers mnuOptionsIndex2 and must hide
        // the quick tag bar. Each item is triggered once, from visible to hidden.
        window->action(QStringLiteral("mnuOptionsIndex%1").arg(row.index))->trigger();
        EXPECT_FALSE(frame.barWidget(row.bar)->isVisible()) << row.setting;
        EXPECT_EQ(ReadSetting("Options", row.setting), "False") << row.setting;
    }
}

TEST_F(MainFrameTest, BrowserListSitsLeftOfTheEditToolbar) {
    MainFrame &frame = StartFrame();
    // The list's width has two steps: 2000 twips on a screen of at least 10000 twips, 1000 on a
    // narrower one.
    const int expected = ScreenTwipsWidth(frame) >= 10000 ? 2000 : 1000;
    EXPECT_EQ(frame.cboBrowser()->width(), TwipsToPixels(expected));
    EXPECT_LE(frame.cboBrowser()->geometry().right(), frame.ToolEdit()->geometry().left());
}

} // namespace
} // namespace tarvane::test
