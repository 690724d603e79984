// The cutting rules of tag insertion, on the writer's own output and on their edge cases.
#include "core/RtfCutting.h"
#include "core/Rtf.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

const QString Header =
    QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}}\r\n"
                   "{\\colortbl\\red0\\green0\\blue0;}\r\n");

QString Complete(const QString &body) {
    return Header + QStringLiteral("\\deflang1033\\pard\\plain\\f0\\fs17 ") + body +
           QStringLiteral("\r\n\\par }\r\n");
}

TEST(RtfCutting, OpeningPieceDropsTheFinalParagraphMarkAndWhatFollows) {
    struct Case {
        QString rtf, expected;
    };
    const Case cases[] = {
        // The writer's complete form: everything before "\par }" stays, its line end too.
        {Complete("abc"), Header + "\\deflang1033\\pard\\plain\\f0\\fs17 abc\r\n"},
        // A last character "}" is never taken: the cut is at the brace before it.
        {"0123456789}x}", "01234"},
        {"\\par }}", ""},
        {"ab\\par }}", "ab"},
        // Several braces before the last character: the last of them counts.
        {"{a}{b}\\par }\r\n", "{a}{b}"},
        // No brace, or a brace too early to leave anything, gives nothing.
        {"", ""},
        {"no braces at all", ""},
        {"}", ""},
        {"ab}cd", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RtfOpeningPiece(c.rtf), c.expected) << c.rtf.toStdString();
}

TEST(RtfCutting, MiddlePieceKeepsTheBodyWithoutHeaderOrClosingBrace) {
    struct Case {
        QString rtf, expected;
    };
    const Case cases[] = {
        // A selection's form ends "}" CRLF: the body up to that brace.
        {Header + "\\deflang1033\\pard\\plain\\f0\\fs17 \\cf1 <i>\\cf0 x}\r\n",
         "\\deflang1033\\pard\\plain\\f0\\fs17 \\cf1 <i>\\cf0 x"},
        // The final paragraph mark of complete content stays.
        {Complete("abc"), "\\deflang1033\\pard\\plain\\f0\\fs17 abc\r\n\\par "},
        // Without "\deflang" the text is returned unchanged (an empty selection may be "").
        {"", ""},
        {"{\\rtf1 plain}", "{\\rtf1 plain}"},
        // The brace in the last position is not taken; with no other the result is empty.
        {"\\deflang1033 x}", ""},
        {"\\deflang1033 x", ""},
        {"\\deflang1033 a}b}", "\\deflang1033 a"},
        // The search is exact: "\Deflang" is not "\deflang".
        {"\\Deflang1033 x}\r\n", "\\Deflang1033 x}\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RtfMiddlePiece(c.rtf), c.expected) << c.rtf.toStdString();
}

TEST(RtfCutting, ClosingPieceCutsSixCharactersOnlyFromRichText) {
    struct Case {
        QString rtf, expected;
    };
    const Case cases[] = {
        {Complete("abc"), Header + "\\deflang1033\\pard\\plain\\f0\\fs17 abc\r\n\\p"},
        {"\\deflang1033 x\\par }\r\n", "\\deflang1033 x\\p"},
        {"", ""},
        {"no header }\r\n", "no header }\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RtfClosingPiece(c.rtf), c.expected) << c.rtf.toStdString();
}

// The spliced wrap the insertion builds reads back as the wrapped text, tags in colour 1.
TEST(RtfCutting, SplicedWrapReadsBackAsOneText) {
    StyledText tag;
    tag.palette.push_back(RtfColor{0, 64, 128});
    auto fragment = [&](const QString &text) {
        tag.text = text;
        tag.colors.assign(text.size(), 1);
        return WriteRtf(tag, RtfFont{}, RtfExtent::Complete);
    };
    StyledText selection;
    selection.text = QStringLiteral("x<i>y</i>\nz");
    selection.palette = tag.palette;
    selection.colors = {0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0};
    const QString middle = WriteRtf(selection, RtfFont{}, RtfExtent::Selection);

    const QString spliced = RtfOpeningPiece(fragment("<b>")) + RtfMiddlePiece(middle) +
                            RtfClosingPiece(fragment("</b>"));
    const StyledText read = ReadRtf(spliced);
    EXPECT_EQ(read.text, "<b>x<i>y</i>\nz</b>");
    ASSERT_EQ(read.colors.size(), std::size_t(read.text.size()));
    QString shape;
    for (std::uint8_t c : read.colors)
        shape += read.palette.at(c) == RtfColor{} ? u'.' : u'T';
    EXPECT_EQ(shape, "TTT.TTT.TTTT..TTTT");
}

} // namespace
} // namespace tarvane
