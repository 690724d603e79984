// Finding and replacing in a document's text.
#include "core/TextSearch.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

// A hit may begin exactly at the start index, and -1 means none was found. An empty find string
// also gives -1, unlike a match at every position.
TEST(FindText, FindsFromTheStartWithCaseAndWholeWordRules) {
    struct Case {
        QString text, find;
        qsizetype start;
        bool matchCase, wholeWord;
        qsizetype expected;
    };
    // With whole words on, "cat catalog cat" searched from 1 skips the hit at 4 because "a"
    // follows it, and returns 12. The underscore counts as a word character, so "cat_x cat" gives
    // 6, while a line break ends a word.
    const Case cases[] = {
        {"banana", "a", 0, false, false, 1},     {"banana", "a", 2, false, false, 3},
        {"banana", "a", 4, false, false, 5},     {"banana", "a", 6, false, false, -1},
        {"banana", "a", 7, false, false, -1}, // past the end: no search
        {"banana", "A", 0, false, false, 1},     {"banana", "A", 0, true, false, -1},
        {"Banana", "B", 0, true, false, 0},      {"cat catalog cat", "cat", 1, false, true, 12},
        {"cat_x cat", "cat", 0, false, true, 6}, {"x\ncat\n", "cat", 0, false, true, 2},
        {"concat", "cat", 0, false, true, -1},   {"abc", "", 0, false, false, -1},
        {"", "a", 0, false, false, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FindText(c.text, c.find, c.start, {c.matchCase, c.wholeWord}), c.expected)
            << c.text.toStdString() << " / " << c.find.toStdString() << " from " << c.start;
}

// The positions refer to the original text, not to the text after replacing: "banana" with "a" to
// "aa" gives 1, 3, 5, although the inserted letters shift the later hits. Hits do not overlap, so
// "aaaa" holds "aa" at 0 and 2.
TEST(ReplacementHits, NeverSearchesTheInsertedText) {
    struct Case {
        QString text, find, change;
        bool matchCase, wholeWord;
        std::vector<qsizetype> expected;
    };
    // The whole-word rows turn on the character before the second hit of "-x-x". Changing "-x" to
    // "-" puts a "-" there and the hit at 2 counts; changing it to "y" puts a letter there and
    // only 0 remains. With an empty change text, " -x-x" still has the space before its second
    // hit, so both 1 and 3 count.
    const Case cases[] = {
        {"banana", "a", "aa", false, false, {1, 3, 5}},
        {"aaaa", "aa", "a", false, false, {0, 2}},
        {"aAa", "a", "b", true, false, {0, 2}},
        {"aAa", "a", "b", false, false, {0, 1, 2}},
        {"a a", "a", "b", false, true, {0, 2}},
        // A hit right after a replacement sees the end of the change text before it.
        {"aa", "a", "b", false, true, {}},
        {"a-a", "a", "x", false, true, {0, 2}},
        {"-x-x", "-x", "-", false, true, {0, 2}},
        {"-x-x", "-x", "y", false, true, {0}},
        // With an empty change text the character before the removed hit counts.
        {"b-x-x", "-x", "", false, true, {}},
        {" -x-x", "-x", "", false, true, {1, 3}},
        {"none", "z", "y", false, false, {}},
        {"text", "", "y", false, false, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReplacementHits(c.text, c.find, c.change, {c.matchCase, c.wholeWord}), c.expected)
            << c.text.toStdString() << " / " << c.find.toStdString();
}

} // namespace
} // namespace tarvane
