/*
 * Checks three text helpers, mostly from tables of inputs and exact results. ReplaceAll edits the
 * caller's string and also returns the result, so its tests compare both. GetExtension and
 * RemoveTags are judged by their return value alone. Longer strings of 40000 characters and up
 * show that positions and lengths are not cut to 16 bits.
 */
#include "core/TextHelpers.h"

#include "core/SettingsStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvane {
namespace {

// The scan goes left to right and moves on past what it inserted: "aaa" with "aa" to "b" gives
// "ba", and "a" to "aa" ends after one step. Matching is case-sensitive, and an empty find string
// leaves the text alone.
TEST(ReplaceAll, ReplacesEveryOccurrenceAndRewritesTheCallersText) {
    struct Case {
        QString text, find, replacement, expected;
    };
    const Case cases[] = {
        {"ASP|HTM|", "|", ";*.", "ASP;*.HTM;*."},
        {"aaaa", "aa", "a", "aa"},
        {"aaa", "aa", "b", "ba"},
        {"a", "a", "aa", "aa"},
        {"banana", "a", "aa", "baanaanaa"},
        {"ab", "b", "bb", "abb"},
        {"abcabc", "abc", "", ""},
        {"Aa", "a", "b", "Ab"},
        {"<b>x</b>", "<b>", "<B>", "<B>x</b>"},
        {"line\r\nline", "\r\n", "\\par ", "line\\par line"},
        {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"},
        {"", "a", "b", ""},
        {"abc", "abcd", "y", "abc"},
    };
    for (const Case &c : cases) {
        QString text = c.text;
        EXPECT_EQ(ReplaceAll(text, c.find, c.replacement), c.expected) << c.text.toStdString();
        EXPECT_EQ(text, c.expected) << c.text.toStdString();
    }
}

// The arguments may alias the string being edited. With text "ab", replacing "a" by the text
// itself must use the old value, giving "ab" + "b".
TEST(ReplaceAll, FindOrReplacementMayBeTheTextItself) {
    QString text = "abc";
    EXPECT_EQ(ReplaceAll(text, text, "x"), "x");
    EXPECT_EQ(text, "x");
    text = "ab";
    EXPECT_EQ(ReplaceAll(text, "a", text), "abb");
    EXPECT_EQ(text, "abb");
}

// The hits lie at 40000, past the signed 16-bit limit, and at 110003, past the unsigned one.
TEST(ReplaceAll, HandlesOccurrencesFarBeyondSixteenBitPositions) {
    const QString head(40000, u'x');
    const QString middle(70000, u'y');
    QString text = head + "<b>" + middle + "<b>|<b>";
    ReplaceAll(text, "<b>", "<B><b>");
    EXPECT_EQ(text, head + "<B><b>" + middle + "<B><b>|<B><b>");

    QString many;
    for (int i = 0; i < 200000; ++i)
        many += "a|";
    // The next checks depend on this in-place edit: 400000 characters shrink to 200000, then
    // double again.
    EXPECT_EQ(ReplaceAll(many, "|", "").size(), 200000);
    EXPECT_EQ(many, QString(200000, u'a'));
    EXPECT_EQ(ReplaceAll(many, "a", "aa"), QString(400000, u'a'));
}

// Path separators get no special treatment, so a dot in a directory name counts when the file name
// has none: "my.dir/page" gives "dir/page".
TEST(GetExtension, LowerCaseTextAfterTheLastDot) {
    struct Case {
        QString fileName, expected;
    };
    const Case cases[] = {
        {"PAGE.HTM", "htm"},
        {"archive.tar.GZ", "gz"},
        {"my.dir/page", "dir/page"},
        {"C:\\my.dir\\page", "dir\\page"},
        {"/home/ann/site/Index.Html", "html"},
        {"page", ""},
        {"", ""},
        {"trailing.", ""},
        {".profile", "profile"},
        {QString(40000, u'n') + ".Htm", "htm"},
        {"a." + QString(40000, u'E'), QString(40000, u'e')},
    };
    // Only 40 characters of the name go into a failure message, as some names are 40000 long.
    for (const Case &c : cases)
        EXPECT_EQ(GetExtension(c.fileName), c.expected) << c.fileName.left(40).toStdString();
}

// A "<" with no later ">" stays. In "1 < 2 <b>x</b>" the first cut runs from the lone "<" to the
// end of "<b>", leaving "1 x". In "<<a>>" the cut ends at the first ">", so the second one
// remains.
TEST(RemoveTags, DropsEverythingFromALessThanToTheNextGreaterThan) {
    struct Case {
        QString text, expected;
    };
    const Case cases[] = {
        {"a <b>bold</b> c", "a bold c"},
        {"<p><br>", ""},
        {"x < y", "x < y"},
        {"1 < 2 <b>x</b>", "1 x"},
        {"a>b<c", "a>b<c"},
        {"<<a>>", ">"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RemoveTags(c.text), c.expected) << c.text.toStdString();
}

} // namespace
} // namespace tarvane
