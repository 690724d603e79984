// The extension lists of the preferences: splitting the stored text, joining the shown
// list, and adding what the user types.

#include "core/ExtensionListRules.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

TEST(ExtensionList, EachEntryEndsAtItsBar) {
    struct Case {
        QString stored;
        QStringList entries;
    };
    // A bar closes an entry rather than separating two, so "HTM" without one gives nothing and "|"
    // gives one empty entry. Case, dots and blanks pass through untouched.
    const Case cases[] = {
        {"ASP|HTM|HTML|SHTML|SHTM|TXT|TEXT|", {"ASP", "HTM", "HTML", "SHTML", "SHTM", "TXT", "TEXT"}},
        {"HTM|HTML|X", {"HTM", "HTML"}}, // the text after the last "|" is ignored
        {"HTM", {}},
        {"", {}},
        {"|", {""}},
        {"A||B|", {"A", "", "B"}},
        {"htm|.Htm| a b |", {"htm", ".Htm", " a b "}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitExtensionList(c.stored), c.entries) << c.stored.toStdString();
}

TEST(ExtensionList, JoiningPutsABarAfterEveryEntry) {
    EXPECT_EQ(JoinExtensionList({"HTM", "HTML"}), "HTM|HTML|");
    EXPECT_EQ(JoinExtensionList({}), "");
    EXPECT_EQ(JoinExtensionList({""}), "|");
    // The round trip is exact because this text ends in a bar; "HTM" would split into no entries
    // and come back as "".
    const QString stored = "WAV|WAVE|MIDI|MID|";
    EXPECT_EQ(JoinExtensionList(SplitExtensionList(stored)), stored);
}

TEST(ExtensionList, SortedAlphabeticallyWhateverTheStoredOrder) {
    EXPECT_EQ(SortedExtensions({"TXT", "ASP", "HTML", "HTM", "SHTM"}),
              (QStringList{"ASP", "HTM", "HTML", "SHTM", "TXT"}));
    // The order goes by character code, so case counts: "." comes before "A", and capitals come
    // before small letters.
    EXPECT_EQ(SortedExtensions({"b", "A", ".C", "a"}), (QStringList{".C", "A", "a", "b"}));
}

TEST(ExtensionList, AddingTakesTheTypedTextUpperCasedUnlessItIsListed) {
    struct Case {
        const char *name;
        QStringList before;
        QString typed;
        bool added;
        QStringList after;
    };
    const QStringList docs = {"ASP", "HTM", "HTML"};
    // The typed text is upper-cased first and then compared exactly with the entries. So "htm"
    // becomes "HTM" and is refused, while ".htm" becomes ".HTM", which is new and sorts to the
    // front.
    const Case cases[] = {
        {"Upper-cased", docs, "shtml", true, {"ASP", "HTM", "HTML", "SHTML"}},
        {"ListedInAnotherCase", docs, "htm", false, docs},
        {"ListedExactly", docs, "HTM", false, docs},
        {"ADotIsKept", docs, ".htm", true, {".HTM", "ASP", "HTM", "HTML"}},
        {"BlanksAreKept", docs, " htm", true, {" HTM", "ASP", "HTM", "HTML"}},
        {"ABarIsKept", docs, "a|b", true, {"ASP", "A|B", "HTM", "HTML"}},
        {"Empty", docs, "", false, docs},
        {"IntoAnEmptyList", {}, "jpeg", true, {"JPEG"}},
        // A stored entry in lower case is not what an upper-cased answer equals.
        {"StoredLowerCase", {"htm"}, "htm", true, {"HTM", "htm"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // AddExtensionToList changes the list in place, so each case works on its own copy.
        QStringList list = c.before;
        EXPECT_EQ(AddExtensionToList(list, c.typed), c.added);
        // This is checked after a refusal too: a call that returns false must leave the list as it
        // was.
        EXPECT_EQ(list, c.after);
    }
}

TEST(ExtensionList, RemovingTakesTheEntryAtItsIndexOnly) {
    QStringList list = {"ASP", "HTM"};
    EXPECT_FALSE(RemoveExtensionFromList(list, -1));
    // The list has two entries, so 2 is the first index past the end.
    EXPECT_FALSE(RemoveExtensionFromList(list, 2));
    EXPECT_TRUE(RemoveExtensionFromList(list, 0));
    EXPECT_EQ(list, QStringList{"HTM"});
    // Removing "ASP" moved "HTM" down to index 0, so the same index now takes the other entry.
    EXPECT_TRUE(RemoveExtensionFromList(list, 0));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(JoinExtensionList(list), "");
}

} // namespace
} // namespace tarvane
