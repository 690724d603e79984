// Tag colouring of rich text: the colour switches around tags and comments, the colour
// table, the removal of an earlier colouring, and the tag runs of a plain text.
#include "core/TagColoring.h"
#include "core/Rtf.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace tarvane {
namespace {

// Checks the tag colouring in two ways: exact RTF for small hand-written texts, and round trips
// for random ones. A text becomes RTF through WriteRtf, is coloured by ColorTags, and is then
// compared as a string or read back with ReadRtf into one flag per character. In the round trips
// RemoveColorSwitches first strips an earlier colouring, and FindTagSpans decides which characters
// must carry the tag colour. The same function is the measure for TagSpanScanner when it gets its
// text line by line.
const QString kCrLf = QStringLiteral("\r\n");
const TagColor kDefaultColor{};
// Has to equal the colour a default TagColor writes: ReadMask recognises tag characters by this
// value, so changing one without the other empties the masks.
const RtfColor kTagRtf{0, 64, 128};

// Needs one colour index per UTF-16 unit, so an emoji takes two entries.
StyledText Plain(const QString &text) {
    StyledText styled;
    styled.text = text;
    styled.colors.assign(text.size(), 0);
    return styled;
}

// The body of a complete RTF, from "\deflang" up to its ending.
QString Body(const QString &rtf) {
    const QString bodyStart = QStringLiteral("\\deflang1033\\pard\\plain\\f0\\fs17 ");
    const qsizetype start = rtf.indexOf(bodyStart);
    // A miss gives an empty string, which matches no expected body because each of those ends in
    // "\par }".
    return start < 0 ? QString() : rtf.mid(start + bodyStart.size());
}

QString ColoredComplete(const QString &text, const TagColor &color = kDefaultColor) {
    return ColorTags(WriteRtf(Plain(text), RtfFont{}), color);
}

// Colour 1 on every tag run of text, 0 elsewhere.
std::vector<bool> TagMask(const QString &text) {
    std::vector<bool> mask(text.size(), false);
    // Comments are spans too, so they count as coloured. The span {4, 4} of "<B>1</B> 2" sets the
    // flags 4 to 7.
    for (const TagSpan &span : FindTagSpans(text))
        for (qsizetype i = span.first; i < span.first + span.length; ++i)
            mask[i] = true;
    return mask;
}

std::vector<bool> ReadMask(const StyledText &read) {
    std::vector<bool> mask;
    // Compares the colour itself, not its index, so the mask does not depend on the order in which
    // the palette was read.
    for (std::uint8_t c : read.colors)
        mask.push_back(read.palette[c] == kTagRtf);
    return mask;
}

TEST(ColorTagsTest, BodiesOfTheEdgeCases) {
    // The blank after "\cf0" belongs to the switch. A text that goes on with a blank of its own
    // therefore shows two, as in "\cf0  2" for " 2" after "</B>".
    struct Case {
        const char *text;
        const char *body;
    } cases[] = {
        {"<B>1</B> 2", "\\cf1 <B>\\cf0 1\\cf1 </B>\\cf0  2"},
        {"<!-- note --><P>", "\\cf1 <!-- note -->\\cf0 \\cf1 <P>\\cf0 "},
        {"<!-- c --><a><b>x</b>",
         "\\cf1 <!-- c -->\\cf0 \\cf1 <a>\\cf0 \\cf1 <b>\\cf0 x\\cf1 </b>\\cf0 "},
        {"a <b and more", "a <b and more"},                     // an open "<" stays black
        {"<i>x <!-- open", "\\cf1 <i>\\cf0 x \\cf1 <!-- open"}, // an open comment colours on
        {"<!-->x", "\\cf1 <!-->\\cf0 x"},
        {"<a\nb>", "\\cf1 <a\\par\r\nb>\\cf0 "}, // a tag over a line break
        {"<<b>", "\\cf1 <<b>\\cf0 "},
        {"\\plain \\cf0 <b>", "\\\\plain \\\\cf0 \\cf1 <b>\\cf0 "},
    };
    for (const Case &c : cases) {
        const QString rtf = ColoredComplete(QString::fromUtf8(c.text));
        // The body runs to the end of the RTF, so its closing lines are part of what is compared.
        EXPECT_EQ(QString::fromUtf8(c.body) + kCrLf + QStringLiteral("\\par }") + kCrLf, Body(rtf))
            << c.text << "\n"
            << Body(rtf).toStdString();
    }
}

TEST(ColorTagsTest, ColorTableHoldsBlackAndTheTagColor) {
    EXPECT_EQ(QStringLiteral("{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"),
              TagColorTable(TagColor{255, 0, 0}));
    const QString rtf = ColoredComplete(QStringLiteral("<b>"), TagColor{255, 0, 0});
    EXPECT_TRUE(rtf.contains(kCrLf + TagColorTable(TagColor{255, 0, 0}) + kCrLf))
        << rtf.toStdString();
    // The table has to replace the one that WriteRtf may have left; a second table would make the
    // colour numbers ambiguous.
    EXPECT_EQ(1, rtf.count(QStringLiteral("{\\colortbl")));
}

TEST(ColorTagsTest, TagInTheHeaderIsColoredBeforeTheTableIsRewritten) {
    // The font name stands in the header but looks like a tag, so it gets switches like one in the
    // text. The new table must still be found intact after that.
    RtfFont font;
    font.name = QStringLiteral("<Odd>");
    const QString rtf = ColorTags(WriteRtf(Plain(QStringLiteral("<b>")), font), kDefaultColor);
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\cf1 <Odd>\\cf0 ;}"))) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(TagColorTable(kDefaultColor)));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\cf1 <b>\\cf0 ")));
}

TEST(ColorTagsTest, ProgressAdvancesWithinTheText) {
    const QString rtf = WriteRtf(Plain(QStringLiteral("<a>x<b>y<!-- c --><d>")), RtfFont{});
    std::vector<std::pair<qsizetype, qsizetype>> calls;
    const QString out = ColorTags(rtf, kDefaultColor, [&](qsizetype pos, qsizetype length) {
        calls.emplace_back(pos, length);
    });
    ASSERT_EQ(3u, calls.size()); // one per tag; comments are not counted
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_GT(calls[i].first, 0);
        EXPECT_LE(calls[i].first, calls[i].second);
        if (i > 0) {
            EXPECT_GT(calls[i].first, calls[i - 1].first);
        }
    }
    // The reported position counts in the coloured result, not in the input: it lies just behind
    // the ">" of the tag. By the last call the reported length is that of the finished string.
    EXPECT_EQ(u'>', out[calls.back().first - 1]);
    EXPECT_EQ(out.size(), calls.back().second);
}

TEST(RemoveColorSwitchesTest, RemovesSwitchesWithTheirBlankOnly) {
    // "\plain" goes as well, since it resets the colour. Longer words such as "\plainer" stay, and
    // a negative number belongs to its switch. Of three backslashes the first two are an escaped
    // backslash of the text, and only the third can begin a switch.
    struct Case {
        const char *in;
        const char *out;
    } cases[] = {
        {"\\cf1 <b>\\cf0 x", "<b>x"},
        {"\\cf12 a\\cf0\\par", "a\\par"},
        {"\\pard\\plain\\f0 x", "\\pard\\f0 x"},
        {"\\\\plain \\\\cf0 y", "\\\\plain \\\\cf0 y"}, // text of the document
        {"\\\\\\cf1 z", "\\\\z"},
        {"\\cfx \\plainer \\cf-1 q", "\\cfx \\plainer q"},
        {"\\{\\cf1 }", "\\{}"},
        {"end\\cf1", "end"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QString::fromUtf8(c.out), RemoveColorSwitches(QString::fromUtf8(c.in))) << c.in;
}

TEST(FindTagSpansTest, TagsAndComments) {
    // Spans are start and length. An open comment runs to the end of the text, here 4 + 9 = 13,
    // while an open tag gives no span.
    struct Case {
        const char *text;
        std::vector<TagSpan> spans;
    } cases[] = {
        {"<B>1</B> 2", {{0, 3}, {4, 4}}},
        {"<!-- note --><P>", {{0, 13}, {13, 3}}},
        {"x <a and", {}},
        {"<i> <!-- open", {{0, 3}, {4, 9}}},
        {"<!-->", {{0, 5}}},
        {"a>b<c", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.spans, FindTagSpans(QString::fromUtf8(c.text))) << c.text;
}

// Random texts made of the pieces that matter to the colouring.
QString RandomText(QRandomGenerator &random) {
    // Single characters are included so that tags and comment marks also arise by chance from
    // neighbouring pieces. Pieces like "\cf1" are text here and must come back as text, not act as
    // switches.
    static const char16_t *pieces[] = {u"<",   u">",    u"<!--", u"-->",     u"-",      u"!",
                                       u"a",   u" ",    u"\n",   u"\\",      u"{",      u"}",
                                       u"\t",  u"é",    u"😀",    u"\\plain", u"\\cf0 ", u"\\cf1",
                                       u"<b>", u"</b>", u"?",    u"\\par"};
    QString text;
    const int count = random.bounded(40);
    for (int i = 0; i < count; ++i)
        text += QString::fromUtf16(pieces[random.bounded(int(std::size(pieces)))]);
    return text;
}

// Some earlier colouring: random runs in random colours.
StyledText RandomlyColored(const QString &text, QRandomGenerator &random) {
    StyledText styled = Plain(text);
    styled.palette = {RtfColor{}, kTagRtf, RtfColor{200, 10, 10}};
    // Each UTF-16 unit draws its own colour, so old switches may fall inside a tag or between the
    // halves of a surrogate pair. The bound 3 is the size of the palette.
    for (auto &c : styled.colors)
        c = static_cast<std::uint8_t>(random.bounded(3));
    return styled;
}

TEST(ColorTagsPropertyTest, RecoloringKeepsTheTextAndColorsExactlyTheTags) {
    QRandomGenerator random(20261216);
    for (int round = 0; round < 3000; ++round) {
        const QString text = RandomText(random);
        const StyledText before = RandomlyColored(text, random);
        for (RtfExtent extent : {RtfExtent::Complete, RtfExtent::Selection}) {
            const QString rtf = WriteRtf(before, RtfFont{}, extent);
            // The old switches have to go first: one left inside a tag would change its colour
            // midway.
            const StyledText read = ReadRtf(ColorTags(RemoveColorSwitches(rtf), kDefaultColor));
            // Stops here on a difference, because masks of two different texts could not be
            // compared position by position.
            ASSERT_EQ(text, read.text) << rtf.toStdString();
            EXPECT_EQ(TagMask(text), ReadMask(read)) << rtf.toStdString();
        }
    }
}

// The spans of a text scanned line by line, each line handed over with or without its
// line break, starting at position `from`.
std::vector<TagSpan> SpansLineByLine(const QString &text, bool withBreaks, qsizetype from) {
    std::vector<TagSpan> spans;
    TagSpanScanner scanner;
    // The "<=" hands over an empty last line when the text ends in a line break. For "<!--\n" the
    // pieces are "<!--" at 0 and "" at 5.
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        end = end < 0 ? text.size() : end;
        const qsizetype pieceEnd = withBreaks && end < text.size() ? end + 1 : end;
        // When breaks are left out, only the positions tell of them: "<a\nb>" comes as "<a" at 0
        // and "b>" at 3, and the span must still be five long.
        scanner.feed(QStringView(text).sliced(start, pieceEnd - start), from + start, spans);
        start = end + 1;
    }
    // An open comment has no closing piece, so its span can only be ended here, with the end of
    // the text.
    scanner.finish(from + text.size(), spans);
    return spans;
}

TEST(TagSpanScannerTest, LineByLineFindsWhatTheWholeTextHolds) {
    QRandomGenerator random(1216);
    for (int round = 0; round < 3000; ++round) {
        const QString text = RandomText(random);
        std::vector<TagSpan> whole = FindTagSpans(text);
        // The shift shows that the scanner reports positions of the document rather than of the
        // piece it was fed.
        for (TagSpan &span : whole)
            span.first += 100;
        for (bool withBreaks : {true, false})
            ASSERT_EQ(whole, SpansLineByLine(text, withBreaks, 100)) << text.toStdString();
    }
    // The cases a piece boundary could break: a comment's opening or close at a line end.
    for (const char *text : {"<!-\n-> x", "<!--\n--\n>-->", "a<\n!--b>", "<!--\n", "<b\n\n>"}) {
        // A dropped break must still separate its neighbours: "<!-" and "->" joined directly would
        // read as the complete comment "<!-->".
        const QString t = QString::fromUtf8(text);
        EXPECT_EQ(FindTagSpans(t), SpansLineByLine(t, false, 0)) << text;
    }
}

TEST(ColorTagsPropertyTest, EarlierTagColorGoesWhereNoTagIsLeft) {
    // "<b>" was coloured and lost its "<", "<i>" was coloured and lost its ">".
    StyledText styled = Plain(QStringLiteral("x b> <i y"));
    styled.palette = {RtfColor{}, kTagRtf};
    for (int i : {2, 3, 5, 6})
        styled.colors[i] = 1;
    const StyledText read =
        ReadRtf(ColorTags(RemoveColorSwitches(WriteRtf(styled, RtfFont{})), kDefaultColor));
    EXPECT_EQ(styled.text, read.text);
    EXPECT_EQ(std::vector<bool>(styled.text.size(), false), ReadMask(read));
}

} // namespace
} // namespace tarvane
