// The find dialog: finding on, the messages, changing one or all, and the active window.

#include "AuthoringFixture.h"

#include "core/AppInfo.h"
#include "editor/FindDialog.h"
#include "editor/PartBreaks.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>

namespace tarvane::test {
namespace {

class FindChange : public AuthoringTest {
protected:
    // The dialog is deleted before the base class takes down the rest of the fixture. Tests may
    // therefore leave it open; where a test has already closed it, there is nothing to delete.
    void TearDown() override {
        if (FindDialog *dialog = OpenFindDialog())
            delete dialog;
        AuthoringTest::TearDown();
    }
    // Puts the text and selection into the document first, because a newly opened dialog takes its
    // find text from the selection. If a dialog is already open, that same one comes back with its
    // old text, so a test that needs a fresh one must delete the old one first.
    FindDialog *Open(const QString &text, int first = 0, int length = 0) {
        Select(text, first, length);
        window->action("mnuEditIndex8")->trigger();
        return OpenFindDialog();
    }
    // The title of the find messages, and of Change All's (no full stop).
    const QString findTitle = AppTitle + " Find/Change.";
    const QString changeTitle = AppTitle + " Find/Change";
};

TEST_F(FindChange, OpensWithTheSelectionAndStaysOnTopWithoutBlocking) {
    FindDialog *dialog = Open("one two", 4, 3);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Find/Change");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog->txtFind()->text(), "two");
    EXPECT_TRUE(dialog->cmdFind()->isEnabled());
    // Something is selected, but there is no change text yet, so both change buttons stay off.
    EXPECT_FALSE(dialog->cmdChange()->isEnabled());
    EXPECT_FALSE(dialog->cmdChangeAll()->isEnabled());
    // Opening again brings the same dialog forward with its text.
    dialog->txtFind()->setText("kept");
    // "two" is still selected in the document, yet the second opening must not write it over
    // "kept".
    frame->editToolClicked("Find");
    EXPECT_EQ(OpenFindDialog(), dialog);
    EXPECT_EQ(dialog->txtFind()->text(), "kept");
}

TEST_F(FindChange, FindIsDisabledUntilThereIsSomethingToFind) {
    FindDialog *dialog = Open("abc");
    // No selection means an empty find text, and with it no search. The next steps add the find
    // text and then the change text, and each switches on just the button it completes.
    EXPECT_FALSE(dialog->cmdFind()->isEnabled());
    dialog->txtFind()->setText("b");
    EXPECT_TRUE(dialog->cmdFind()->isEnabled());
    EXPECT_FALSE(dialog->cmdChangeAll()->isEnabled());
    dialog->txtChange()->setText("x");
    EXPECT_TRUE(dialog->cmdChangeAll()->isEnabled());
    EXPECT_FALSE(dialog->cmdChange()->isEnabled()); // nothing selected, no hit yet
}

TEST_F(FindChange, FindsOnUntilCompleteThenStartsAgain) {
    FindDialog *dialog = Open("banana");
    dialog->txtFind()->setText("a");
    // The three "a" of "banana". No message appears while there are hits; the fourth click finds
    // none left, reports completion and sets the button back to "&Find", so the fifth starts from
    // the top at 1 again.
    for (int expected : {1, 3, 5}) {
        dialog->cmdFind()->click();
        EXPECT_EQ(box->SelStart(), expected);
        EXPECT_EQ(box->SelLength(), 1);
        EXPECT_EQ(dialog->cmdFind()->text(), "&Find Next");
    }
    EXPECT_TRUE(messages.calls.isEmpty());
    dialog->cmdFind()->click();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text, "Find/Change Complete!");
    EXPECT_EQ(messages.calls[0].title, findTitle);
    EXPECT_EQ(messages.calls[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialog->cmdFind()->text(), "&Find");
    dialog->cmdFind()->click();
    EXPECT_EQ(box->SelStart(), 1);
}

TEST_F(FindChange, AFirstMissSaysSoAndTypingResetsTheSearch) {
    FindDialog *dialog = Open("banana");
    dialog->txtFind()->setText("xyz");
    dialog->cmdFind()->click();
    ASSERT_EQ(messages.calls.size(), 1);
    // A search that never had a hit names the text it looked for, while one that runs out after
    // hits says it is complete.
    EXPECT_EQ(messages.calls[0].text, "Could not find \"xyz\" in the current document.");
    EXPECT_EQ(messages.calls[0].title, findTitle);

    dialog->txtFind()->setText("n");
    dialog->cmdFind()->click();
    EXPECT_EQ(dialog->cmdFind()->text(), "&Find Next");
    // Editing the find text after a hit ends the running search, and the button's caption shows
    // it.
    dialog->txtFind()->setText("na");
    EXPECT_EQ(dialog->cmdFind()->text(), "&Find");
}

TEST_F(FindChange, MatchCaseAndWholeWord) {
    FindDialog *dialog = Open("a cat concat");
    dialog->txtFind()->setText("A");
    dialog->chkCase()->setChecked(true);
    dialog->cmdFind()->click();
    EXPECT_EQ(messages.calls.size(), 1); // "A" does not find "a"
    // Only the case option changes between the two clicks; the same "A" now finds the "a" at 0.
    dialog->chkCase()->setChecked(false);
    dialog->cmdFind()->click();
    EXPECT_EQ(box->SelStart(), 0);

    dialog->txtFind()->setText("cat");
    dialog->chkWhole()->setChecked(true);
    dialog->cmdFind()->click();
    EXPECT_EQ(box->SelStart(), 2);
    // The miss on "A" left a message behind, and the check below has to count only the one caused
    // by the next click. That click passes the "cat" inside "concat" at 9.
    messages.Clear();
    dialog->cmdFind()->click();
    EXPECT_EQ(messages.calls.size(), 1); // "concat" is no whole word
}

TEST_F(FindChange, PositionsCountALineBreakOnce) {
    FindDialog *dialog = Open("ab\r\ncd\r\nb");
    dialog->txtFind()->setText("b");
    dialog->cmdFind()->click();
    dialog->cmdFind()->click();
    // A line break takes one position although Text() gives it as two characters: a0 b1 break2 c3
    // d4 break5 b6. In the string passed to Open the last "b" is at index 8.
    EXPECT_EQ(box->SelStart(), 6);
    EXPECT_EQ(box->SelText(), "b");
}

TEST_F(FindChange, ChangeReplacesTheHitAndSelectsTheReplacement) {
    FindDialog *dialog = Open("one two one");
    dialog->txtFind()->setText("one");
    dialog->txtChange()->setText("three");
    dialog->cmdFind()->click();
    EXPECT_TRUE(dialog->cmdChange()->isEnabled());
    dialog->cmdChange()->click();
    EXPECT_EQ(box->Text(), "three two one");
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 5);
    dialog->cmdFind()->click(); // "&Find Next" goes on after the replacement
    // The second "one" stood at 8 and has moved by the two letters "three" is longer. Going on
    // from the replacement's end finds it at 10.
    EXPECT_EQ(box->SelStart(), 10);
}

TEST_F(FindChange, ChangeWritesTheReplacementInBlack) {
    SetColoredView(true);
    FindDialog *dialog = Open("<b>x</b>");
    // The whole text is in the tag colour, so the three dots at the front of the shape can only
    // come from the replacement.
    ColorAsTag(0, 8);
    dialog->txtFind()->setText("<b>");
    dialog->txtChange()->setText("<i>");
    dialog->cmdFind()->click();
    dialog->cmdChange()->click();
    EXPECT_EQ(box->Text(), "<i>x</b>");
    EXPECT_EQ(ColorShape(), "...TTTTT");
}

TEST_F(FindChange, FindNextGoesOnAfterTheWholeHit) {
    FindDialog *dialog = Open("aaaa");
    dialog->txtFind()->setText("aa");
    // The search goes on behind the hit at 0, so the overlapping "aa" at 1 is passed over and the
    // next one is at 2.
    for (int expected : {0, 2}) {
        dialog->cmdFind()->click();
        EXPECT_EQ(box->SelStart(), expected);
        EXPECT_EQ(box->SelLength(), 2);
    }
    EXPECT_TRUE(messages.calls.isEmpty());
    dialog->cmdFind()->click();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text, "Find/Change Complete!");
}

TEST_F(FindChange, ChangeAllReportsAndIsOneUndoStep) {
    FindDialog *dialog = Open("banana");
    dialog->txtFind()->setText("a");
    dialog->txtChange()->setText("aa");
    dialog->cmdChangeAll()->click();
    // Each "a" is changed once and the text written is not searched again, although "aa" contains
    // the find text.
    EXPECT_EQ(box->Text(), "baanaanaa");
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text, "\"a\" was changed to \"aa\" 3 times!");
    EXPECT_EQ(messages.calls[0].title, changeTitle);
    EXPECT_EQ(messages.calls[0].icon, MsgIcon::Information);
    // A single undo takes back all three changes.
    box->Undo();
    EXPECT_EQ(box->Text(), "banana");

    messages.Clear();
    dialog->txtFind()->setText("q");
    dialog->cmdChangeAll()->click();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text, "Could not find \"q\" in the curent document.");
    EXPECT_EQ(messages.calls[0].title, changeTitle);
}

TEST_F(FindChange, ChangeAllKeepsTheColorsAroundAndMakesReplacementsBlack) {
    SetColoredView(true);
    FindDialog *dialog = Open("<b>x</b> x");
    // The tags at 0 to 2 and 4 to 7 are coloured, the hits at 3 and 9 are not. Each hit grows by
    // one character, and the colours behind it must move along with the text.
    ColorAsTag(0, 3);
    ColorAsTag(4, 4);
    dialog->txtFind()->setText("x");
    dialog->txtChange()->setText("yy");
    dialog->cmdChangeAll()->click();
    EXPECT_EQ(box->Text(), "<b>yy</b> yy");
    EXPECT_EQ(ColorShape(), "TTT..TTTT...");
}

// The text and colour shape (as ColorShape) that changing every `find` to `change` leaves:
// the hits from the left, each one black.
std::pair<QString, QString> Changed(const QString &text, const QString &shape, const QString &find,
                                    const QString &change) {
    QString outText;
    QString outShape;
    // Everything before `from` is already copied or replaced. The search runs over the original
    // text, so a change that contains the find text is not changed again. `find` must not be
    // empty, as `from` would then never move on, and `text` and `shape` must have the same length.
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(find); at >= 0; at = text.indexOf(find, from)) {
        outText += text.mid(from, at - from) + change;
        outShape += shape.mid(from, at - from) + QString(change.size(), u'.');
        from = at + find.size();
    }
    // Adds what follows the last hit, or the whole input if there was none. "<b>x</b> x" with
    // shape "TTT.TTTT.." and "x" changed to "yy" gives "<b>yy</b> yy" and "TTT..TTTT...".
    return {outText + text.mid(from), outShape + shape.mid(from)};
}

TEST_F(FindChange, ChangeAllOverManyLinesKeepsEveryColorWhateverTheChangesLength) {
    SetColoredView(true);
    // Hits at the very start and end, several on a line, on lines of their own, between
    // runs of three colours; the change shorter, as long and longer than what it replaces.
    const QString text = "span<span>x</span>\n\n<b>spanspan</b> a span\nspan\n<i>x</i>span";
    for (const QString change : {"p", "SPAN", "strong"}) {
        SCOPED_TRACE(change.toStdString());
        FindDialog *dialog = Open(text);
        QString shape(text.size(), u'.');
        for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
            const int end = int(text.indexOf(u'>', at)) + 1;
            ColorAsTag(int(at), end - int(at));
            shape.replace(at, end - at, QString(end - at, u'T'));
        }
        // A third colour that is cut by a hit: the "/" at 12 is outside it and must stay red,
        // while the "s" and "p" at 13 and 14 are replaced and turn black.
        box->ColorRanges({{12, 3}}, Qt::red); // "/sp" of the first "</span>"
        shape.replace(12, 3, "???");
        const auto [expectedText, expectedShape] = Changed(text, shape, "span", change);
        dialog->txtFind()->setText("span");
        dialog->txtChange()->setText(change);
        // Changed() compares letters exactly, so the dialog is set to do the same.
        dialog->chkCase()->setChecked(true);
        dialog->cmdChangeAll()->click();
        // Text() returns "\r\n" for a break, while the expected strings hold "\n", which also
        // matches the one position a break has in the box.
        EXPECT_EQ(QString(box->Text()).replace("\r\n", "\n"), expectedText);
        EXPECT_EQ(ColorShape(), expectedShape);
        // The caret is left right behind the last replacement with nothing selected.
        EXPECT_EQ(box->SelStart(), expectedText.lastIndexOf(change) + change.size());
        EXPECT_EQ(box->SelLength(), 0);
        box->Undo();
        EXPECT_EQ(QString(box->Text()).replace("\r\n", "\n"), text);
        // Without this the next round's Open would bring back the same dialog with its texts and
        // options.
        delete dialog;
    }
}

TEST_F(FindChange, ChangeAllFindsAndWritesLineBreaks) {
    SetColoredView(true);
    FindDialog *dialog = Open("<a>-b\nc-<d>");
    ColorAsTag(0, 3);
    ColorAsTag(8, 3);
    // The two "-" at 3 and 7 become breaks. Each takes one position, as the "-" did, so the shape
    // keeps its 11 letters with five black ones in the middle.
    EXPECT_EQ(dialog->ChangeAllInDocument(box, "-", "\n", false, false), 2);
    EXPECT_EQ(box->Text(), "<a>\r\nb\r\nc\r\n<d>");
    EXPECT_EQ(ColorShape(), "TTT.....TTT");
    box->Undo();
    EXPECT_EQ(box->Text(), "<a>-b\r\nc-<d>");
    // A break in the find text matches a real one in the document: "b", the break and "c" are one
    // hit.
    EXPECT_EQ(dialog->ChangeAllInDocument(box, "b\nc", "x", false, false), 1);
    EXPECT_EQ(box->Text(), "<a>-x-<d>");
    EXPECT_EQ(dialog->ChangeAllInDocument(box, "-", "\r\n", false, false), 2);
    EXPECT_EQ(box->Text(), "<a>\r\nx\r\n<d>");
    // "\r\n" in the change text is one break, not two: 3 + 1 + 1 + 1 + 3 = 9.
    EXPECT_EQ(box->TextLength(), 9);
}

// A line of 26,000 characters is shown in parts (editor/PartBreaks.h): Change All changes it
// part by part, a line break found where the line is only shown broken is none, and a hit
// may run across the end of a part.
TEST_F(FindChange, FindAndChangeOnALineShownInPartsSeeTheLineWhole) {
    QString line;
    for (int i = 0; i < 2000; ++i)
        line += QStringLiteral("<td>c%1</td>").arg(i % 10);
    const QString page = "<table>\n" + line + "\n</table>";
    FindDialog *dialog = Open(page);
    const int parts = box->TextDocument()->blockCount();
    // The page has three lines, so more than three blocks means that the long one really is split.
    ASSERT_GT(parts, 3);

    // The digits go round from 0 to 9 over 2000 cells, so each comes 200 times. The length stays
    // the same, and so must the number of parts.
    EXPECT_EQ(dialog->ChangeAllInDocument(box, "c1<", "C1<", true, false), 200);
    EXPECT_EQ(box->TextDocument()->blockCount(), parts);
    EXPECT_EQ(box->PlainText(), QString(page).replace("c1<", "C1<"));

    // The cells follow each other without a real break, so a break that exists only in the display
    // must give no hit. The one before "</table>" is real and is found once by the next call.
    EXPECT_EQ(dialog->ChangeAllInDocument(box, "</td>\n<td>", "|", false, false), 0);
    EXPECT_EQ(dialog->ChangeAllInDocument(box, "</td>\n</table>", "\r\n\r\n", false, false), 1);
    QString expected = QString(page).replace("c1<", "C1<").replace("</td>\n</table>", "\n\n");
    EXPECT_EQ(box->PlainText(), expected);

    // A hit may run across the end of a part; Find selects it whole.
    int partStart = -1;
    // Finds the first block that goes on with the line of the block before it.
    for (QTextBlock b = box->TextDocument()->begin(); b.isValid() && partStart < 0; b = b.next())
        if (ContinuesLine(b))
            partStart = b.position();
    // Five characters either side of the first break: the line's text before it is the box's.
    const QString across = box->PlainText().mid(partStart - 1 - 5, 10);
    // The cells repeat, so the same ten characters may also stand earlier in the line; starting at
    // this very position makes the hit the one across the break.
    EXPECT_TRUE(dialog->FindInDocument(box, across, partStart - 6, false, false));
    EXPECT_EQ(box->SelText(), across);
    EXPECT_EQ(box->SelStart(), partStart - 6);
    // Ten characters of text and the shown break between them, which takes a position in the box
    // but is not in SelText().
    EXPECT_EQ(box->SelLength(), 11);
    // Change All finds every one, those across the end of a part too.
    EXPECT_EQ(dialog->ChangeAllInDocument(box, "c9</td><td>c0", "X", false, false), 199);
    expected.replace("c9</td><td>c0", "X");
    EXPECT_EQ(box->PlainText(), expected);
    // Takes back these 199 changes in one step and leaves the two earlier Change Alls standing.
    box->Undo();
    EXPECT_EQ(box->PlainText(),
              QString(page).replace("c1<", "C1<").replace("</td>\n</table>", "\n\n"));
}

TEST_F(FindChange, ChangeAllKeepsTheCharactersTheDocumentHoldsAsStandIns) {
    // U+2028, U+2029, U+FDD0 and U+FDD1 stay one character each, in the text around the
    // hits and in the change text.
    const QString text = QString("a\u2028b cat \uFDD0\ncat\u2029");
    FindDialog *dialog = Open(text);
    EXPECT_EQ(dialog->ChangeAllInDocument(box, "cat", QString("\u2029\uFDD1"), false, false), 2);
    const QString changed = QString("a\u2028b \u2029\uFDD1 \uFDD0\n\u2029\uFDD1\u2029");
    EXPECT_EQ(QString(box->Text()).replace("\r\n", "\n"), changed);
    EXPECT_EQ(box->TextLength(), changed.size());
    // The "\n" is the only break. QTextDocument separates its blocks with U+2029, so one that
    // belongs to the text or the change must not start a new block.
    EXPECT_EQ(box->TextDocument()->blockCount(), 2);
    box->Undo();
    EXPECT_EQ(QString(box->Text()).replace("\r\n", "\n"), text);
}

TEST_F(FindChange, ChangeAllKeepsTheColorsOfThousandsOfTags) {
    SetColoredView(true);
    QString text;
    // Each line holds "cat" exactly once, between the tags or, in every third line, behind them,
    // which makes 6000 hits among 12,000 tags.
    for (int i = 0; i < 6000; ++i)
        text += i % 3 ? "<p>cat</p>\n" : "<p>dog</p> cat\n";
    FindDialog *dialog = Open(text);
    QString shape(text.size(), u'.');
    std::vector<TextRange> tags;
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        const int end = int(text.indexOf(u'>', at)) + 1;
        tags.push_back({int(at), end - int(at)});
        shape.replace(at, end - at, QString(end - at, u'T'));
    }
    // All tags are coloured in one call with the collected ranges rather than one by one.
    box->ColorRanges(tags, TagColor());
    const auto [expectedText, expectedShape] = Changed(text, shape, "cat", "lion");
    dialog->txtFind()->setText("cat");
    dialog->txtChange()->setText("lion");
    dialog->cmdChangeAll()->click();
    EXPECT_EQ(QString(box->Text()).replace("\r\n", "\n"), expectedText);
    EXPECT_EQ(ColorShape(), expectedShape);
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text, "\"cat\" was changed to \"lion\" 6000 times!");
}

TEST_F(FindChange, EachClickActsOnTheActiveWindow) {
    FindDialog *dialog = Open("first a");
    // The new document becomes the active one while the dialog, opened over the first, stays open.
    // Change All must follow the active window at each click and leave the other text alone.
    DocumentWindow *second = NewDocument();
    second->txtHtml()->SetText("second a");
    dialog->txtFind()->setText("a");
    dialog->txtChange()->setText("b");
    dialog->cmdChangeAll()->click();
    EXPECT_EQ(second->txtHtml()->Text(), "second b");
    EXPECT_EQ(box->Text(), "first a");
    ActivateDocument(window);
    dialog->cmdChangeAll()->click();
    EXPECT_EQ(box->Text(), "first b");
}

TEST_F(FindChange, EnterInATextBoxClosesTheDialog) {
    for (bool inChange : {false, true}) {
        FindDialog *dialog = Open("abc");
        // Turns null by itself once the dialog is destroyed, so it can tell a deleted dialog from
        // one that is only hidden.
        QPointer<FindDialog> alive = dialog;
        QLineEdit *field = inChange ? dialog->txtChange() : dialog->txtFind();
        field->setText("a");
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
        // The dialog is deleted later, through a posted event, and no event loop runs here to
        // deliver it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(alive);
        EXPECT_FALSE(OpenFindDialog());
    }
}

} // namespace
} // namespace tarvane::test
