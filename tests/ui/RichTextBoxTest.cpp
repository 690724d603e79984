/*
 * Drives RichTextBox through its own calls, through synthetic key, mouse and drop events, and at
 * times through the QTextDocument beneath it. The colour tests set a text, paint ranges of it with
 * Paint, edit it, and compare the box's text with an expected string and its colours with a
 * ColorMap string. Positions count a line break once although Text gives it back as CR LF, so the
 * offsets used here run behind those in the expected strings. Rtf makes coloured input for the
 * assignment tests, and RedPixels checks what is really drawn. SetPieceLoading is a static setting
 * that outlives a box, so the test that lowers it must raise it again before it ends.
 */
#include "editor/RichTextBox.h"

#include "core/Rtf.h"
#include "editor/Colorize.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Readable QStrings in failure messages.
static void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tarvane {
namespace {

// ColorMap compares with these exactly, so Red and Green must stay equal to entries 1 and 2 of the
// palette in Rtf. If one side changed alone, text assigned as RTF would read back as '?'.
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Black(0, 0, 0);

// One letter per position: '.' black, 'r' red, 'g' green, '?' any other colour.
QString ColorMap(const RichTextBox &box) {
    QString map;
    // TextLength counts a line break as one position, so a break takes one letter of the map too:
    // "ab\r\ncd" gives five letters, not six.
    for (int i = 0; i < box.TextLength(); ++i) {
        const QColor c = box.ColorAt(i);
        map += c == Black ? u'.' : c == Red ? u'r' : c == Green ? u'g' : u'?';
    }
    return map;
}

// Colours a range by selecting it, then drops the selection and leaves the caret just behind the
// range. Any former selection is lost, and text typed straight afterwards would follow the painted
// colour.
void Paint(RichTextBox &box, int first, int length, const QColor &color) {
    box.SetSelection(first, length);
    box.SetSelColor(color);
    box.SetSelStart(first + length);
}

// A text with its colour letters (as ColorMap gives them) turned into rich text.
QString Rtf(const QString &text, const QString &map, RtfExtent extent = RtfExtent::Complete) {
    StyledText styled;
    styled.text = text;
    // The colours pushed below are indexes into this list: 0 is the default colour that the tests
    // read back as black, 1 is red and 2 is green.
    styled.palette = {RtfColor{}, RtfColor{255, 0, 0}, RtfColor{0, 128, 0}};
    // The map may be shorter than the text. The separator test passes the single letter "r" for a
    // text of eight positions, and colors then holds just one entry.
    for (QChar c : map)
        styled.colors.push_back(c == u'r' ? 1 : c == u'g' ? 2 : 0);
    return WriteRtf(styled, RtfFont{}, extent);
}

// The three inputs differ only in their kind of line break, so they must become indistinguishable
// once they are in the box.
TEST(RichTextBoxTest, LineBreaksOfAnyKindReadBackAsCrLfAndCountOnce) {
    const struct { const char *in; } cases[] = {{"ab\r\ncd\r\n"}, {"ab\ncd\n"}, {"ab\rcd\r"}};
    for (const auto &c : cases) {
        RichTextBox box;
        box.SetText(QString::fromLatin1(c.in));
        EXPECT_EQ(box.Text(), QStringLiteral("ab\r\ncd\r\n")) << c.in;
        // The positions are a, b, break, c, d, break, which makes six. Position 3 is therefore "c"
        // on the second line, numbered 1, and three positions from 1 cover "b", the break and "c",
        // though SelText returns four characters for them.
        EXPECT_EQ(box.TextLength(), 6) << c.in;
        EXPECT_EQ(box.GetLineFromChar(3), 1) << c.in;
        box.SetSelection(1, 3);
        EXPECT_EQ(box.SelText(), QStringLiteral("b\r\nc")) << c.in;
    }
}

// Source lines run left to right even when they begin with Hebrew or Arabic, however the
// text came in: the caret's line is never read through to find its direction.
TEST(RichTextBoxTest, LinesBeginningRightToLeftStillRunLeftToRight) {
    const QString line =
        QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd <b>\u0645\u0631\u062d\u0628\u0627</b>");
    const std::function<void(RichTextBox &)> fills[] = {
        [&](RichTextBox &box) { box.SetText(line); },
        [&](RichTextBox &box) {
            // The first piece ends in a line break, so this way in yields two paragraphs. The
            // source gives out one piece a call and an empty string when the list has run out.
            QStringList pieces{line + "\n", line};
            box.SetTextInPieces(line.size(),
                                [&] { return pieces.isEmpty() ? QString() : pieces.takeFirst(); });
        },
        [&](RichTextBox &box) { box.SetTextRTF(PlainTextRtf(line)); },
    };
    for (const auto &fill : fills) {
        RichTextBox box;
        fill(box);
        // Shows first that the text arrived whole, since a direction check on an empty or damaged
        // paragraph would prove nothing.
        ASSERT_EQ(box.TextDocument()->firstBlock().text(), line);
        for (QTextBlock block = box.TextDocument()->firstBlock(); block.isValid();
             block = block.next())
            EXPECT_EQ(block.textDirection(), Qt::LeftToRight);
    }
}

// Qt's own plain text export turns U+00A0 into an ordinary space, so this fails if the box merely
// passes that export on. The literal "&nbsp;" stands beside it to show that the entity stays six
// characters of source and is not converted either way.
TEST(RichTextBoxTest, NonBreakingSpaceSurvivesTextAndSelection) {
    RichTextBox box;
    const QString text = QStringLiteral("a\u00A0b&nbsp;");
    box.SetText(text);
    EXPECT_EQ(box.Text(), text);
    box.SetSelection(0, 3);
    EXPECT_EQ(box.SelText(), QStringLiteral("a\u00A0b"));
    box.SetSelText(QStringLiteral("\u00A0"));
    EXPECT_EQ(box.Text(), QStringLiteral("\u00A0&nbsp;"));
}

TEST(RichTextBoxTest, SeparatorsAndFrameNoncharactersStayCharactersOfTheText) {
    // Qt's documents take U+2029, U+FDD0 and U+FDD1 for block breaks and lay U+2028 out as
    // one; in the box each is one character that every way out gives back.
    const QString odd = QStringView(u"\u2028\u2029\uFDD0\uFDD1").toString();
    // The positions are "a" at 0, the four odd characters at 1 to 4, "b" at 5, the line break at 6
    // and "c" at 7. The checks below expect 8 positions and two blocks from that: the CR LF is the
    // one real break.
    const QString text = "a" + odd + "b\r\nc";
    const struct {
        const char *name;
        std::function<void(RichTextBox &)> put;
    } ways[] = {
        {"SetText", [&](RichTextBox &box) { box.SetText(text); }},
        {"SetSelText", [&](RichTextBox &box) { box.SetSelText(text); }},
        {"SetTextRTF", [&](RichTextBox &box) { box.SetTextRTF(Rtf(text, "r")); }},
        {"SetSelRTF",
         [&](RichTextBox &box) { box.SetSelRTF(Rtf(text, "r", RtfExtent::Selection)); }},
        {"Paste",
         [&](RichTextBox &box) {
             // Goes through the system clipboard as a user's paste would, so whatever it held
             // before the test is replaced.
             QApplication::clipboard()->setText(text);
             box.Paste();
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        RichTextBox box;
        way.put(box);
        EXPECT_EQ(box.Text(), text);
        EXPECT_EQ(box.TextLength(), 8);
        EXPECT_EQ(box.TextDocument()->blockCount(), 2);
        EXPECT_EQ(box.GetLineFromChar(5), 0);
        // Styled marks the line break with a bare line feed where Text gives CR LF, so its string
        // has one character for each position.
        EXPECT_EQ(box.Styled(0, 8).text, "a" + odd + "b\nc");
        box.SetSelection(1, 4);
        EXPECT_EQ(box.SelText(), odd);
        EXPECT_EQ(ReadRtf(box.SelRTF()).text, odd);
        // On the clipboard the separators are line ends, as everywhere on this platform.
        const QString copied = QStringView(u"\n\n\uFDD0\uFDD1").toString();
        EXPECT_EQ(box.ClipboardText(), copied);
        box.Copy();
        EXPECT_EQ(QApplication::clipboard()->text(), copied);
    }
}

// The text has the positions a, b, break, c, d, numbered 0 to 4, with 5 as its end. The steps
// build on one another: each call starts from the selection or text that the one before it left.
TEST(RichTextBoxTest, SelectionPositions) {
    RichTextBox box;
    box.SetText(QStringLiteral("ab\r\ncd"));
    box.SetSelection(3, 2);
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(box.SelLength(), 2);
    EXPECT_EQ(box.SelText(), QStringLiteral("cd"));
    EXPECT_EQ(box.CaretPosition(), 5); // caret at first + length
    box.SetSelection(5, -3);           // backwards: anchor 5, caret 2
    // SelStart is the lower end whichever way the selection was made. From anchor 5 a length of -3
    // puts the caret at 2, and the range covers the break, "c" and "d".
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 3);
    EXPECT_EQ(box.SelText(), QStringLiteral("\r\ncd"));
    box.SetSelection(4, 100); // clamped to the end
    EXPECT_EQ(box.SelLength(), 1);
    box.SetSelStart(1);
    EXPECT_EQ(box.SelLength(), 0);
    // Extends from the caret set just above: two positions from 1 are "b" and the line break,
    // which come back as three characters.
    box.SetSelLength(2);
    EXPECT_EQ(box.SelText(), QStringLiteral("b\r\n"));
    // The replacement takes three positions, X, break and Y, although its break is written as a
    // bare line feed. Put in at 1, it leaves the caret at 1 + 3 = 4 with nothing selected.
    box.SetSelText(QStringLiteral("X\nY"));
    EXPECT_EQ(box.Text(), QStringLiteral("aX\r\nYcd"));
    EXPECT_EQ(box.SelStart(), 4);
    EXPECT_EQ(box.SelLength(), 0);
}

// Runs each edit on a fresh box and compares text and colours afterwards. The starting positions
// are a 0, b 1, "<" 2, "b" 3, ">" 4, c 5, d 6, so the red run covers 2 to 4 and the caret position
// 5 lies directly behind it.
TEST(RichTextBoxTest, ColorsMoveWithEdits) {
    // Each case starts from "ab<b>cd" with "<b>" red.
    const struct {
        const char *name;
        std::function<void(RichTextBox &)> edit;
        QString text;
        QString map;
    } cases[] = {
        {"insert before the run shifts it",
         [](RichTextBox &b) {
             b.SetSelStart(0);
             b.SetSelText(QStringLiteral("12"));
         },
         "12ab<b>cd", "....rrr.."},
        {"insert inside the run takes its colour",
         [](RichTextBox &b) {
             b.SetSelStart(3);
             b.SetSelText(QStringLiteral("i"));
         },
         "ab<ib>cd", "..rrrr.."},
        {"delete inside the run", [](RichTextBox &b) { b.SetSelection(3, 1), b.SetSelText({}); },
         "ab<>cd", "..rr.."},
        {"delete across the run's start",
         [](RichTextBox &b) { b.SetSelection(1, 2), b.SetSelText({}); }, "ab>cd", ".rr.."},
        {"replacing a selection passes on its first colour",
         [](RichTextBox &b) {
             // The three replaced characters are all red, and the two new ones take that colour
             // although the run they came from is gone.
             b.SetSelection(2, 3);
             b.SetSelText(QStringLiteral("XY"));
         },
         "abXYcd", "..rr.."},
        {"typed text takes the colour before the caret",
         [](RichTextBox &b) {
             // Position 5 lies between the red ">" and the black "c". The typed letters must
             // follow the character before the caret, not the one after it.
             b.SetSelStart(5);
             QTest::keyClicks(b.focusProxy(), QStringLiteral("zz"));
         },
         "ab<b>zzcd", "..rrrrr.."},
        {"typed text at the start is black",
         [](RichTextBox &b) {
             // No character stands before position 0, so there is no colour to take over and the
             // typed letter is black.
             b.SetSelStart(0);
             QTest::keyClicks(b.focusProxy(), QStringLiteral("z"));
         },
         "zab<b>cd", "...rrr.."},
        {"a line break typed in the run",
         [](RichTextBox &b) {
             // The break goes between "b" and ">" and counts as one red position, so the run grows
             // from three letters to four across two lines.
             b.SetSelStart(4);
             QTest::keyClick(b.focusProxy(), Qt::Key_Return);
         },
         "ab<b\r\n>cd", "..rrrr.."},
        {"typed text at the end",
         [](RichTextBox &b) {
             b.SetSelStart(7);
             QTest::keyClicks(b.focusProxy(), QStringLiteral("<"));
             QTest::keyClick(b.focusProxy(), Qt::Key_Return);
         },
         "ab<b>cd<\r\n", "..rrr...."},
        {"backspace at the end, then a coloured last character",
         [](RichTextBox &b) {
             // Removes "d", which makes "c" at position 5 the last character. Colouring it then
             // tests a range that ends exactly where the shortened text ends.
             b.SetSelStart(7);
             QTest::keyClick(b.focusProxy(), Qt::Key_Backspace);
             b.SetSelection(5, 1);
             b.SetSelColor(Green);
         },
         "ab<b>c", "..rrrg"},
        {"the whole text replaced behind the box's back",
         [](RichTextBox &b) {
             // Changes the document directly, without any call to the box. The old red at 2 to 4
             // must not show up in the new text, whose positions are x, y, break, z; the map has
             // green at 3 and nothing else.
             b.TextDocument()->setPlainText(QStringLiteral("xy\nz"));
             b.SetSelection(3, 1);
             b.SetSelColor(Green);
         },
         "xy\r\nz", "...g"},
        {"undo of a deletion brings the text back",
         [](RichTextBox &b) {
             // Deleting "ab" moves the red run from 2 down to 0, and the undo must move it back to
             // 2 along with the text.
             b.SetSelection(0, 2);
             QTest::keyClick(b.focusProxy(), Qt::Key_Delete);
             b.TextDocument()->undo();
         },
         "ab<b>cd", "..rrr.."},
    };
    for (const auto &c : cases) {
        RichTextBox box;
        box.SetText(QStringLiteral("ab<b>cd"));
        Paint(box, 2, 3, Red);
        c.edit(box);
        EXPECT_EQ(box.Text(), c.text) << c.name;
        EXPECT_EQ(ColorMap(box), c.map) << c.name;
    }
}

TEST(RichTextBoxTest, ColorSetWithNothingSelectedGoesToTheNextTypedText) {
    RichTextBox box;
    box.SetText(QStringLiteral("<p>text"));
    Paint(box, 0, 3, Red);
    box.SetSelStart(3);
    EXPECT_EQ(box.SelColor(), Red); // the colour before the caret
    // With nothing selected this recolours no text. The colour is held for the caret, SelColor
    // reports it at once, and the next typed letters use it.
    box.SetSelColor(Green);
    EXPECT_EQ(box.SelColor(), Green);
    QTest::keyClicks(box.focusProxy(), QStringLiteral("ab"));
    EXPECT_EQ(ColorMap(box), QStringLiteral("rrrgg...."));

    box.SetSelStart(3);
    box.SetSelColor(Black);
    // The caret returns to the same position, so the pending black can be lost only through the
    // move itself. SelColor then falls back on the red ">" before the caret, and the typed "c" is
    // red as well.
    box.SetSelStart(1); // moving the caret forgets the colour
    box.SetSelStart(3);
    EXPECT_EQ(box.SelColor(), Red);
    QTest::keyClicks(box.focusProxy(), QStringLiteral("c"));
    EXPECT_EQ(ColorMap(box), QStringLiteral("rrrrgg...."));

    box.SetSelection(4, 2);
    EXPECT_EQ(box.SelColor(), Green); // the selection's first character
}

// Records the undo steps, the modified flag and the Change count after typing one letter, then
// colours twice and expects all three unmoved. Colours therefore have to be applied without going
// through the document's undoable edits.
TEST(RichTextBoxTest, ColorChangesAreNoEditsOfTheText) {
    RichTextBox box;
    box.SetText(QStringLiteral("<b>x</b>"));
    EXPECT_FALSE(box.CanUndo());
    box.SetSelStart(4);
    QTest::keyClicks(box.focusProxy(), QStringLiteral("y"));
    const int steps = box.TextDocument()->availableUndoSteps();
    // Typing has set the flag. It must be cleared here, or a flag set by the colouring could not
    // be told from one left by the typing.
    box.TextDocument()->setModified(false);
    QSignalSpy changes(&box, &RichTextBox::Change);

    Paint(box, 0, 3, Red);
    box.SetSelection(0, box.TextLength());
    box.SetSelColor(Green);

    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(box.TextDocument()->isModified());
    EXPECT_EQ(box.TextDocument()->availableUndoSteps(), steps);
    // Nine characters were coloured green. The undo removes the "y" and must leave the other eight
    // green, since a colour is no step that undo could take back.
    box.TextDocument()->undo(); // takes back the typed "y", nothing else
    EXPECT_EQ(box.Text(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(ColorMap(box), QStringLiteral("gggggggg"));
}

TEST(RichTextBoxTest, SelRtfReadsBackWhatWasAssigned) {
    RichTextBox source;
    // The braces and the backslash at the end are control characters in RTF, so the text reads
    // back unharmed only if writer and reader agree on escaping them.
    source.SetTextRTF(Rtf(QStringLiteral("x <a href=\"y\">link</a>\ntwo {\\}"),
                          QStringLiteral("..rrrrrrrrrrrrggggrrrr.....g..")));
    EXPECT_EQ(source.Text(), QStringLiteral("x <a href=\"y\">link</a>\r\ntwo {\\}"));
    EXPECT_EQ(ColorMap(source), QStringLiteral("..rrrrrrrrrrrrggggrrrr.....g.."));
    // The 25 positions from 2 are the opening tag (12), "link" (4), the closing tag (4), the break
    // (1) and "two " (4). The selection stops just before the brace.
    source.SetSelection(2, 25);
    const QString rtf = source.SelRTF();

    RichTextBox target;
    target.SetText(QStringLiteral("[]"));
    target.SetSelStart(1);
    target.SetSelRTF(rtf);
    EXPECT_EQ(target.Text(), QStringLiteral("[<a href=\"y\">link</a>\r\ntwo ]"));
    EXPECT_EQ(ColorMap(target), QStringLiteral(".rrrrrrrrrrrrggggrrrr......"));
    // The fragment went in behind "[" at position 1, so the caret stands at 1 + 25 = 26, before
    // "]". The selection below takes the same 25 positions back out.
    EXPECT_EQ(target.SelStart(), 26);
    target.SetSelection(1, 25);
    const StyledText back = ReadRtf(target.SelRTF());
    const StyledText sent = ReadRtf(rtf);
    // Both fragments are compared after parsing, by text, colour indexes and palette, so the test
    // does not depend on the raw RTF strings being alike.
    EXPECT_EQ(back.text, sent.text);
    EXPECT_EQ(back.colors, sent.colors);
    EXPECT_EQ(back.palette, sent.palette);
}

TEST(RichTextBoxTest, SplicedRtfInsertsExactlyItsTextAsOneUndoStep) {
    // Opening piece: a complete fragment without its final paragraph mark; then a second
    // complete fragment whose final brace is missing.
    const QString opening = Rtf(QStringLiteral("<b>"), QStringLiteral("rrr"));
    const QString rest = Rtf(QStringLiteral("word</b>"), QStringLiteral("....rrrr"));
    // Cutting at the "\par }" leaves the first fragment's group open, and the second fragment,
    // header and all, starts inside it. Neither group is closed at the end, so the reader has to
    // accept a nested header and missing braces without adding text or a line break.
    const QString spliced = opening.left(opening.lastIndexOf(QStringLiteral("\\par }"))) +
                            rest.left(rest.lastIndexOf(u'}'));

    RichTextBox box;
    box.SetText(QStringLiteral("say word now"));
    box.SetSelection(4, 4);
    box.SetSelRTF(spliced);
    EXPECT_EQ(box.Text(), QStringLiteral("say <b>word</b> now"));
    EXPECT_EQ(ColorMap(box), QStringLiteral("....rrr....rrrr...."));
    // The four characters of "word" gave way to 3 + 8 = 11, so the caret ends at 4 + 11 = 15.
    EXPECT_EQ(box.SelStart(), 15);
    EXPECT_EQ(box.SelLength(), 0);
    // A single undo must bring back the replaced word too, so removing the selection and inserting
    // both pieces have to be grouped as one step.
    box.TextDocument()->undo();
    EXPECT_EQ(box.Text(), QStringLiteral("say word now"));
}

TEST(RichTextBoxTest, WholeContentRtfKeepsTextAndColors) {
    RichTextBox box;
    box.SetText(QStringLiteral("<i>a</i>\r\nb"));
    Paint(box, 0, 3, Red);
    Paint(box, 4, 4, Green);
    const QString rtf = box.TextRTF();
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\par }")));
    RichTextBox copy;
    copy.SetTextRTF(rtf);
    EXPECT_EQ(copy.Text(), box.Text());
    EXPECT_EQ(ColorMap(copy), QStringLiteral("rrr.gggg.."));
    // Assigning the whole content starts a new undo history, as SetText does; otherwise an undo
    // could empty the box.
    EXPECT_FALSE(copy.CanUndo());

    RichTextBox empty; // the conversion box's empty text gives black only
    EXPECT_TRUE(empty.TextRTF().contains(QStringLiteral("{\\colortbl\\red0\\green0\\blue0;}")));
}

TEST(RichTextBoxTest, ColorRangesColorsEveryRangeAndKeepsTheSelection) {
    RichTextBox box;
    box.SetText(QStringLiteral("<a>b<c>d"));
    box.SetSelection(1, 2);
    // The selection lies inside the first range, so a version that coloured by selecting would
    // lose it. The last range asks for 7 to 11 in a text of 8 characters and colours just position
    // 7.
    box.ColorRanges({{0, 3}, {4, 3}, {7, 5}}, Red); // the last one is clipped at the end
    EXPECT_EQ(ColorMap(box), QStringLiteral("rrr.rrrr"));
    EXPECT_EQ(box.SelStart(), 1);
    EXPECT_EQ(box.SelLength(), 2);
}

// Blackens the whole of one box while a second holds the same text and colours, which catches
// colour data kept in common between boxes.
TEST(RichTextBoxTest, BlackeningOneBoxLeavesAnotherBoxsColors) {
    RichTextBox first, second;
    for (RichTextBox *box : {&first, &second}) {
        box->SetText(QStringLiteral("<p>x"));
        Paint(*box, 0, 3, Red);
    }
    first.SetSelection(0, first.TextLength());
    first.SetSelColor(Black);
    first.SetSelStart(0);
    EXPECT_EQ(ColorMap(first), QStringLiteral("...."));
    EXPECT_EQ(ColorMap(second), QStringLiteral("rrr."));
}

// Renders the box off screen and counts clearly red pixels. The limits shut out black text, the
// white ground and the paler pixels that smoothing leaves at the edges of red letters, so a result
// of 0 means that no red text was drawn.
int RedPixels(RichTextBox &box) {
    const QImage image = box.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 160 && c.green() < 90 && c.blue() < 90;
        }
    return count;
}

TEST(RichTextBoxTest, ColorsReachTheScreen) {
    RichTextBox box;
    box.SetSelFontSize(28);
    box.resize(400, 120);
    box.SetText(QStringLiteral("<b>x</b>"));
    box.show();
    EXPECT_EQ(RedPixels(box), 0);
    Paint(box, 0, 3, Red);
    Paint(box, 4, 4, Red);
    // A lower bound rather than an exact count, because the number of solid red pixels depends on
    // the font and its smoothing. The large size set above gives enough of them.
    EXPECT_GT(RedPixels(box), 20);
    box.SetSelection(0, box.TextLength());
    box.SetSelColor(Black);
    EXPECT_EQ(RedPixels(box), 0);
    box.SetSelStart(box.TextLength()); // typed after black text: still no red
    QTest::keyClicks(box.focusProxy(), QStringLiteral("<i>"));
    EXPECT_EQ(RedPixels(box), 0);
}

// Colours 3000 lines in one call before the box is shown, then scrolls to the middle. Red pixels
// there show that the colour reaches lines far from the start when they come into view.
TEST(RichTextBoxTest, TypedTextOnALongDocumentIsColoredWhereItIsShown) {
    RichTextBox box;
    box.resize(400, 200);
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("<td>cell</td>\n");
    box.SetText(text);
    box.SetSelection(0, box.TextLength());
    box.SetSelColor(Red); // a whole-document colouring
    // Goes to the middle and also drops the whole-document selection, whose highlight could
    // otherwise change the colours in the picture.
    box.SetSelStart(box.TextLength() / 2);
    box.show();
    box.ScrollToCaret();
    EXPECT_GT(RedPixels(box), 20);
}

// Both handlers write their answer into the argument they get by reference, and the two flags
// decide which of them refuses. A key refused at either stage leaves the text unchanged: "a" is
// stopped in KeyDown and "c" in KeyPress, so the text still holds just the break and "b".
TEST(RichTextBoxTest, KeyEventsCanTakeTheKey) {
    RichTextBox box;
    int lastAscii = -1;
    bool takeDown = false, takePress = false;
    QObject::connect(&box, &RichTextBox::KeyDown,
                     [&](KeyDownArgs &args) { args.handled = takeDown && args.key == Qt::Key_A; });
    QObject::connect(&box, &RichTextBox::KeyPress, [&](KeyPressArgs &args) {
        lastAscii = args.ascii;
        args.handled = takePress;
    });
    QTest::keyClick(box.focusProxy(), Qt::Key_Return);
    EXPECT_EQ(lastAscii, 13);
    QTest::keyClicks(box.focusProxy(), QStringLiteral("b"));
    EXPECT_EQ(lastAscii, 'b');
    takeDown = true;
    QTest::keyClicks(box.focusProxy(), QStringLiteral("a"));
    takeDown = false;
    takePress = true;
    QTest::keyClicks(box.focusProxy(), QStringLiteral("c"));
    EXPECT_EQ(box.Text(), QStringLiteral("\r\nb"));
    takePress = false;
    // Left to itself, Qt's text editing inserts a U+2028 line separator for Shift+Return. Text
    // would give that back as it stands, so the expected CR LF shows that the box makes a real
    // break of it.
    QTest::keyClick(box.focusProxy(), Qt::Key_Return, Qt::ShiftModifier); // an ordinary line break
    EXPECT_EQ(box.Text(), QStringLiteral("\r\nb\r\n"));
}

TEST(RichTextBoxTest, ChangeAndClickEvents) {
    RichTextBox box;
    box.resize(200, 100);
    box.show();
    QSignalSpy changes(&box, &RichTextBox::Change);
    QSignalSpy selChanges(&box, &RichTextBox::SelChange);
    QSignalSpy clicks(&box, &RichTextBox::Click);
    box.SetText(QStringLiteral("abc"));
    EXPECT_EQ(changes.count(), 1);
    box.SetSelection(1, 1);
    EXPECT_GE(selChanges.count(), 1);
    // The events go to the inner view, but the box itself must report them. Of the two clicks just
    // the left one counts.
    QTest::mouseClick(box.ViewArea(), Qt::LeftButton);
    QTest::mouseClick(box.ViewArea(), Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(RichTextBoxTest, FontWrapLockAndFiles) {
    RichTextBox box;
    box.SetSelFontName(QStringLiteral("Courier"));
    box.SetSelFontSize(12.5);
    box.SetSelBold(true);
    const RtfFont font = box.BoxFont();
    // Compared with the family the view uses, not with "Courier", so the test asks for agreement
    // between the two and not for a particular name.
    EXPECT_EQ(font.name, box.ViewArea()->font().family());
    EXPECT_DOUBLE_EQ(font.pointSize, 12.5);
    EXPECT_TRUE(font.bold);
    EXPECT_FALSE(font.italic);

    EXPECT_TRUE(box.WrapsAtEdge());
    box.SetRightMargin(20000);
    EXPECT_FALSE(box.WrapsAtEdge());
    box.SetLocked(true);
    EXPECT_TRUE(box.Locked());
}

} // namespace
} // namespace tarvane

namespace tarvane {

// The text runs past 200 * 1024 characters, over three times the 64 * 1024 threshold. Beyond the
// text itself, the load must leave no undo step, the caret at 0 and black text up to the last
// character, as a small text would.
TEST(RichTextBoxTest, VeryLargeTextLoadsInPiecesExactly) {
    // Past the threshold the box loads in pieces; the result must be the same text.
    RichTextBox::SetPieceLoading(64 * 1024, 8 * 1024);
    QString line = QStringLiteral("<p>line \u00e9 of a very large page</p>\n");
    QString text;
    while (text.size() < 200 * 1024)
        text += line;
    // Ends the text without a break, so a load that adds a break after its last piece or drops the
    // unfinished line is noticed.
    text += QStringLiteral("last line without a break");
    RichTextBox box;
    box.SetText(text);
    EXPECT_EQ(box.TextLength(), text.size());
    QString expected = text;
    expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Compares inside EXPECT_TRUE so that a failure does not print two strings of over 200,000
    // characters.
    EXPECT_TRUE(box.Text() == expected);
    EXPECT_FALSE(box.CanUndo());
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.ColorAt(text.size() - 1), QColor(Qt::black));
    // The setting is static and would carry over into later tests of the same process. The checks
    // above are all EXPECTs, which do not leave the test, so a failed one still gets here.
    RichTextBox::SetPieceLoading(16 * 1024 * 1024, 2 * 1024 * 1024);
}

} // namespace tarvane

namespace tarvane {

TEST(RichTextBoxTest, TextWithAVeryLongLineWrapsAnywhere) {
    // Wrapping at word boundaries lays out a long line in quadratic time.
    RichTextBox box;
    box.SetText(QStringLiteral("<p>short</p>\n") + QString(50000, QLatin1Char('x')));
    EXPECT_EQ(box.TextDocument()->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
    // The same box gets short lines next, so the mode has to be chosen anew for each text and must
    // not stick after one long line.
    box.SetText(QStringLiteral("<p>short</p>\nand short"));
    EXPECT_EQ(box.TextDocument()->defaultTextOption().wrapMode(),
              QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST(RichTextBoxTest, ADropIsTheBoxsOwnUntilSomeoneListensToDragDrop) {
    // Plays a whole drag by hand: enter, move, drop. sendEvent returns after delivery, so the mime
    // data on the stack lives long enough for all three. The point is the middle of the caret's
    // place at position 0, which is why the text lands at the very start.
    const auto drop = [](RichTextBox &box) {
        QMimeData data;
        data.setText(QStringLiteral("dropped "));
        const QPoint at = box.CaretRect(0).center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.ViewArea(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.ViewArea(), &move);
        QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.ViewArea(), &event);
    };
    RichTextBox box;
    box.resize(300, 100);
    box.show();
    box.SetText(QStringLiteral("text"));
    drop(box);
    EXPECT_EQ(box.Text(), QStringLiteral("dropped text"));

    // The listeners merely count and leave the event untouched. Being connected is thus enough to
    // make the box hold back its own insertion, and the second drop changes nothing.
    int overs = 0, drops = 0;
    QObject::connect(&box, &RichTextBox::DragOver, [&](QDragMoveEvent *) { ++overs; });
    QObject::connect(&box, &RichTextBox::DragDrop, [&](QDropEvent *) { ++drops; });
    drop(box);
    EXPECT_EQ(box.Text(), QStringLiteral("dropped text")); // the listener took it
    EXPECT_GE(overs, 1);
    EXPECT_EQ(drops, 1);
}

} // namespace tarvane
