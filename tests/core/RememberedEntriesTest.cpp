/*
 * Checks the lists of recently used texts, which a settings section keeps under the keys Item1 to
 * Item10 with the newest first. The tests work on a settings file in a temporary folder: they fill
 * a section by hand or through additions, then compare either the ten stored keys or the list that
 * loading makes of them. The two views differ, since loading leaves out empty values that the
 * stored keys keep as placeholders.
 */
#include "core/RememberedEntries.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvane {
namespace {

class RememberedEntriesTest : public ::testing::Test {
protected:
    // Must stay declared before the store: members are initialised in this order, and the store's
    // path is taken from the folder. Destruction runs the other way, so the store goes first.
    QTemporaryDir dir;
    SettingsStore store{dir.filePath(QStringLiteral("settings.ini"))};

    // A failed change is reported, but the assertion leaves just this helper and the calling test
    // goes on.
    void Add(const QString &section, const QString &text) {
        ASSERT_TRUE(
            store.Change([&](SettingsEdit &edit) { AddRememberedEntry(edit, section, text); }));
    }
    // Item1 to Item10 as stored; "<missing>" for a key that is not there.
    QStringList Items(const QString &section) {
        QStringList items;
        for (int n = 1; n <= 10; ++n)
            items << store.FindSetting(section, "Item" + QString::number(n)).value_or("<missing>");
        return items;
    }
    // Writes the keys directly, past the rules of addition, and only as many as there are values:
    // three values set Item1 to Item3 and leave the others as they were.
    void Fill(const QString &section, const QStringList &values) {
        for (int n = 0; n < values.size(); ++n)
            store.WriteSetting(section, "Item" + QString::number(n + 1), values[n]);
    }
};

TEST_F(RememberedEntriesTest, FirstAdditionWritesAllTenKeys) {
    Add("Server", "alpha");
    // The nine unused places are written as empty values, so later searches find all ten keys
    // present.
    EXPECT_EQ(Items("Server"), QStringList({"alpha", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(LoadRememberedEntries(store, "Server"), QStringList({"alpha"}));
    Add("Server", "beta");
    EXPECT_EQ(LoadRememberedEntries(store, "server"), QStringList({"beta", "alpha"}));
}

TEST_F(RememberedEntriesTest, AdditionRules) {
    const QStringList ten = {"i1", "i2", "i3", "i4", "i5", "i6", "i7", "i8", "i9", "i10"};
    struct Case {
        const char *name;
        QString text;
        QStringList expected;
    };
    // A text found in the list moves to the front and just the entries before it slide down: with
    // "i4", Item1 to Item3 become Item2 to Item4 and Item5 onwards stay. A text not found pushes
    // all down and Item10 falls out.
    const Case cases[] = {
        {"known Item4 moves to the front",
         "i4",
         {"i4", "i1", "i2", "i3", "i5", "i6", "i7", "i8", "i9", "i10"}},
        {"Item1 again changes nothing", "i1", ten},
        {"Item9 moves to the front",
         "i9",
         {"i9", "i1", "i2", "i3", "i4", "i5", "i6", "i7", "i8", "i10"}},
        {"an eleventh text drops the oldest",
         "new",
         {"new", "i1", "i2", "i3", "i4", "i5", "i6", "i7", "i8", "i9"}},
        {"equal only to Item10: to the front once",
         "i10",
         {"i10", "i1", "i2", "i3", "i4", "i5", "i6", "i7", "i8", "i9"}},
        {"exact comparison", "I4", {"I4", "i1", "i2", "i3", "i4", "i5", "i6", "i7", "i8", "i9"}},
    };
    for (const Case &c : cases) {
        // Clears what the case before left, so each case starts from the same ten entries.
        store.DeleteSection("Target");
        Fill("Target", ten);
        Add("Target", c.text);
        EXPECT_EQ(Items("Target"), c.expected) << c.name;
    }
}

TEST_F(RememberedEntriesTest, SearchEndsAtTheFirstMissingKeyFromItem9) {
    // A short list written by hand: Item9 is missing, so "b" is not found and is added again.
    Fill("File", {"a", "b", "c"});
    Add("File", "b");
    // All entries slid down by one place: "a" to Item2, the old "b" to Item3 and "c" to Item4. The
    // keys that were missing are now written as empty.
    EXPECT_EQ(Items("File"), QStringList({"b", "a", "b", "c", "", "", "", "", "", ""}));
}

TEST_F(RememberedEntriesTest, LoadingRules) {
    struct Case {
        const char *name;
        SettingList section;
        QStringList expected;
    };
    // An empty or missing Item1 gives an empty list, but a later empty value or "None" is just
    // skipped. With the two keys Item1 and Item3, the count of keys ends the look-up at Item2, so
    // "c" is not loaded.
    const Case cases[] = {
        {"empty section", {}, {}},
        {"Item1 empty hides the rest", {{"Item1", ""}, {"Item2", "x"}}, {}},
        {"Item1 missing hides the rest", {{"Item2", "x"}, {"Item3", "y"}}, {}},
        {"None and empty left out",
         {{"Item1", "a"}, {"Item2", "None"}, {"Item3", ""}, {"Item4", "d"}},
         {"a", "d"}},
        {"keys counted, not numbered", {{"Item1", "a"}, {"Item3", "c"}}, {"a"}},
        {"names without case", {{"ITEM1", "a"}, {"item2", "b"}}, {"a", "b"}},
        {"at most ten",
         {{"Item1", "1"},
          {"Item2", "2"},
          {"Item3", "3"},
          {"Item4", "4"},
          {"Item5", "5"},
          {"Item6", "6"},
          {"Item7", "7"},
          {"Item8", "8"},
          {"Item9", "9"},
          {"Item10", "10"},
          {"Item11", "11"}},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RememberedEntries(c.section), c.expected) << c.name;
}

TEST_F(RememberedEntriesTest, SectionNamesShareOneListWithoutRegardToCase) {
    // The two names differ in the case of one letter, yet the second addition must find the first
    // one's list and put its text in front.
    Add("Local HyperLinks", "top");
    Add("Local Hyperlinks", "bottom");
    EXPECT_EQ(LoadRememberedEntries(store, "LOCAL HYPERLINKS"), QStringList({"bottom", "top"}));
}

} // namespace
} // namespace tarvane
