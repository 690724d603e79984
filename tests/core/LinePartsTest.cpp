// Where a very long line is cut into parts for showing.
#include "core/LineParts.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

// Each cut is the offset in text where a new part begins, so {6, 12} splits 14 units into 6, 6 and
// 2.
struct CutCase {
    const char *name;
    QString text;
    std::vector<qsizetype> cuts;
};

TEST(LineParts, CutsFallAfterATagEndElseABlankElseAtThePartLength) {
    // The longest line shown whole, then the part length: 10 units stay in one piece, 12 are cut
    // at 6.
    const LinePartRule rule{10, 6};
    // In the last case the pair fills units 5 and 6, so the cut moves back from 6 to 5, and the
    // next falls at 5 + 6 = 11.
    const QString pair = QString::fromUtf16(u"\U0001F600"); // two UTF-16 units
    const CutCase cases[] = {
        {"a line as long as the longest shown whole", "0123456789", {}},
        {"short lines, none cut", "abc\ndef\n\nxyz", {}},
        {"no tag end or blank: at the part length", "0123456789ab", {6}},
        {"after the last '>' of the second half", "ab<b>cdefgh", {5}},
        {"a '>' in the first half does not count", "a>bcdefghijk", {6}},
        {"a blank when there is no '>'", "abcd efghij", {5}},
        {"a '>' wins over a later blank", "abcd> fghij", {5}},
        {"the last part may be short", "0123456789abcd", {6, 12}},
        {"only the long line, offsets in the whole text", "ab\n0123456789ab\ncd", {9}},
        {"a long last line with no line end", "x\n0123456789ab", {8}},
        {"not inside a surrogate pair", "01234" + pair + "789abc", {5, 11}},
    };
    for (const CutCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinePartCuts(c.text, rule), c.cuts);
    }
}

TEST(LineParts, EveryPartOfALongLineIsAtMostThePartLengthAndTheTextIsKept) {
    QString text;
    // One line of 715 tags and 4285 words, 30005 units, with no line break inside.
    for (int i = 0; i < 5000; ++i)
        text += (i % 7 == 0 ? QStringLiteral("<td class=x>") : QStringLiteral("word "));
    text += QStringLiteral("\nshort\n");
    const std::vector<qsizetype> cuts = LinePartCuts(text);
    ASSERT_FALSE(cuts.empty());
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        // Tag ends and blanks count only in the second half of a part, hence more than 1000.
        EXPECT_GT(cut - from, 1000);
        EXPECT_LE(cut - from, 2000);
        EXPECT_TRUE(text[cut - 1] == u'>' || text[cut - 1] == u' ');
        from = cut;
    }
    const QString shown = WithCutsAsLineBreaks(text, cuts);
    EXPECT_EQ(shown.size(), text.size() + qsizetype(cuts.size()));
    // Breaks are only added, so without them both texts must agree.
    EXPECT_EQ(QString(shown).remove(u'\n'), QString(text).remove(u'\n'));
}

} // namespace
} // namespace tarvane
