/*
 * Checks the RTF writer and reader against each other, against exact written forms and against
 * input built by hand. Text travels as a StyledText: UTF-16 text with one palette index per
 * character, which the writer turns into RTF and the reader turns back. The helpers cut, colour
 * and splice written RTF, so the reader also meets text with headers in the middle, cut control
 * words and missing braces. Results are compared by colour value, because writer and reader may
 * number the colours differently.
 */
#include "core/Rtf.h"

#include <gtest/gtest.h>

#include <random>

namespace tarvane {
namespace {

const RtfColor kBlack{0, 0, 0};
const RtfColor kTag{0, 64, 128};

// The default font's name stands in \f0; the other three fonts belong to the fixed header and stay
// the same when the font changes.
const QString kHeaderStart =
    QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}"
                   "{\\f1\\fnil\\fcharset2 Symbol;}{\\f2\\fswiss\\fprq2 System;}"
                   "{\\f3\\fnil\\fprq2 MS Sans Serif;}}\r\n");
const QString kBlackTable = QStringLiteral("{\\colortbl\\red0\\green0\\blue0;}\r\n");
const QString kTagTable =
    QStringLiteral("{\\colortbl\\red0\\green0\\blue0;\\red0\\green64\\blue128;}\r\n");
// RTF counts font sizes in half points, so \fs17 is 8.5 points. The space at the end closes the
// control word and is not part of the text.
const QString kBodyStart = QStringLiteral("\\deflang1033\\pard\\plain\\f0\\fs17 ");

StyledText Plain(const QString &text) {
    StyledText styled;
    styled.text = text;
    styled.colors.assign(static_cast<std::size_t>(text.size()), 0);
    return styled;
}

// Text with every tag ("<" up to the next ">") and comment in the tag colour.
StyledText TagsColored(const QString &text, RtfColor tagColor = kTag) {
    StyledText styled = Plain(text);
    // A new StyledText already has one colour, black, in its palette, so the colour added here
    // gets index 1.
    styled.palette.push_back(tagColor);
    bool inTag = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The state is switched on before the character is coloured and off after it, so both "<"
        // and ">" take the tag colour: "<b>x" gives 1, 1, 1, 0.
        if (text[i] == u'<') {
            inTag = true;
        }
        styled.colors[static_cast<std::size_t>(i)] = inTag ? 1 : 0;
        if (text[i] == u'>') {
            inTag = false;
        }
    }
    return styled;
}

// Turns indices into colours, so that two texts with differently ordered palettes can be compared.
// An index outside the palette throws and fails the test.
std::vector<RtfColor> ColorsOf(const StyledText &styled) {
    std::vector<RtfColor> colors;
    for (const std::uint8_t index : styled.colors) {
        colors.push_back(styled.palette.at(index));
    }
    return colors;
}

void ExpectSameStyledText(const StyledText &expected, const StyledText &actual) {
    ASSERT_EQ(expected.text, actual.text);
    // One colour for each character keeps the loop below inside the list of read colours, given
    // that the expected text is complete in the same way.
    ASSERT_EQ(static_cast<std::size_t>(actual.text.size()), actual.colors.size());
    ASSERT_FALSE(actual.palette.empty());
    // Index 0 has to be black in whatever the reader returns, even if no character uses it.
    EXPECT_EQ(kBlack, actual.palette[0]);
    const auto want = ColorsOf(expected);
    const auto got = ColorsOf(actual);
    for (std::size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(want[i], got[i]) << "colour of character " << i;
    }
}

QString Complete(const StyledText &styled) {
    return WriteRtf(styled, RtfFont{});
}

QString Selection(const StyledText &styled) {
    return WriteRtf(styled, RtfFont{}, RtfExtent::Selection);
}

// --- The three cutting rules of the tag insertion, as the insertion code applies them.

// 1-based position of the last "}" that is not the last character, 0 when none.
qsizetype LastInnerBrace(const QString &r) {
    // Stays 0 if no brace qualifies. As the position counts from 1, it is also the number of
    // characters up to and including the brace.
    qsizetype p = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = r.indexOf(u'}', from);
        // A brace in the last position ends the search without counting: in "{a}}" the result is
        // 3, not 4. Written RTF ends in CR LF, so there its closing brace does count.
        if (found < 0 || found == r.size() - 1) {
            return p;
        }
        p = found + 1;
        from = found + 1;
    }
}

QString OpeningPiece(const QString &r) {
    // Six is the length of "\par }", so the final paragraph mark goes together with the brace. The
    // lower bound of 0 matters because QString::left returns the whole string for a negative
    // length.
    return r.left(std::max<qsizetype>(0, LastInnerBrace(r) - 6));
}

QString MiddlePiece(const QString &r) {
    // The header in front of this word is dropped along with its colour table. In a splice, the
    // colour numbers of the middle piece therefore refer to the table of the opening piece.
    const qsizetype start = r.indexOf(QStringLiteral("\\deflang"));
    if (start < 0) {
        return r;
    }
    const QString rest = r.mid(start);
    const qsizetype p = LastInnerBrace(rest);
    // Cuts before the brace itself, so that it cannot close the group which the opening piece
    // began.
    return p == 0 ? QString() : rest.left(p - 1);
}

QString ClosingPiece(const QString &r) {
    // Counts characters and does not look at words: complete content ending in "\par }" CR LF
    // keeps "\p", and a selection ending in "\pard }" CR LF keeps "\pa". The reader has to accept
    // such stumps.
    return r.contains(QStringLiteral("\\deflang")) ? r.chopped(6) : r;
}

// The tag colouring: "\cf1 " before every tag or comment, "\cf0 " after it, and the
// colour table rewritten to black and the tag colour.
QString ColorTags(QString r) {
    qsizetype p = 0;
    for (;;) {
        const qsizetype s = r.indexOf(u'<', p);
        if (s < 0) {
            break;
        }
        const bool comment = r.mid(s, 4) == QStringLiteral("<!--");
        const QString end = comment ? QStringLiteral("-->") : QStringLiteral(">");
        const qsizetype e = r.indexOf(end, s);
        // A comment without an end is coloured to the end of the text, while a tag without an end
        // stays black. Either way there is nothing further to search.
        if (e < 0) {
            if (comment) {
                r.insert(s, QStringLiteral("\\cf1 "));
            }
            break;
        }
        // The switch behind the tag goes in first: inserting at the start would move the tag's end
        // by five characters and make this position wrong.
        r.insert(e + end.size(), QStringLiteral("\\cf0 "));
        r.insert(s, QStringLiteral("\\cf1 "));
        // Skips the tag and both switches of five characters each. For "<b>" at the start, the end
        // is at 2 and the search goes on at 2 + 1 + 10 = 13, right behind "\cf0 ".
        p = e + end.size() + 10;
    }
    const qsizetype t = r.indexOf(QStringLiteral("{\\colortbl"));
    // A colour table contains no inner groups, so the first brace after its start closes it.
    const qsizetype close = r.indexOf(u'}', t);
    return r.replace(t, close - t + 1,
                     QStringLiteral("{\\colortbl\\red0\\green0\\blue0;\\red0\\green64\\blue128;}"));
}

QString ColorizeFragment(const QString &text) {
    return ColorTags(Complete(Plain(text)));
}

// Removal of "\cf0" and "\plain" (not when the backslash is an escaped one of the text).
QString RemoveColorWords(const QString &r) {
    QString out;
    for (qsizetype i = 0; i < r.size(); ++i) {
        // An escaped backslash is copied as a pair. The text "\cf0" is written as "\\cf0", and
        // looking at its second backslash alone would delete letters of the text.
        if (r[i] == u'\\' && i + 1 < r.size() && r[i + 1] == u'\\') {
            out += QStringLiteral("\\\\");
            ++i;
        } else if (r.mid(i, 4) == QStringLiteral("\\cf0")) {
            // The loop adds one more step, so 3 skips the four characters of "\cf0"; the 5 below
            // does the same for the six of "\plain".
            i += 3;
        } else if (r.mid(i, 6) == QStringLiteral("\\plain")) {
            i += 5;
        } else {
            out += r[i];
        }
    }
    return out;
}

// --- Exact written forms

TEST(RtfWriterTest, EmptyCompleteTextHasTheControlsForm) {
    EXPECT_EQ(QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}"
                             "{\\f1\\fnil\\fcharset2 Symbol;}{\\f2\\fswiss\\fprq2 System;}"
                             "{\\f3\\fnil\\fprq2 MS Sans Serif;}}\r\n"
                             "{\\colortbl\\red0\\green0\\blue0;}\r\n"
                             "\\deflang1033\\pard\\plain\\f0\\fs17 \r\n\\par }\r\n"),
              Complete(StyledText{}));
}

TEST(RtfWriterTest, ExactFormsOfSmallTexts) {
    struct Case {
        const char *name;
        StyledText styled;
        RtfExtent extent;
        QString expected;
    };
    // The line break after the tag is black, so the switch to \cf0 has to come before \par and not
    // after it.
    StyledText lineColored = TagsColored(QStringLiteral("<b>\nx"));
    StyledText unicode = Plain(QString::fromUtf8("é😀\r\x01"));
    // The first space after a control word only ends it. In "\cf0  2" the second space is
    // therefore text, and "\tab b" holds a tab and "b" with no space between.
    const Case cases[] = {
        {"escapes", Plain(QStringLiteral("a\tb{c}\\")), RtfExtent::Complete,
         kHeaderStart + kBlackTable + kBodyStart +
             QStringLiteral("a\\tab b\\{c\\}\\\\\r\n\\par }\r\n")},
        {"coloured tags", TagsColored(QStringLiteral("<b>1</b> 2")), RtfExtent::Complete,
         kHeaderStart + kTagTable + kBodyStart +
             QStringLiteral("\\cf1 <b>\\cf0 1\\cf1 </b>\\cf0  2\r\n\\par }\r\n")},
        {"switch before a line break", lineColored, RtfExtent::Complete,
         kHeaderStart + kTagTable + kBodyStart +
             QStringLiteral("\\cf1 <b>\\cf0 \\par\r\nx\r\n\\par }\r\n")},
        {"line breaks", Plain(QStringLiteral("a\n\nb\n")), RtfExtent::Complete,
         kHeaderStart + kBlackTable + kBodyStart +
             QStringLiteral("a\\par\r\n\\par\r\nb\\par\r\n\r\n\\par }\r\n")},
        {"unicode as signed words", unicode, RtfExtent::Complete,
         kHeaderStart + kBlackTable + kBodyStart +
             QStringLiteral("\\u233?\\u-10179?\\u-8704?\\u13?\\u1?\r\n\\par }\r\n")},
        {"selection", Plain(QStringLiteral("word")), RtfExtent::Selection,
         kHeaderStart + kBlackTable + kBodyStart + QStringLiteral("word\\pard }\r\n")},
        {"selection ending in a line break", Plain(QStringLiteral("word\n")), RtfExtent::Selection,
         kHeaderStart + kBlackTable + kBodyStart + QStringLiteral("word\\par\r\n\\pard }\r\n")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.expected, WriteRtf(c.styled, RtfFont{}, c.extent)) << c.name;
    }
}

TEST(RtfWriterTest, FontNameSizeBoldAndItalicGoIntoTheHeaderAndBody) {
    const RtfFont font{QStringLiteral("Courier New"), 10.25, true, true};
    const QString rtf = WriteRtf(Plain(QStringLiteral("x")), font);
    EXPECT_TRUE(rtf.startsWith(
        QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil Courier New;}")));
    // 10.25 points are 20.5 half points, rounded up to \fs21. Bold and italic follow the size as
    // \b and \i.
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\deflang1033\\pard\\plain\\f0\\fs21\\b\\i x\r\n")));
}

TEST(RtfWriterTest, ColorTableListsUsedColorsInOrderOfFirstUse) {
    StyledText styled = Plain(QStringLiteral("abcde"));
    // Unused, red, black again under another index, green.
    styled.palette = {kBlack, {9, 9, 9}, {255, 0, 0}, {0, 0, 0}, {0, 255, 0}};
    // Written numbers follow first use: red at index 2 becomes \cf1 and green at index 4 becomes
    // \cf2. The second black at index 3 is matched by its value and becomes \cf0, and index 1 is
    // not listed because no character uses it.
    styled.colors = {2, 3, 4, 2, 0};
    const QString rtf = Complete(styled);
    EXPECT_TRUE(rtf.contains(QStringLiteral(
        "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green255\\blue0;}\r\n")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\fs17 \\cf1 a\\cf0 b\\cf2 c\\cf1 d\\cf0 e\r\n")));
}

TEST(RtfWriterTest, MissingOrInvalidColorsAreBlack) {
    StyledText styled = Plain(QStringLiteral("abc"));
    styled.colors = {7}; // out of the palette, and two characters without a colour
    // Black is the colour at the start, so neither the bad index nor the missing ones cause a
    // switch or a table entry.
    EXPECT_EQ(kHeaderStart + kBlackTable + kBodyStart + QStringLiteral("abc\r\n\\par }\r\n"),
              Complete(styled));
}

// --- Round trips

QString RandomText(std::mt19937 &random) {
    // Pieces that look like RTF, such as "\par" and "\cf1 ", must come back as plain text, which
    // they do only if the writer escapes their backslash. The carriage return must stay distinct
    // from a line feed.
    static const QString pieces[] = {
        QStringLiteral("\\"),     QStringLiteral("{"),     QStringLiteral("}"),
        QStringLiteral("<"),      QStringLiteral(">"),     QStringLiteral("\t"),
        QStringLiteral("\n"),     QStringLiteral(" "),     QStringLiteral("a"),
        QStringLiteral("Z"),      QStringLiteral("7"),     QStringLiteral("?"),
        QStringLiteral(";"),      QStringLiteral("\\par"), QStringLiteral("<b>"),
        QString::fromUtf8("é"),   QString::fromUtf8("ß"),  QString::fromUtf8("中文"),
        QString::fromUtf8("😀"),   QString::fromUtf8("€"),  QStringLiteral("\r"),
        QStringLiteral("\\cf1 "),
    };
    const int length = std::uniform_int_distribution<int>(0, 60)(random);
    // Both ends of the distribution are included, hence the last index and not the count.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    QString text;
    for (int i = 0; i < length; ++i) {
        text += pieces[pick(random)];
    }
    return text;
}

StyledText RandomStyledText(std::mt19937 &random) {
    StyledText styled;
    styled.text = RandomText(random);
    const int colorCount = std::uniform_int_distribution<int>(2, 4)(random);
    std::uniform_int_distribution<int> component(0, 255);
    // The palette's first entry stays black and random colours fill the rest, up to four in all.
    while (static_cast<int>(styled.palette.size()) < colorCount) {
        styled.palette.push_back(RtfColor{static_cast<std::uint8_t>(component(random)),
                                          static_cast<std::uint8_t>(component(random)),
                                          static_cast<std::uint8_t>(component(random))});
    }
    std::uniform_int_distribution<int> runLength(1, 8);
    std::uniform_int_distribution<int> color(0, colorCount - 1);
    // Colours come in runs of 1 to 8 UTF-16 units. A run may end between the two halves of an
    // emoji, so a colour switch inside a surrogate pair is tried as well.
    while (styled.colors.size() < static_cast<std::size_t>(styled.text.size())) {
        const auto c = static_cast<std::uint8_t>(color(random));
        for (int n = runLength(random);
             n > 0 && styled.colors.size() < static_cast<std::size_t>(styled.text.size()); --n) {
            styled.colors.push_back(c);
        }
    }
    return styled;
}

TEST(RtfRoundTripTest, RandomTextsAndColorsComeBackUnchanged) {
    // The fixed seed gives the same series on each run with the same standard library, so the
    // round number in a failure message leads back to its text.
    std::mt19937 random(20240611);
    for (int round = 0; round < 2000; ++round) {
        const StyledText styled = RandomStyledText(random);
        SCOPED_TRACE(round);
        ExpectSameStyledText(styled, ReadRtf(Complete(styled)));
        ExpectSameStyledText(styled, ReadRtf(Selection(styled)));
    }
}

TEST(RtfRoundTripTest, FontsWithSpecialNamesDoNotLeakIntoTheText) {
    const StyledText styled = TagsColored(QStringLiteral("<p>x</p>"));
    // An unescaped "}" in the name would close the font table early, and the rest of the name
    // would show up as text.
    for (const QString &name : {QStringLiteral("A}b{c\\"), QString::fromUtf8("Ärial 中")}) {
        const RtfFont font{name, 12, true, false};
        ExpectSameStyledText(styled, ReadRtf(WriteRtf(styled, font)));
    }
}

// --- Reading what the colouring and the tag insertion build

TEST(RtfReaderTest, FinalParagraphMarkAddsNoLineBreak) {
    // A \par followed just by closing braces, or by nothing, is the mark that ends the document
    // and adds no break. One followed by CR LF and then the brace is how a selection ends in a
    // line break, so it counts, as does \line. In "\par }x" text follows, which makes the \par a
    // real break. Cut words such as "\p" and "\pa" add nothing.
    const struct {
        const char *rtf;
        const char *text;
    } cases[] = {
        {"{\\rtf1 a\r\n\\par }\r\n", "a"},
        {"{\\rtf1 a\\par}", "a"},
        {"{\\rtf1 a\\par", "a"},
        {"{\\rtf1 a\r\n\\p", "a"},
        {"{\\rtf1 a\r\n\\pa", "a"},
        {"{\\rtf1 a\r\n\\", "a"},
        {"{\\rtf1 a\\par \\par }", "a\n"},
        {"{\\rtf1 a\\par b\\par }", "a\nb"},
        {"{\\rtf1 a\\par\r\n}\r\n", "a\n"}, // a selection ending in a line break
        {"{\\rtf1 a\\line}", "a\n"},
        {"{\\rtf1 a\\par }}}} \r\n \r\n", "a"},
        {"{\\rtf1 a\\par }x", "a\nx"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(QString::fromUtf8(c.text), ReadRtf(QString::fromUtf8(c.rtf)).text) << c.rtf;
    }
}

TEST(RtfReaderTest, ColorSwitchesPutInByTheColoringReadBack) {
    const QString text = QStringLiteral("<p>Hi</p>\n<!-- note --><b>x</b> y\n");
    // The colour words have to be removed before the tags are coloured; the other way round, the
    // \cf0 switches just put in would be deleted again.
    const QString rtf = ColorTags(RemoveColorWords(Complete(Plain(text))));
    ExpectSameStyledText(TagsColored(text), ReadRtf(rtf));
}

TEST(RtfReaderTest, RepeatedAndStraySwitchesKeepTheRightColors) {
    const QString rtf =
        kHeaderStart + kTagTable + kBodyStart +
        QStringLiteral("\\cf1 \\cf1 <b>\\cf0 \\cf0 x\\cf1 \r\n<i>\\cf0 \\par\r\n\\cf0 y"
                       "\\plain z\r\n\\par }\r\n");
    // The CR LF straight after "\cf1 " is not text, so "<i>" follows "x" directly. The line break
    // is black because \cf0 comes before its \par.
    const StyledText read = ReadRtf(rtf);
    EXPECT_EQ(QStringLiteral("<b>x<i>\nyz"), read.text);
    const std::vector<RtfColor> expected = {kTag, kTag, kTag,   kBlack, kTag,
                                            kTag, kTag, kBlack, kBlack, kBlack};
    EXPECT_EQ(expected, ColorsOf(read));
}

struct SpliceCase {
    const char *name;
    StyledText selection;
};

std::vector<SpliceCase> SpliceCases() {
    StyledText coloredWord = Plain(QStringLiteral("word"));
    // The tag colour gets index 1, so "wo" is coloured and "rd" black: the colour changes inside a
    // word, without any tag.
    coloredWord.palette.push_back(kTag);
    coloredWord.colors = {1, 1, 0, 0};
    return {
        {"black word", Plain(QStringLiteral("word"))},
        {"word in both colours", coloredWord},
        {"coloured tags", TagsColored(QStringLiteral("a<i>b</i>"))},
        {"ends in a line break", TagsColored(QStringLiteral("<p>\nline\n"))},
        {"special characters", Plain(QString::fromUtf8("{\\}\t中😀"))},
        {"empty", Plain(QString())},
    };
}

TEST(RtfReaderTest, WrappedSelectionReadsAsTagsAroundTheSelection) {
    for (const SpliceCase &c : SpliceCases()) {
        // The closing piece brings a whole header with it, so font and colour tables turn up in
        // the middle of the document. The reader must skip the fonts, take over the colours and
        // add no text for either.
        const QString spliced = OpeningPiece(ColorizeFragment(QStringLiteral("<b>"))) +
                                MiddlePiece(Selection(c.selection)) +
                                ClosingPiece(ColorizeFragment(QStringLiteral("</b>")));
        const StyledText read = ReadRtf(spliced);
        StyledText expected =
            TagsColored(QStringLiteral("<b>") + c.selection.text + QStringLiteral("</b>"));
        // The selection keeps the colours it had, whatever tags it contains. "<b>" takes the first
        // 3 characters, so character i of the selection stands at 3 + i.
        for (std::size_t i = 0; i < c.selection.colors.size(); ++i) {
            // Each character gets its own palette entry. Repeated colours do no harm, since the
            // comparison goes by value, and the selections are short enough for an 8-bit index.
            expected.palette.push_back(c.selection.palette[c.selection.colors[i]]);
            expected.colors[3 + i] = static_cast<std::uint8_t>(expected.palette.size() - 1);
        }
        SCOPED_TRACE(c.name);
        ExpectSameStyledText(expected, read);
    }
}

TEST(RtfReaderTest, InsertedAndReplacingTextReadsWithoutExtraLineBreaks) {
    for (const SpliceCase &c : SpliceCases()) {
        SCOPED_TRACE(c.name);
        const QString hr = QStringLiteral("<hr>");
        // Tag before the selection, the selection kept.
        StyledText before = TagsColored(hr + c.selection.text);
        for (std::size_t i = 0; i < c.selection.colors.size(); ++i) {
            before.palette.push_back(c.selection.palette[c.selection.colors[i]]);
            // "<hr>" is 4 characters long, which moves the selection to 4 + i.
            before.colors[4 + i] = static_cast<std::uint8_t>(before.palette.size() - 1);
        }
        // Neither piece has a closing brace left, so one is added to end the group opened by the
        // header.
        ExpectSameStyledText(before,
                             ReadRtf(OpeningPiece(ColorizeFragment(hr)) +
                                     MiddlePiece(Selection(c.selection)) + QStringLiteral("}")));
        // A tag put in front of the selection: the selection's rich text cut by the
        // closing rule keeps every character.
        ExpectSameStyledText(before, ReadRtf(OpeningPiece(ColorizeFragment(hr)) +
                                             ClosingPiece(Selection(c.selection))));
        // The selection replaced by generated text.
        const QString text = QStringLiteral("<a href=\"x\">") + c.selection.text;
        // The opening piece has lost its final \par. If the selection ends in a line break, the
        // RTF ends with "\par", CR LF and the brace, and that break must be kept.
        ExpectSameStyledText(TagsColored(text),
                             ReadRtf(OpeningPiece(ColorizeFragment(text)) + QStringLiteral("}")));
    }
}

TEST(RtfReaderTest, LaterColorTableReplacesTheEarlierOne) {
    const QString rtf = QStringLiteral(
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf1 a{\\colortbl;\\red0\\green255\\blue0;}"
        "\\cf1 b\\cf2 c\\cf99999999999999999 d\\cf-3 e\\cf1 f\\plain g"
        "{\\colortbl\\red1\\green2\\blue3;\\red999\\green-4\\blue12;;}\\cf1 h\\cf2 i\\cf0 j}");
    // A \cf number refers to the table read last: 1 is red for "a" and green for "b". Numbers
    // outside the table, too large or negative, give black, as does an empty entry like the one
    // for "i". Colour parts are limited to 0 to 255, so 999 and -4 become 255 and 0. In the third
    // table entry 0 is not black, and "j" takes its colour 1, 2, 3.
    const StyledText read = ReadRtf(rtf);
    EXPECT_EQ(QStringLiteral("abcdefghij"), read.text);
    const std::vector<RtfColor> expected = {{255, 0, 0}, {0, 255, 0}, kBlack, kBlack,
                                            kBlack,      {0, 255, 0}, kBlack, {255, 0, 12},
                                            kBlack,      {1, 2, 3}};
    EXPECT_EQ(expected, ColorsOf(read));
}

TEST(RtfReaderTest, GroupsRestoreTheColorOfTheirStart) {
    // A closing brace brings back the colour from before its group: "d" returns to \cf1 after the
    // inner \cf0, and "e" to black.
    const StyledText read =
        ReadRtf(QStringLiteral("{\\rtf1{\\colortbl;\\red1\\green1\\blue1;}a{\\cf1 b{\\cf0 c}d}e}"));
    EXPECT_EQ(QStringLiteral("abcde"), read.text);
    const std::vector<RtfColor> expected = {kBlack, {1, 1, 1}, kBlack, {1, 1, 1}, kBlack};
    EXPECT_EQ(expected, ColorsOf(read));
}

TEST(RtfReaderTest, ControlWordsSymbolsAndEscapes) {
    // Escapes with hex digits are Windows-1252 bytes, so \'80 is the euro; one digit at the end of
    // the input is enough, and "zz" is kept as text. \bin3 skips three characters after its space,
    // here "{", "}" and the backslash, which leaves "x" as plain text. A count past the end of the
    // input skips what is there.
    const struct {
        const char *rtf;
        const char *text;
    } cases[] = {
        {"\\'e9\\'80\\'41\\'9f\\'7", "é€AŸ\x07"},
        {"a\\'zz", "azz"},
        {"\\u233?\\u-10179?\\u-8704?x", "é😀x"},
        {"\\u233 ?x", "éx"},
        {"\\u233\\'e9x", "éx"},
        {"\\u233\\tab x", "éx"},
        {"\\u233{x}", "éx"},
        {"\\uc2\\u233??x\\uc0\\u233x", "éxéx"},
        {"\\u128512?", "😀"},
        {"\\u99999999999999999?", "\xEF\xBF\xBD"},
        {"a\\tab b\\line c\\~d\\-e\\_f\\|g", "a\tb\nc\xC2\xA0"
                                             "de-fg"},
        {"\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote",
         "\xE2\x80\x94\xE2\x80\x93\xE2\x80\xA2\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D"},
        {"\\\\\\{\\}", "\\{}"},
        {"a\\\r\nb", "a\nb"},
        {"a\r\nb\rc\n", "abc"},
        {"\\unknownword123 x\\b0\\i y", "xy"},
        {"\\bin3 {}\\x", "x"},
        {"\\bin99999", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(QString::fromUtf8(c.text), ReadRtf(QString::fromUtf8(c.rtf)).text) << c.rtf;
    }
}

TEST(RtfReaderTest, DestinationsAreSkipped) {
    // A group starting with \* is dropped when its word is unknown, inner groups included. In a
    // field, the instruction is dropped but the result is text to show. Words that stray into a
    // colour table are not shown either.
    const struct {
        const char *rtf;
        const char *text;
    } cases[] = {
        {"{\\rtf1{\\fonttbl{\\f0\\fnil Arial;}{\\f1 Times \\'e9;}}hello}", "hello"},
        {"{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}x}", "x"},
        {"{\\rtf1{\\*\\generator Riched20;}{\\*\\unknown{nested} text}x}", "x"},
        {"{\\rtf1{\\pict\\wmetafile8 0123abcd}y{\\header h}{\\footer f}z}", "yz"},
        {"{\\rtf1{\\field{\\*\\fldinst HYPERLINK}{\\fldrslt shown}}}", "shown"},
        {"{\\rtf1{\\colortbl;\\red1\\green2\\blue3;text}x}", "x"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(QString::fromUtf8(c.text), ReadRtf(QString::fromUtf8(c.rtf)).text) << c.rtf;
    }
}

TEST(RtfReaderTest, MalformedInputGivesSensibleText) {
    // Reading goes on after an error and keeps what can still be read as text. Surplus closing
    // braces are ignored, a lone surrogate stays as it is, and NUL characters disappear, also
    // behind a backslash. In the case with 100000 braces, "\{" must not be counted as an opening
    // brace, or "y" would land inside a group and be lost with it.
    const struct {
        QString rtf;
        QString text;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("}"), QString()},
        {QStringLiteral("}}{a"), QStringLiteral("a")},
        {QStringLiteral("plain text"), QStringLiteral("plain text")},
        {QStringLiteral("{\\rtf1 abc"), QStringLiteral("abc")},
        {QStringLiteral("\\"), QString()},
        {QStringLiteral("{\\rtf1 a\\"), QStringLiteral("a")},
        {QStringLiteral("\\u"), QString()},
        {QStringLiteral("\\u-"), QStringLiteral("-")},
        {QStringLiteral("\\'"), QString()},
        {QStringLiteral("{\\fonttbl never closed"), QString()},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b\\") + QChar(0), QStringLiteral("ab")},
        {QStringLiteral("\\u-10179?x"), QChar(0xD83D) + QStringLiteral("x")},
        {QStringLiteral("{\\cf99999999999999999999999 x}"), QStringLiteral("x")},
        {QStringLiteral("{\\colortbl\\red7;}\\cf0 x"), QStringLiteral("x")},
        {QString(1000, u'{') + QStringLiteral("x") + QString(1000, u'}') + QStringLiteral("y"),
         QStringLiteral("xy")},
        // Content nested beyond the depth cap is dropped; the braces still match.
        {QString(100000, u'{') + QStringLiteral("x\\{") + QString(100000, u'}') +
             QStringLiteral("y"),
         QStringLiteral("y")},
        {QString(100000, u'}') + QStringLiteral("z"), QStringLiteral("z")},
    };
    for (const auto &c : cases) {
        const StyledText read = ReadRtf(c.rtf);
        EXPECT_EQ(c.text, read.text) << c.rtf.left(60).toStdString();
        // Holds for broken input too: callers may index the colours by character position. Black
        // stays first in the palette even where the file's own entry 0 is another colour, as with
        // \red7.
        EXPECT_EQ(static_cast<std::size_t>(read.text.size()), read.colors.size());
        EXPECT_EQ(kBlack, read.palette.at(0));
    }
}

TEST(RtfReaderTest, ManyColorsBeyondThePaletteAreShownBlack) {
    QString rtf = QStringLiteral("{\\colortbl;");
    for (int i = 1; i <= 300; ++i) {
        // Remainder and quotient together make 300 different colours: 44 gives 44, 0, 1 and 300
        // gives 44, 1, 1. A blue of 1 keeps them all apart from black.
        rtf += QStringLiteral("\\red%1\\green%2\\blue1;").arg(i % 256).arg(i / 256);
    }
    rtf += u'}';
    for (int i = 1; i <= 300; ++i) {
        rtf += QStringLiteral("\\cf%1 x").arg(i);
    }
    const StyledText read = ReadRtf(rtf);
    ASSERT_EQ(300, read.text.size());
    // A palette index has 8 bits, so black and 255 further colours fit.
    EXPECT_EQ(256u, read.palette.size());
    // Character 254 uses \cf255, the last colour that still finds a place; the character for
    // \cf300 comes too late and falls back to black.
    EXPECT_EQ((RtfColor{255, 0, 1}), read.palette[read.colors[254]]);
    EXPECT_EQ(kBlack, read.palette[read.colors[299]]);
}

} // namespace
} // namespace tarvane
