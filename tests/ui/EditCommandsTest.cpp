// The Edit menu, the keys the window takes, the Tools menu's selected-text tools and the
// screen font.

#include "AuthoringFixture.h"

#include "app/MainFrame.h"
#include "core/SettingsStore.h"
#include "editor/Colorize.h"
#include "editor/EditCommands.h"
#include "editor/FindDialog.h"
#include "editor/TagInsertion.h"
#include "platform/ScriptedClipboard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <functional>

namespace tarvane::test {
namespace {

using EditCommands = AuthoringTest;

// Runs the editing commands of a document window by menu item, toolbar button, key press and drop,
// and compares the text, selection, clipboard and colours they leave. Select gives the box its
// text and selection; ColorShape then writes the colouring with one sign per character, T for tag
// colour and a dot for the rest, a line break counting as one. EnabledEditItems has the Edit menu
// recomputed first and then lists the usable items in menu order, without separators. The last
// test, on the uppercase option, works on a settings file alone.
QStringList EnabledEditItems(DocumentWindow *window) {
    UpdateEditMenu(window);
    QStringList ids;
    for (QAction *item : window->menu("mnuEdit")->actions())
        if (!item->isSeparator() && item->isEnabled())
            ids << item->objectName();
    return ids;
}

TEST_F(EditCommands, EditMenuFollowsTheSelectionAndTheClipboard) {
    QApplication::clipboard()->clear();
    // With a bare caret and an empty clipboard, Cut, Copy, Paste and Delete (2 to 5) are all off.
    // The second half gives both a selection and clipboard text, and the four come on together.
    Select("abc", 1, 0);
    EXPECT_EQ(EnabledEditItems(window),
              (QStringList{"mnuEditIndex0", "mnuEditIndex7", "mnuEditIndex8"}));
    QApplication::clipboard()->setText("x");
    box->SetSelection(0, 2);
    EXPECT_EQ(EnabledEditItems(window),
              (QStringList{"mnuEditIndex0", "mnuEditIndex2", "mnuEditIndex3", "mnuEditIndex4",
                           "mnuEditIndex5", "mnuEditIndex7", "mnuEditIndex8"}));
    emit window->menu("mnuEdit")->aboutToShow(); // the menu recomputes itself on opening
    EXPECT_TRUE(window->action("mnuEditIndex2")->isEnabled());
}

TEST_F(EditCommands, CommandsActOnTheSelection) {
    // The steps build on each other. Cut takes "bc" and leaves the caret between "a" and "d", so
    // Paste restores "abcd" without the caret being set again.
    Select("abcd", 1, 2);
    window->action("mnuEditIndex2")->trigger(); // Cut
    EXPECT_EQ(box->Text(), "ad");
    EXPECT_EQ(QApplication::clipboard()->text(), "bc");
    window->action("mnuEditIndex4")->trigger(); // Paste
    EXPECT_EQ(box->Text(), "abcd");
    box->SetSelection(0, 1);
    window->action("mnuEditIndex3")->trigger(); // Copy
    EXPECT_EQ(QApplication::clipboard()->text(), "a");
    // Copy left "a" selected, so this is what Delete removes.
    window->action("mnuEditIndex5")->trigger(); // Delete
    EXPECT_EQ(box->Text(), "bcd");
    window->action("mnuEditIndex7")->trigger(); // Select All
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 3);
    window->action("mnuEditIndex0")->trigger(); // Undo
    // Undo takes back the Delete, the last change of the text; Select All in between must not
    // count as an undo step.
    EXPECT_EQ(box->Text(), "abcd");
    // Cut with nothing selected leaves the clipboard alone.
    box->SetSelection(1, 0);
    window->action("mnuEditIndex2")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "a");
}

TEST_F(EditCommands, EveryCopyAndCutPutsTheSameTextWithLfLineEnds) {
    // While the scope lasts, the program's own copies and cuts land in clipboard.text. Qt's
    // clipboard is a separate place, which is why each way below names where to look.
    ScriptedClipboard clipboard;
    ScopedClipboardService useClipboard(clipboard);
    const auto onClipboard = [&] { return clipboard.text; };
    const auto onQtClipboard = [] { return QApplication::clipboard()->text(); };
    // One row for each way to copy or cut: give performs it, taken reads the clipboard it should
    // have reached, and cut tells whether the selection must leave the text.
    const struct {
        const char *name;
        bool cut;
        std::function<void()> give;
        std::function<QString()> taken;
    } ways[] = {
        {"CopyKey", false,
         [this] { QTest::keyClick(box->focusProxy(), Qt::Key_C, Qt::ControlModifier); },
         onClipboard},
        {"CopyMenu", false, [this] { window->action("mnuEditIndex3")->trigger(); }, onClipboard},
        {"CopyTool", false, [this] { frame->toolButton("Copy")->trigger(); }, onClipboard},
        {"CutKey", true,
         [this] { QTest::keyClick(box->focusProxy(), Qt::Key_X, Qt::ControlModifier); },
         onClipboard},
        {"CutMenu", true, [this] { window->action("mnuEditIndex2")->trigger(); }, onClipboard},
        {"CutTool", true, [this] { frame->toolButton("Cut")->trigger(); }, onClipboard},
        // The text box's own copy (Ctrl+Insert) goes to the system clipboard directly.
        {"CopyBoxOwn", false,
         [this] { QTest::keyClick(box->focusProxy(), Qt::Key_Insert, Qt::ControlModifier); },
         onQtClipboard},
    };
    // A line break is one position in the box although Text() gives it as CR LF. The text thus has
    // 15 positions, and 13 from position 1 leave only "<" and "d". The no-break space has to
    // survive as well; QTextDocument's toPlainText would turn it into an ordinary space.
    const QString text = QString::fromUtf8("<p>a\r\nb\u00A0c</p>\r\n\r\nd");
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        Select(text, 1, 13); // all but the first and the last character
        box->SetFocus();
        // Both clipboards are emptied, so that a way that copies nothing cannot pass on the text
        // of the one before.
        clipboard.text.clear();
        QApplication::clipboard()->clear();
        way.give();
        // The box holds CR LF, but what is given out has bare LF, also for the two breaks at the
        // end.
        EXPECT_EQ(way.taken(), QString::fromUtf8("p>a\nb\u00A0c</p>\n\n"));
        EXPECT_EQ(box->Text(), way.cut ? QString("<d") : text);
    }
}

TEST_F(EditCommands, SelectAllMakesTheTextThePrimarySelection) {
    ScriptedClipboard clipboard;
    ScopedClipboardService useClipboard(clipboard);
    const struct {
        const char *name;
        bool byKey;
    } cases[] = {{"CtrlA", true}, {"EditMenu", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Select("one\r\ntwo", 0, 0);
        // Known values in both places show which one was written: Select All may replace the
        // primary selection, but what the user copied earlier has to stay.
        clipboard.text = "kept";
        clipboard.selectionText = "old";
        if (c.byKey)
            QTest::keyClick(box->focusProxy(), Qt::Key_A, Qt::ControlModifier);
        else
            window->action("mnuEditIndex7")->trigger();
        // The primary selection gets LF line ends too, as a copy does.
        EXPECT_EQ(clipboard.selectionText, "one\ntwo");
        EXPECT_EQ(clipboard.text, "kept");
    }
}

TEST_F(EditCommands, PasteInColoredViewColorsThePastedTags) {
    SetColoredView(true);
    QApplication::clipboard()->setText("<b>x</b>");
    Select("", 0, 0);
    window->action("mnuEditIndex4")->trigger();
    EXPECT_EQ(box->Text(), "<b>x</b>");
    // The box was empty before, so the colours can only come from the paste: three signs of "<b>",
    // a plain "x", four of "</b>".
    EXPECT_EQ(ColorShape(), "TTT.TTTT");
}

TEST_F(EditCommands, EveryPasteInColoredViewColorsThePastedRangeAsOneUndoStep) {
    const struct {
        const char *name;
        std::function<void()> paste;
    } ways[] = {
        {"CtrlV", [this] { QTest::keyClick(box->focusProxy(), Qt::Key_V, Qt::ControlModifier); }},
        {"ShiftInsert",
         [this] { QTest::keyClick(box->focusProxy(), Qt::Key_Insert, Qt::ShiftModifier); }},
        {"Toolbar", [this] { frame->toolButton("Paste")->trigger(); }},
        {"EditMenu", [this] { window->action("mnuEditIndex4")->trigger(); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        SetColoredView(true);
        // The place is chosen with care: inserted text takes on the format of the character before
        // the caret, so unless the paste recolours its range, the plain "x" would come out in tag
        // colour.
        Select("<a>\r\nz", 3, 0); // the caret after a coloured tag
        ColorAsTag(0, 3);
        box->SetFocus();
        QApplication::clipboard()->setText("x<b>y</b>\n<i>");
        way.paste();
        // The LF in the pasted text became a line break of the box, which Text() gives as CR LF.
        EXPECT_EQ(box->Text(), "<a>x<b>y</b>\r\n<i>\r\nz");
        EXPECT_EQ(ColorShape(), "TTT.TTT.TTTT.TTT..");
        // The caret ends behind the pasted text: 3 for "<a>" plus 13 pasted positions, the line
        // break counted as one.
        EXPECT_EQ(box->SelStart(), 16);

        QTest::keyClick(box->focusProxy(), Qt::Key_Z,
                        Qt::ControlModifier); // one step takes it all back
        EXPECT_EQ(box->Text(), "<a>\r\nz");
        EXPECT_EQ(ColorShape(), "TTT..");
    }
}

// A drag of the box's own selection brought over the box and dropped at a text position,
// as Qt delivers it; the data is the box's own, as its copy gives it.
void DropAt(RichTextBox *box, int pos, Qt::DropAction action) {
    QTest::keyClick(box->focusProxy(), Qt::Key_Insert, Qt::ControlModifier); // the box's own data
    // The clipboard owns this data, so nothing may replace its contents until the drop has been
    // delivered.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // The middle of the caret's rectangle at pos is a point that the view maps back to that text
    // position.
    const QPoint point = box->CaretRect(pos).center();
    // The view gets enter, move and drop in the order of a real drag, all with the same point,
    // action and data.
    QDragEnterEvent enter(point, action, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->ViewArea(), &enter);
    QDragMoveEvent move(point, action, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->ViewArea(), &move);
    QDropEvent drop(QPointF(point), action, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->ViewArea(), &drop);
    EXPECT_TRUE(drop.isAccepted());
}

TEST_F(EditCommands, ADropInColoredViewColorsOnlyWhatItBroughtAsOneUndoStep) {
    // The positions in the table count in this text: "<a>x</a>" is 0 to 7, "one " 8 to 11,
    // "<b>y</b>" 12 to 19, the line break 20 and "<i>z</i>" 21 to 28, so 29 is the end.
    const QString text = "<a>x</a>one <b>y</b>\r\n<i>z</i>";
    const QString shape = "TTT.TTTT....TTT.TTTT.TTT.TTTT";
    const struct {
        const char *name;
        int first, length; // the selection dragged
        int target;        // where it is dropped, in the text before the drop
        Qt::DropAction action;
        QString text, shape;
        // The caret belongs behind the text brought. A move forward first takes the text out ahead
        // of the target: MoveForward inserts at 20 - 8 = 12 and ends at 12 + 8 = 20. A move
        // backward or a copy has no such shift: Copy ends at 21 + 8 = 29. A drop onto the
        // selection itself changes nothing and leaves the caret at the drop point.
        int caret;
    } cases[] = {
        {"MoveForward", 0, 8, 20, Qt::MoveAction, "one <b>y</b><a>x</a>\r\n<i>z</i>",
         "....TTT.TTTTTTT.TTTT.TTT.TTTT", 20},
        {"MoveBackward", 12, 8, 0, Qt::MoveAction, "<b>y</b><a>x</a>one \r\n<i>z</i>",
         "TTT.TTTTTTT.TTTT.....TTT.TTTT", 8},
        {"MoveLinesToTheEnd", 8, 13, 29, Qt::MoveAction, "<a>x</a><i>z</i>one <b>y</b>\r\n",
         "TTT.TTTTTTT.TTTT....TTT.TTTT.", 29},
        // Into a tag: the letter brought is no tag of its own, as with a paste.
        {"MoveIntoATag", 3, 1, 28, Qt::MoveAction, "<a></a>one <b>y</b>\r\n<i>z</ix>",
         "TTTTTTT....TTT.TTTT.TTT.TTT.T", 28},
        {"OntoItself", 8, 4, 10, Qt::MoveAction, text, shape, 10},
        {"Copy", 12, 8, 21, Qt::CopyAction, "<a>x</a>one <b>y</b>\r\n<b>y</b><i>z</i>",
         "TTT.TTTT....TTT.TTTT.TTT.TTTTTTT.TTTT", 29},
    };
    SetColoredView(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Select(text, 0, 0);
        RecolorRange(box, 0, box->TextLength());
        // Stops here if the starting colours are wrong, since both the drop and the undo are
        // judged against them.
        ASSERT_EQ(ColorShape(), shape);
        box->SetSelection(c.first, c.length);
        DropAt(box, c.target, c.action);
        EXPECT_EQ(box->Text().toStdString(), c.text.toStdString());
        // The rest of the text must keep its colours. In MoveIntoATag only the "x" brought is
        // plain, while the tag around it stays coloured on both sides.
        EXPECT_EQ(ColorShape().toStdString(), c.shape.toStdString());
        EXPECT_EQ(box->SelStart(), c.caret);
        EXPECT_EQ(box->SelLength(), 0);

        QTest::keyClick(box->focusProxy(), Qt::Key_Z,
                        Qt::ControlModifier); // one step takes it all back
        EXPECT_EQ(box->Text().toStdString(), text.toStdString());
        // Text and colours have to come back with a single Ctrl+Z, although a move both removes
        // and inserts.
        EXPECT_EQ(ColorShape().toStdString(), shape.toStdString());
    }
}

TEST_F(EditCommands, CtrlACAndXBelongToTheWindow) {
    struct Case {
        int key;
        bool taken;
    };
    const Case cases[] = {
        {Qt::Key_A, true},  {Qt::Key_C, true},  {Qt::Key_X, true},
        {Qt::Key_V, false}, {Qt::Key_B, false},
    };
    for (const Case &c : cases) {
        // The text is set afresh for each key, because a key the window takes may run its command
        // and change text or selection.
        Select("abc", 0, 1);
        KeyDownArgs args{c.key, Qt::ControlModifier, false};
        // The signal is raised directly, without a key press, so handled shows only what the
        // window's slot decided. Ctrl+V and Ctrl+B have to come back untouched.
        emit box->KeyDown(args);
        EXPECT_EQ(args.handled, c.taken) << c.key;
    }
    KeyDownArgs del{Qt::Key_Delete, Qt::NoModifier, false};
    emit box->KeyDown(del);
    // Plain Delete stays with the box, even though the Edit menu has a Delete item.
    EXPECT_FALSE(del.handled);

    // Pressed for real, the keys run the window's commands and the box sees no key press.
    int pressesSeen = 0;
    QObject::connect(box, &RichTextBox::KeyPress, box, [&](KeyPressArgs &) { ++pressesSeen; });
    // One run through all three keys: Ctrl+X takes "b" and leaves "ac", Ctrl+A selects those two,
    // and Ctrl+C replaces "b" on the clipboard with "ac".
    Select("abc", 1, 1);
    QTest::keyClick(box->focusProxy(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "ac");
    EXPECT_EQ(QApplication::clipboard()->text(), "b");
    QTest::keyClick(box->focusProxy(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->SelLength(), 2);
    QTest::keyClick(box->focusProxy(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "ac");
    // Counts over all three key presses: a single one that got through to the box would show here.
    EXPECT_EQ(pressesSeen, 0);
}

TEST_F(EditCommands, SelectedTextToolsRewriteTheSelection) {
    struct Case {
        const char *id;
        QString text, expected;
    };
    const Case cases[] = {
        {"mnuToolsSelectedRemove", "a <b>bold</b> c", "a bold c"},
        {"mnuToolsSelectedUpper", "Ab<i>c", "AB<I>C"},
        {"mnuToolsSelectedLower", "Ab<I>C", "ab<i>c"},
        {"mnuToolsSelectedChange", "c:\\dir\\page.htm", "c:/dir/page.htm"},
    };
    for (const Case &c : cases) {
        // The brackets lie outside the selection and must come back unchanged, which shows that
        // the tool rewrites the selected part only.
        Select("[" + c.text + "]", 1, int(c.text.size()));
        window->action(c.id)->trigger();
        EXPECT_EQ(box->Text(), "[" + c.expected + "]") << c.id;
    }
    // Removing tags makes the text black.
    SetColoredView(true);
    // All 8 characters are in tag colour beforehand, the "x" included. After the tags are gone the
    // "x" has to be plain, not keep the colour it had.
    Select("<b>x</b>", 0, 8);
    ColorAsTag(0, 8);
    window->action("mnuToolsSelectedRemove")->trigger();
    EXPECT_EQ(ColorShape(), ".");
}

TEST_F(EditCommands, SelectedTextSubmenuNeedsASelection) {
    EXPECT_EQ(window->action("mnuToolsSelected")->text(), "&Selected Text");
    Select("abc", 1, 0);
    // The submenu's state is worked out as the Tools menu opens, so the signal has to be raised
    // again after each change of the selection.
    emit window->menu("mnuTools")->aboutToShow();
    EXPECT_FALSE(window->action("mnuToolsSelected")->isEnabled());
    box->SetSelection(1, 1);
    emit window->menu("mnuTools")->aboutToShow();
    EXPECT_TRUE(window->action("mnuToolsSelected")->isEnabled());
}

TEST_F(EditCommands, SelectedTextSubmenuHoldsSpecialTextSecond) {
    const auto ids = [this](const char *menuId) {
        QStringList items;
        QMenu *menu = window->menu(QString::fromLatin1(menuId));
        // An ASSERT cannot be used here because it returns without a value and the lambda returns
        // a list; hence the EXPECT followed by a test for null.
        EXPECT_NE(menu, nullptr) << menuId;
        if (menu)
            for (QAction *item : menu->actions())
                items << (item->menu() ? item->menu()->title() : item->text());
        return items;
    };
    EXPECT_EQ(ids("mnuToolsSelected"),
              (QStringList{"&Remove HTML Tags", "&Special Text", "&Convert \\ to /",
                           "Make &Uppercase", "Make &Lowercase"}));
    EXPECT_EQ(ids("mnuToolsSelectedText"),
              (QStringList{"&Wave Letters", "&Multicolored Text", "&Blinking Text"}));
}

TEST_F(EditCommands, ScreenFontIsStoredAndGivenToTheWholeText) {
    Select("abc", 1, 1);
    // No value means the font dialog was cancelled: nothing may be stored and the selection has to
    // stay as it was.
    dialogs.fontResults.enqueue(std::nullopt);
    window->action("mnuOptionsFont")->trigger();
    // The default "None" comes back only because no font name has been written.
    EXPECT_EQ(ReadSetting("Screen Font", "Font Name", "None"), "None");
    EXPECT_EQ(box->SelStart(), 1);

    dialogs.fontResults.enqueue(FontChoice{"DejaVu Sans", 9.75, true, false});
    window->action("mnuOptionsFont")->trigger();
    EXPECT_EQ(ReadSetting("Screen Font", "Font Name", ""), "DejaVu Sans");
    // Settings are kept as text: the size with its decimals, the switches as "True" and "False".
    EXPECT_EQ(ReadSetting("Screen Font", "Font Size", ""), "9.75");
    EXPECT_EQ(ReadSetting("Screen Font", "Bold", ""), "True");
    EXPECT_EQ(ReadSetting("Screen Font", "Italic", ""), "False");
    EXPECT_DOUBLE_EQ(box->SelFontSize(), 9.75);
    EXPECT_TRUE(box->SelBold());
    // The same font goes to the frame's tag box, not only to the document's text.
    EXPECT_DOUBLE_EQ(frame->txtTag()->SelFontSize(), 9.75);
    // Giving the font to the whole text leaves the caret at the start with nothing selected,
    // unlike the cancelled dialog, which kept position 1.
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 0);
}

TEST(UseUppercaseTags, ReadsTheOptionAfreshAtEveryCall) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    SetSettingsFile(path);
    // The settings file does not exist yet, and a missing option counts as off.
    EXPECT_FALSE(UseUppercaseTags());
    // The section and key are written in another case than further down, and the option has to be
    // found both times. The write goes through a store of its own, so a value remembered from the
    // first call would be noticed.
    SettingsStore(path).WriteSetting("options", "UPPERCASE", "True");
    EXPECT_TRUE(UseUppercaseTags());
    SettingsStore(path).WriteSetting("Options", "Uppercase", "false");
    // The value's case does not matter either: "false" counts like "False".
    EXPECT_FALSE(UseUppercaseTags());
    // The chosen file stays in force after this test while its folder is removed with dir, so the
    // default path is put back.
    SetSettingsFile(SettingsStore::defaultFilePath());
}

} // namespace
} // namespace tarvane::test
