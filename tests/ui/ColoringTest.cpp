// Tag colouring of the document windows: whole documents, fragments, selections, the
// recolouring while typing, the Refresh commands, coloured and plain view, the progress
// strip, undo, and opening a file coloured.

#include "FrameFixture.h"

#include "core/Rtf.h"
#include "core/TagColoring.h"
#include "editor/ColoringCommands.h"
#include "editor/ColoringState.h"
#include "editor/Colorize.h"
#include "editor/Document.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <functional>

namespace tarvane::test {
namespace {

// Mask reports this colour as T. SetUp resets the state to its defaults and sets no tag colour, so
// the default tag colour in ColoringState has to equal this value, or the masks in these tests
// show question marks.
const QColor kTag(0, 64, 128);

// Fixture that gives each test a fresh colouring state. The class has the same name as the
// function that returns the shared state, so the tests have to write tarvane::Coloring() to reach
// the function.
class Coloring : public FrameTest {
protected:
    // The shared state is copied before it is overwritten, so TearDown can put it back. Coloured
    // view is switched on explicitly because the Refresh commands do nothing without it.
    void SetUp() override {
        FrameTest::SetUp();
        saved = tarvane::Coloring();
        tarvane::Coloring() = ColoringState{};
        tarvane::Coloring().ColoredView = true;
    }
    // The base class tears down first, so that work still sees the state the test ran with. Only
    // then do the saved values return.
    void TearDown() override {
        FrameTest::TearDown();
        tarvane::Coloring() = saved;
    }
    // A new window holding text, coloured as a document.
    DocumentWindow *Window(const QString &text) {
        // Tests call this several times, some in a loop, so the frame is started once and reused.
        // A test may also have started it already.
        if (!frame)
            StartFrame();
        DocumentWindow *window = NewDocument();
        PutDocumentText(window, text);
        return window;
    }
    // A copy, not a reference: the object behind tarvane::Coloring() is overwritten by SetUp and
    // changed by many of the tests.
    ColoringState saved;
};

// One character per position: 'T' tag colour, '.' black, '?' anything else.
QString Mask(const RichTextBox *box) {
    QString mask;
    // Positions count UTF-16 units, as QString does, so an emoji takes two places in the mask and
    // a line break takes one. That keeps the mask aligned with Expected.
    for (int i = 0; i < box->TextLength(); ++i) {
        const QColor c = box->ColorAt(i);
        mask += c == kTag ? u'T' : c == QColor(Qt::black) ? u'.' : u'?';
    }
    return mask;
}

// The mask a fully coloured text has.
QString Expected(const QString &text) {
    // Starts all black and overwrites each span with the same number of T, so the length stays
    // that of the text. For "<a>b" the span of three turns "...." into "TTT.". The spans come from
    // FindTagSpans itself, so only the tests with handwritten masks check which characters count
    // as a tag.
    QString mask(text.size(), u'.');
    for (const TagSpan &span : FindTagSpans(text))
        mask.replace(span.first, span.length, QString(span.length, u'T'));
    return mask;
}

QString BoxText(const RichTextBox *box) {
    return box->Styled(0, box->TextLength()).text;
}

// Sets an empty selection without any key or mouse event. Moving the caret this way does not
// recolour the line it leaves; the Enter test depends on that.
void PlaceCaret(RichTextBox *box, int pos) {
    box->SetSelection(pos, 0);
}

// Sends a real press and release to the view area, so the click handling of the window runs,
// unlike with PlaceCaret. The caret rectangle turns the text position into a point.
void ClickAt(RichTextBox *box, int pos) {
    const QPoint point = box->CaretRect(pos).center();
    QTest::mouseClick(box->ViewArea(), Qt::LeftButton, {}, point);
}

// ColorizeFragment must give the same RTF as writing the plain text in black and then passing it
// through ColorTags, once with the default colour and once with red.
TEST_F(Coloring, FragmentIsTheWritersRtfWithTagsColored) {
    MainFrame &main = StartFrame();
    for (const TagColor color : {TagColor{}, TagColor{255, 0, 0}}) {
        tarvane::Coloring().TagColorRed = color.red;
        tarvane::Coloring().TagColorGreen = color.green;
        tarvane::Coloring().TagColorBlue = color.blue;
        for (const char *text : {"<B>1</B> 2", "<!-- note --><P>", "<!-- c --><a><b>x</b><i>",
                                 "a <b open", "<p><!-- open"}) {
            StyledText plain;
            plain.text = QString::fromUtf8(text);
            // One colour entry per UTF-16 unit; 0 is black.
            plain.colors.assign(plain.text.size(), 0);
            // The font is taken from the txtTag box, so the fragment is expected in that box's
            // font and not in the document's.
            const QString expected = ColorTags(WriteRtf(plain, main.txtTag()->BoxFont()), color);
            // The function both returns the RTF and overwrites its argument with it, so it gets a
            // copy and both results are compared.
            QString variable = plain.text;
            EXPECT_EQ(expected, ColorizeFragment(variable)) << text;
            EXPECT_EQ(expected, variable);
        }
    }
    // The state still holds red from the last pass of the loop. The colour table must therefore
    // list black first and the tag colour second.
    QString red = QStringLiteral("<b>");
    EXPECT_TRUE(ColorizeFragment(red).contains(
        QStringLiteral("{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}")));
}

TEST_F(Coloring, DocumentColorsTagsAndKeepsControlWordsOfTheText) {
    // The words \plain and \cf0 are text of the document here. They look like RTF control words,
    // so they survive the trip through RTF only if their backslashes are escaped. The backslash
    // inside the last tag tests the same within coloured text.
    const QString text = QStringLiteral("\\plain x \\cf0 <b>y</b>\n<!-- c --> <a href=\"\\\">");
    DocumentWindow *window = Window(text);
    EXPECT_EQ(text, BoxText(window->txtHtml()));
    EXPECT_EQ(Expected(text), Mask(window->txtHtml()));
    QString variable = text;
    const QString rtf = ColorizeDocument(variable);
    EXPECT_EQ(rtf, variable);
    EXPECT_EQ(text, ReadRtf(rtf).text);
    RichTextBox viaRtf; // the window was coloured in place, with the same result
    viaRtf.SetTextRTF(rtf);
    EXPECT_EQ(Mask(&viaRtf), Mask(window->txtHtml()));
}

// A tag that is never closed stays black, while a comment that is never closed is coloured to the
// end of the text, across line breaks. In the second case the comment starts at 5 and its 8
// characters include the line break and the z.
TEST_F(Coloring, OpenEndedTagsAndComments) {
    struct Case {
        const char *text;
        const char *mask;
    } cases[] = {
        {"<i>x <b y", "TTT......"},
        {"<i>x <!-- y\nz", "TTT..TTTTTTTT"},
    };
    for (const Case &c : cases) {
        DocumentWindow *window = Window(QString::fromUtf8(c.text));
        EXPECT_EQ(QString::fromUtf8(c.mask), Mask(window->txtHtml())) << c.text;
    }
}

// After an edit has broken a tag, refreshing the paragraph must also turn black what is no longer
// a tag, not only colour the new ones.
TEST_F(Coloring, RecoloredRangeShowsExactlyItsTags) {
    // A "<" whose ">" was deleted, and a tag whose "<" was deleted.
    struct Case {
        const char *text;
        // The range deleted before the refresh. Removing 4 characters at 2 from "<b>x <i>y" leaves
        // "<bi>y", where the two halves join into one tag of four characters.
        int first, removed;
        const char *mask;
    } cases[] = {
        {"<b>x", 2, 1, "..."},
        {"<b>x <i>y", 2, 1, "TTTTTTT."}, // the "<" reaches the next ">"
        {"<b>x <i>y", 5, 1, "TTT....."},
        {"<b>x <i>y", 2, 4, "TTTT."},
    };
    for (const Case &c : cases) {
        DocumentWindow *window = Window(QString::fromUtf8(c.text) + QStringLiteral("\nz"));
        RichTextBox *box = window->txtHtml();
        box->SetSelection(c.first, c.removed);
        box->SetSelText(QString());
        // The caret selects the paragraph to refresh, so it goes back into the first line. The
        // checks below expect it still at 1 with nothing selected.
        PlaceCaret(box, 1);
        RefreshParagraph(window);
        // The two added dots stand for the line break and the z of the second line.
        EXPECT_EQ(QString::fromUtf8(c.mask) + QStringLiteral(".."), Mask(box)) << c.text;
        EXPECT_EQ(1, box->SelStart());
        EXPECT_EQ(0, box->SelLength());
    }
}

// Random texts of the pieces that matter, with random earlier colours.
QString RandomText(QRandomGenerator &random) {
    // Whole and partial delimiters, characters and words with a meaning in RTF, a letter outside
    // ASCII and an emoji that takes two UTF-16 units. Joined at random they also form tags and
    // comments across pieces.
    static const char16_t *pieces[] = {u"<",  u">",       u"<!--",   u"-->",   u"a",   u" ",
                                       u"\n", u"\\",      u"{",      u"}",     u"\t",  u"é",
                                       u"😀",  u"\\plain", u"\\cf0 ", u"\\cf1", u"<b>", u"-"};
    QString text;
    // The upper bound is exclusive, so a text has 1 to 29 pieces and is never empty.
    const int count = random.bounded(1, 30);
    for (int i = 0; i < count; ++i)
        text += QString::fromUtf16(pieces[random.bounded(int(std::size(pieces)))]);
    return text;
}

// pos, or the position before it when pos would split a surrogate pair.
int Boundary(const QString &text, int pos) {
    // For an "a" followed by an emoji, position 2 is the second half of the pair and becomes 1.
    // Position 3 is the end of the text and is returned before any character is read.
    return pos < text.size() && text[pos].isLowSurrogate() ? pos - 1 : pos;
}

// Colours every position on its own. The third colour shows as a question mark in Mask, so a
// position that recolouring missed can be seen.
void ScrambleColors(RichTextBox *box, QRandomGenerator &random) {
    const QColor colors[] = {Qt::black, kTag, QColor(200, 10, 10)};
    for (int i = 0; i < box->TextLength(); ++i)
        box->ColorRanges({{i, 1}}, colors[random.bounded(3)]);
}

// Runs the same selection through two implementations: one colours the box in place, the other
// goes through RTF. Both must agree on text, colours and selection. The fixed seed makes a failing
// round repeatable.
TEST_F(Coloring, SelectionRecoloredInPlaceEqualsTheRichTextRoute) {
    StartFrame();
    RichTextBox direct, byRtf;
    QRandomGenerator random(1216);
    for (int round = 0; round < 400; ++round) {
        const QString text = RandomText(random);
        direct.SetText(text);
        ScrambleColors(&direct, random);
        // Gives the second box the same text and the same scrambled colours, so the colours
        // outside the selection can be compared too.
        byRtf.SetTextRTF(direct.TextRTF());
        const int length = direct.TextLength();
        const int first = Boundary(text, random.bounded(length + 1));
        // The end is moved to a boundary before first is subtracted. As first is already on a
        // boundary, the count cannot become negative; it may be 0, which tests an empty selection.
        const int count = Boundary(text, first + random.bounded(length - first + 1)) - first;
        direct.SetSelection(first, count);
        byRtf.SetSelection(first, count);
        ColorizeSelection(&direct);
        ColorizeSelectionRtf(&byRtf);
        // A text mismatch ends the test, since positions in the two masks would no longer
        // correspond. A colour mismatch is only recorded and the rounds go on.
        ASSERT_EQ(BoxText(&byRtf), BoxText(&direct)) << text.toStdString();
        ASSERT_EQ(text, BoxText(&direct));
        EXPECT_EQ(Mask(&byRtf), Mask(&direct))
            << text.toStdString() << " " << first << "+" << count;
        EXPECT_EQ(byRtf.SelStart(), direct.SelStart());
        EXPECT_EQ(byRtf.SelLength(), direct.SelLength());
    }
}

// Random texts go through the RTF route and all three Refresh commands, starting from scrambled
// colours, and must come out with the same characters.
TEST_F(Coloring, ColoringNeverChangesTheText) {
    QRandomGenerator random(77);
    DocumentWindow *window = Window(QString());
    RichTextBox *box = window->txtHtml();
    for (int round = 0; round < 150; ++round) {
        const QString text = RandomText(random);
        box->SetText(text);
        const QString before = BoxText(box);
        ScrambleColors(box, random);
        QString variable = before;
        EXPECT_EQ(before, ReadRtf(ColorizeDocument(variable)).text);
        RefreshDocument(window);
        EXPECT_EQ(before, BoxText(box));
        EXPECT_EQ(Expected(before), Mask(box)) << text.toStdString();
        // Puts the caret anywhere, the end included, for the paragraph refresh, and then selects a
        // random stretch from the start. After these two only the text is compared, not the
        // colours.
        box->SetSelection(random.bounded(box->TextLength() + 1), 0);
        RefreshParagraph(window);
        box->SetSelection(0, random.bounded(box->TextLength() + 1));
        RefreshSelected(window);
        EXPECT_EQ(before, BoxText(box));
    }
}

TEST_F(Coloring, ADocumentOfManyTagsIsRecoloredExactly) {
    // More tags than go into one batch, a comment over several lines, a tag over a line
    // break, an open tag and an open comment at the end.
    QString text;
    // Each pass adds three tags and one comment, so 5000 passes give 20,000 coloured pieces.
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("<p>x <b\nclass=a>y</b> <!-- c\n-\n- -->\n");
    // The last tag lies inside the open comment, so it is coloured as part of it.
    text += QStringLiteral("<i> <!-- open\n<b>");
    DocumentWindow *window = Window(text);
    RichTextBox *box = window->txtHtml();
    // Paints everything in a colour that Mask shows as a question mark, so any position the
    // refresh skips makes the comparison fail.
    box->ColorRanges({{0, box->TextLength()}}, QColor(200, 10, 10));
    RefreshDocument(window);
    EXPECT_EQ(Expected(text), Mask(box));
}

// Typing marks the line as edited but leaves the new tag black; each way of leaving the line must
// then colour it.
TEST_F(Coloring, TypedTagIsBlackUntilItsLineIsLeft) {
    struct Leave {
        const char *name;
        std::function<void(RichTextBox *)> leave;
    } ways[] = {
        {"Down", [](RichTextBox *box) { QTest::keyClick(box->focusProxy(), Qt::Key_Down); }},
        {"Up", [](RichTextBox *box) { QTest::keyClick(box->focusProxy(), Qt::Key_Up); }},
        {"Enter", [](RichTextBox *box) { QTest::keyClick(box->focusProxy(), Qt::Key_Return); }},
        {"click", [](RichTextBox *box) { ClickAt(box, 1); }},
    };
    for (const Leave &way : ways) {
        DocumentWindow *window = Window(QStringLiteral("<p>\nx\ny"));
        RichTextBox *box = window->txtHtml();
        // Uses up the ignored click, so that the click in the last case counts as leaving the
        // line.
        ClickAt(box, 8); // the first click after opening is ignored
        PlaceCaret(box, 5);
        QTest::keyClicks(box->focusProxy(), QStringLiteral("<b>"));
        EXPECT_EQ(QStringLiteral("TTT......."), Mask(box)) << way.name;
        EXPECT_TRUE(window->document()->coloring.LineEdited);
        way.leave(box);
        // Only the start is compared because Enter adds a line break and makes the mask one longer
        // than the other ways do.
        EXPECT_TRUE(Mask(box).startsWith(QStringLiteral("TTT..TTT")))
            << way.name << " " << Mask(box).toStdString();
    }
}

// Rich text editors usually let typed text take on the format of the character before it. Here the
// text typed after the ">" must be black at once, and stay so when the line is recoloured on
// leaving it.
TEST_F(Coloring, ACharacterTypedRightAfterAColoredTagIsBlack) {
    DocumentWindow *window = Window(QStringLiteral("<p>\nx"));
    RichTextBox *box = window->txtHtml();
    ASSERT_EQ(QStringLiteral("TTT.."), Mask(box));
    ClickAt(box, 5); // the first click after opening is ignored
    PlaceCaret(box, 3);
    QTest::keyClicks(box->focusProxy(), QStringLiteral("ab"));
    EXPECT_EQ(QStringLiteral("TTT...."), Mask(box));
    QTest::keyClick(box->focusProxy(), Qt::Key_Down);
    EXPECT_EQ(QStringLiteral("TTT...."), Mask(box));
}

TEST_F(Coloring, EnterRecolorsOnlyTheLineLeftAndTheCaretStays) {
    DocumentWindow *window = Window(QStringLiteral("a\nb"));
    RichTextBox *box = window->txtHtml();
    PlaceCaret(box, 1);
    QTest::keyClicks(box->focusProxy(), QStringLiteral("<i>x"));
    // Moves to the end of the second line without an event, so the tag typed in the first line
    // stays black until a key leaves that line.
    PlaceCaret(box, 7);
    QTest::keyClicks(box->focusProxy(), QStringLiteral("<u>"));
    QTest::keyClick(box->focusProxy(), Qt::Key_Return);
    EXPECT_EQ(QStringLiteral("a<i>x\nb<u>\n"), BoxText(box));
    EXPECT_EQ(QStringLiteral(".......TTT."), Mask(box)); // the first line was not left
    EXPECT_EQ(11, box->SelStart());
    // Enter in the middle of a line recolours the part before the caret.
    PlaceCaret(box, 5);
    QTest::keyClicks(box->focusProxy(), QStringLiteral("<s>"));
    QTest::keyClick(box->focusProxy(), Qt::Key_Return);
    EXPECT_EQ(QStringLiteral("a<i>x<s>\n\nb<u>\n"), BoxText(box));
    // The earlier <i> gets its colour only now, together with <s>, because Enter leaves the first
    // line for the first time.
    EXPECT_EQ(QStringLiteral(".TTT.TTT...TTT."), Mask(box));
    EXPECT_EQ(9, box->SelStart());
}

TEST_F(Coloring, FirstClickAfterOpeningIsIgnored) {
    DocumentWindow *window = Window(QStringLiteral("x\ny"));
    RichTextBox *box = window->txtHtml();
    PlaceCaret(box, 1);
    QTest::keyClicks(box->focusProxy(), QStringLiteral("<b>"));
    // The click lands in the second line and would normally recolour the first. Instead it only
    // clears SkipNextClick.
    ClickAt(box, 5);
    EXPECT_EQ(QStringLiteral("......"), Mask(box));
    EXPECT_FALSE(window->document()->coloring.SkipNextClick);
    PlaceCaret(box, 2); // the caret moved: the line is still edited
    ClickAt(box, 5);
    EXPECT_EQ(QStringLiteral(".TTT.."), Mask(box));
}

TEST_F(Coloring, RightButtonTiesNoRecoloring) {
    DocumentWindow *window = Window(QStringLiteral("x\ny"));
    RichTextBox *box = window->txtHtml();
    // Cleared so that the missing recolouring is due to the right button and not to the ignored
    // first click.
    window->document()->coloring.SkipNextClick = false;
    PlaceCaret(box, 1);
    QTest::keyClicks(box->focusProxy(), QStringLiteral("<b>"));
    QTest::mousePress(box->ViewArea(), Qt::RightButton, {}, box->CaretRect(5).center());
    QTest::mouseRelease(box->ViewArea(), Qt::RightButton, {}, box->CaretRect(5).center());
    // A value of -1 means that no click position was recorded, so the release has nothing to act
    // on.
    EXPECT_EQ(-1, window->document()->coloring.ClickPosition);
    EXPECT_EQ(QStringLiteral("......"), Mask(box));
}

// With AutoUpdate off, leaving the line and coming back colours nothing; each Refresh command then
// has to do it. A new window per command gives each one a tag that is still black.
TEST_F(Coloring, WithoutAutoUpdateTagsWaitForRefresh) {
    tarvane::Coloring().AutoUpdate = false;
    const char *commands[] = {"mnuOptionsRefreshDocument", "mnuOptionsRefreshSelected",
                              "mnuOptionsRefreshParagraph"};
    for (const char *command : commands) {
        DocumentWindow *window = Window(QStringLiteral("x\ny"));
        RichTextBox *box = window->txtHtml();
        PlaceCaret(box, 1);
        QTest::keyClicks(box->focusProxy(), QStringLiteral("<b>"));
        QTest::keyClick(box->focusProxy(), Qt::Key_Down);
        QTest::keyClick(box->focusProxy(), Qt::Key_Up);
        EXPECT_EQ(QStringLiteral("......"), Mask(box));
        // Covers "x<b>", which suits all three commands: the tag lies in the selection, in the
        // paragraph and in the document, so one mask fits them all.
        box->SetSelection(0, 4);
        window->action(QString::fromUtf8(command))->trigger();
        EXPECT_EQ(QStringLiteral(".TTT.."), Mask(box)) << command;
        EXPECT_EQ(QStringLiteral("x<b>\ny"), BoxText(box));
    }
}

TEST_F(Coloring, RefreshCommandsNeedTheColoredView) {
    DocumentWindow *window = Window(QStringLiteral("<a>"));
    RichTextBox *box = window->txtHtml();
    // Changes the flag directly instead of using the view command, so the text is not repainted.
    // It is therefore blackened by hand below, and any refresh that still ran would show up as T.
    tarvane::Coloring().ColoredView = false;
    box->SetSelection(0, 3);
    box->SetSelColor(Qt::black);
    RefreshDocument(window);
    RefreshSelected(window);
    RefreshParagraph(window);
    EXPECT_EQ(QStringLiteral("..."), Mask(box));
    tarvane::Coloring().ColoredView = true;
    window->document()->coloring.SkipNextClick = false;
    RefreshDocument(window);
    EXPECT_EQ(QStringLiteral("TTT"), Mask(box));
    // A full refresh arms the flag again, so the next click is ignored just as after opening.
    EXPECT_TRUE(window->document()->coloring.SkipNextClick);
}

// The view flag is shared by all windows, but the switch repaints only the active window and moves
// only its check marks. The other window keeps its colours and its own checked command.
TEST_F(Coloring, ViewSwitchChangesOnlyTheActiveWindow) {
    DocumentWindow *other = Window(QStringLiteral("<a>b"));
    DocumentWindow *active = Window(QStringLiteral("<i>c\n<u>"));
    RichTextBox *box = active->txtHtml();
    PlaceCaret(box, 5);
    active->action(QStringLiteral("mnuViewPlain"))->trigger();
    EXPECT_FALSE(tarvane::Coloring().ColoredView);
    // The fallback passed is the opposite of the expected value, so a setting that was never
    // written fails the check. The later check for true does the same.
    EXPECT_FALSE(ReadBool(QStringLiteral("View"), QStringLiteral("Color"), true));
    EXPECT_EQ(QStringLiteral("........"), Mask(box));
    // Switching the view moves the caret from 5 to the start of the text.
    EXPECT_EQ(0, box->SelStart());
    EXPECT_TRUE(active->action(QStringLiteral("mnuViewPlain"))->isChecked());
    EXPECT_FALSE(active->action(QStringLiteral("mnuViewColored"))->isChecked());
    EXPECT_EQ(QStringLiteral("TTT."), Mask(other->txtHtml()));
    EXPECT_TRUE(other->action(QStringLiteral("mnuViewColored"))->isChecked());

    active->action(QStringLiteral("mnuViewColored"))->trigger();
    EXPECT_TRUE(tarvane::Coloring().ColoredView);
    EXPECT_TRUE(ReadBool(QStringLiteral("View"), QStringLiteral("Color"), false));
    EXPECT_EQ(QStringLiteral("TTT..TTT"), Mask(box));
    EXPECT_TRUE(active->action(QStringLiteral("mnuViewColored"))->isChecked());
}

TEST_F(Coloring, UndoTakesBackTheTypingNotTheColor) {
    const QString text = QStringLiteral("<p>\n\nend");
    DocumentWindow *window = Window(text);
    RichTextBox *box = window->txtHtml();
    PlaceCaret(box, 4);
    QTest::keyClicks(box->focusProxy(), QStringLiteral("<b>x"));
    QTest::keyClick(box->focusProxy(), Qt::Key_Down);
    EXPECT_EQ(QStringLiteral("TTT.TTT....."), Mask(box));
    // One undo removes all four typed characters. The recolouring done on leaving the line must
    // not be a step of its own, or this would take back only the colour.
    QTest::keyClick(box->focusProxy(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text, BoxText(box));
    EXPECT_EQ(Expected(text), Mask(box));

    // Redo brings the text back with its tag coloured; Refresh and the view switch keep
    // the history.
    const QKeyCombination redo = QKeySequence::keyBindings(QKeySequence::Redo).value(0)[0];
    QTest::keyClick(box->focusProxy(), redo.key(), redo.keyboardModifiers());
    EXPECT_EQ(QStringLiteral("<p>\n<b>x\nend"), BoxText(box));
    EXPECT_EQ(QStringLiteral("TTT.TTT....."), Mask(box));
    RefreshDocument(window);
    // Neither the refresh nor going to plain view and back may add an undo step or clear the
    // history; the next undo must still remove the typing.
    SwitchView(window, false);
    SwitchView(window, true);
    QTest::keyClick(box->focusProxy(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text, BoxText(box));
}

// No line is left between the deletion and the undo, so the undo itself has to bring the tag back
// in its colour.
TEST_F(Coloring, UndoRestoresADeletedTagInItsColor) {
    const QString text = QStringLiteral("a<b>c\nd");
    DocumentWindow *window = Window(text);
    RichTextBox *box = window->txtHtml();
    box->SetSelection(1, 3);
    QTest::keyClick(box->focusProxy(), Qt::Key_Delete);
    EXPECT_EQ(QStringLiteral("ac\nd"), BoxText(box));
    QTest::keyClick(box->focusProxy(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text, BoxText(box));
    EXPECT_EQ(Expected(text), Mask(box));
}

// Whether a widget was shown at some time.
class ShowWatch : public QObject {
public:
    bool shown = false;
    // The flag stays set after the widget is hidden again. Returning false lets the event go on to
    // the widget.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Show)
            shown = true;
        return false;
    }
};

// The strip appears and disappears within one call, so a visibility check afterwards could not
// tell that it was shown; the event filter records it. The second pass uses the same frame with
// the status bar hidden.
TEST_F(Coloring, ProgressStripShownWhileColoringThenTheStatusBarAgain) {
    for (bool statusBar : {true, false}) {
        MainFrame &main = frame ? *frame : StartFrame();
        main.setBarVisible(FrameBar::StatusBar, statusBar);
        ShowWatch watch;
        main.picTagProgress()->installEventFilter(&watch);
        QString text = QStringLiteral("<p>x</p>").repeated(2000);
        ColorizeDocument(text);
        main.picTagProgress()->removeEventFilter(&watch);
        EXPECT_TRUE(watch.shown);
        EXPECT_EQ(QStringLiteral("Processing..."), main.lblProgress()->text());
        EXPECT_FALSE(main.picTagProgress()->isVisible());
        // The status bar comes back only if it was visible before the colouring.
        EXPECT_EQ(statusBar, main.statusBar()->isVisible());
        // Qt returns null once no override cursor is left, so a wait cursor set during the work
        // must have been taken off again.
        EXPECT_EQ(nullptr, QApplication::overrideCursor());
    }
}

// AutoOpen decides whether a document is coloured when its text is put in, even in coloured view.
// Either way the document must not count as changed.
TEST_F(Coloring, OpenedDocumentIsColoredAndUnchanged) {
    for (bool autoOpen : {true, false}) {
        tarvane::Coloring().AutoOpen = autoOpen;
        const QString text = QStringLiteral("<html>\n<!-- x --> y");
        DocumentWindow *window = Window(text);
        EXPECT_FALSE(window->document()->isChanged());
        EXPECT_EQ(text, BoxText(window->txtHtml()));
        EXPECT_EQ(autoOpen ? Expected(text) : QString(text.size(), u'.'), Mask(window->txtHtml()));
    }
}

TEST_F(Coloring, FileOpenedShowsItsTagsColoredAndUnchanged) {
    StartFrame();
    const QString path = TempPath(QStringLiteral("page.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is opened without text translation, so these exact line endings are on disk.
    file.write("<html>\r\n<!-- x --> <b>y</b>\r\n");
    file.close();
    DocumentWindow *window = LoadDocument(path);
    ASSERT_NE(nullptr, window);
    // Each CR LF pair becomes a single line break in the box, and the tag positions are counted in
    // that shorter text.
    const QString text = QStringLiteral("<html>\n<!-- x --> <b>y</b>\n");
    EXPECT_EQ(text, BoxText(window->txtHtml()));
    EXPECT_EQ(Expected(text), Mask(window->txtHtml()));
    EXPECT_FALSE(window->document()->isChanged());
}

} // namespace
} // namespace tarvane::test
