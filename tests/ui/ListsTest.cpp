// Quick lists from the selection's lines, and the definition list's warning.

#include "AuthoringFixture.h"

#include "authoring/Lists.h"

namespace tarvane::test {
namespace {

using QuickLists = AuthoringTest;

// Runs the two list commands over table rows and compares the whole text box afterwards. A row
// sets the tag case and makes its text the selection, and the command then replaces that
// selection, so the box holds nothing but the result. The definition list also reports through the
// fixture's recorded messages, which are checked beside the text. A last case repeats a plain list
// in the colored view.
TEST_F(QuickLists, InsertListTurnsEachLineIntoAnItem) {
    struct Case {
        QString selection, container, item;
        bool upper;
        QString expected;
    };
    // Blanks at the two ends of the selection go, those around an inner line end stay: "  a b \r\n
    // c  " gives "a b " and " c". Tabs are kept. A final line end opens one more, empty item.
    const Case cases[] = {
        {"red\r\ngreen\r\nblue", "ul", "li", false,
         "<ul>\r\n<li>red\r\n<li>green\r\n<li>blue\r\n</ul>"},
        {"", "ul", "li", false, "<ul>\r\n<li>\r\n</ul>"},
        {"", "", "li", false, "<li>"},
        {"one", "ol", "li", true, "<OL>\r\n<LI>one\r\n</OL>"},
        {"a\r\nb\r\n", "", "li", false, "<li>a\r\n<li>b\r\n<li>"},
        {"  a b \r\n c  ", "select", "option", false,
         "<select>\r\n<option>a b \r\n<option> c\r\n</select>"},
        {"\ta\t", "", "Option", true, "<OPTION>\ta\t"},
    };
    for (const Case &c : cases) {
        SetUppercase(c.upper);
        SelectAll(c.selection);
        InsertList(c.container, c.item);
        EXPECT_EQ(box->Text(), c.expected) << c.selection.toStdString();
        // The caret must end up behind the inserted text with the list no longer in front of it.
        EXPECT_EQ(box->SelStart(), box->TextLength());
    }
}

TEST_F(QuickLists, DefinitionListPairsTermsAndDefinitionsAndWarnsWhenTheyDoNotMatch) {
    struct Case {
        QString selection;
        bool upper;
        QString expected;
        bool warns;
    };
    // Lines alternate between term and definition, so an odd count warns: a, b, c make two terms
    // and one definition. The list is inserted all the same.
    const Case cases[] = {
        {"HTML\r\nA markup language", false, "<dl>\r\n<dt>HTML\r\n<dd>A markup language\r\n</dl>",
         false},
        {"a\r\nb\r\nc", false, "<dl>\r\n<dt>a\r\n<dd>b\r\n<dt>c\r\n</dl>", true},
        {"a\r\nb\r\nc\r\nd", true, "<DL>\r\n<DT>a\r\n<DD>b\r\n<DT>c\r\n<DD>d\r\n</DL>", false},
        {"term", false, "<dl>\r\n<dt>term\r\n</dl>", true},
        {"", true, "<DL>\r\n<DT>\r\n</DL>", true},
    };
    for (const Case &c : cases) {
        // Messages add up over the rows; without this the count below would include earlier
        // warnings.
        messages.Clear();
        SetUppercase(c.upper);
        SelectAll(c.selection);
        InsertDefinitionList();
        EXPECT_EQ(box->Text(), c.expected) << c.selection.toStdString();
        ASSERT_EQ(messages.calls.size(), c.warns ? 1 : 0) << c.selection.toStdString();
        if (c.warns) {
            EXPECT_EQ(messages.calls[0].title, "Definition List Error.");
            EXPECT_EQ(messages.calls[0].text,
                      "The number of terms does not match\r\nthe number of definitions.");
            EXPECT_EQ(messages.calls[0].icon, MsgIcon::Question);
        }
    }
}

TEST_F(QuickLists, ColoredListIsInsertedWholeWithItsTagsColored) {
    SetColoredView(true);
    SelectAll("a\r\nb");
    InsertList("ul", "li");
    EXPECT_EQ(box->Text(), "<ul>\r\n<li>a\r\n<li>b\r\n</ul>");
    // One sign per character, T inside a tag; a line end counts as one position, so "a" and its
    // line end give "..".
    EXPECT_EQ(ColorShape(), "TTTT.TTTT..TTTT..TTTTT");
}

} // namespace
} // namespace tarvane::test
