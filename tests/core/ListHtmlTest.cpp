/*
 * Pins the exact HTML of lists, line breaks included. ListHtml and DefinitionListHtml turn typed
 * lines into items, while BuildListHtml writes a whole list from ListOptions. The type in those
 * options is an index whose meaning depends on the kind; ListTypeNames gives the names to choose
 * from and ListTypeLetter the value for the same index. Items get a start tag and no end tag in
 * all of them.
 */
#include "core/ListHtml.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

TEST(ListHtml, EachLineBecomesAnItemInsideItsContainer) {
    struct Case {
        QString lines, container, item, expected;
    };
    // The container is set off by "\r\n", while the breaks between items stay the "\n" of the
    // input. Blanks go from the ends of the whole text, not of each line: "  a b \n c  " keeps the
    // blank after b and the one before c, and tabs stay. Empty input still makes one item, and an
    // empty container name leaves the items bare.
    const Case cases[] = {
        {"red\ngreen\nblue", "ul", "li", "<ul>\r\n<li>red\n<li>green\n<li>blue\r\n</ul>"},
        {"", "ul", "li", "<ul>\r\n<li>\r\n</ul>"},
        {"", "", "li", "<li>"},
        {"  a b \n c  ", "SELECT", "OPTION", "<SELECT>\r\n<OPTION>a b \n<OPTION> c\r\n</SELECT>"},
        {"\ta\t", "", "option", "<option>\ta\t"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ListHtml(c.lines, c.container, c.item), c.expected) << c.lines.toStdString();
}

TEST(DefinitionListHtml, AlternatesTermsAndDefinitionsInTheGivenCase) {
    struct Case {
        QString lines;
        TagCase tagCase;
        QString expected;
        // True when every term has its definition, so for an even number of lines: "a\nb\nc" ends
        // on a term and gives false. Empty input counts as one empty term and gives false too.
        bool matched;
    };
    const Case cases[] = {
        {"HTML\nA markup language", TagCase::Lower,
         "<dl>\r\n<dt>HTML\n<dd>A markup language\r\n</dl>", true},
        {"a\nb\nc", TagCase::Lower, "<dl>\r\n<dt>a\n<dd>b\n<dt>c\r\n</dl>", false},
        {"a\nb\nc\nd", TagCase::Upper, "<DL>\r\n<DT>a\n<DD>b\n<DT>c\n<DD>d\r\n</DL>", true},
        {"", TagCase::Upper, "<DL>\r\n<DT>\r\n</DL>", false},
    };
    for (const Case &c : cases) {
        const DefinitionList list = DefinitionListHtml(c.lines, c.tagCase);
        EXPECT_EQ(list.html, c.expected) << c.lines.toStdString();
        EXPECT_EQ(list.matched, c.matched) << c.lines.toStdString();
    }
}

// Puts the four fields in one call; type 0 is the default type, which writes no TYPE.
ListOptions List(ListKind kind, int type, const QString &heading, const QStringList &items) {
    ListOptions options;
    options.kind = kind;
    options.type = type;
    options.heading = heading;
    options.items = items;
    return options;
}

TEST(BuildListHtml, KindsAndTypesInBothCases) {
    struct Case {
        ListKind kind;
        int type;
        const char *lowerOpen; // with what follows it up to the first item
        const char *upperOpen;
        const char *lowerClose;
        const char *upperClose;
    };
    // A bullet type follows the tag case, "disc" or "DISC". An ordered type keeps its case in
    // both, because "A" and "a" number the items differently. A plain list is a <ul> with an extra
    // attribute, so it closes like a bulleted one.
    const Case cases[] = {
        {ListKind::Bulleted, 0, "<ul>\r\n", "<UL>\r\n", "</ul>", "</UL>"},
        {ListKind::Bulleted, 1, "<ul type=\"disc\">\r\n", "<UL TYPE=\"DISC\">\r\n", "</ul>",
         "</UL>"},
        {ListKind::Bulleted, 2, "<ul type=\"circle\">\r\n", "<UL TYPE=\"CIRCLE\">\r\n", "</ul>",
         "</UL>"},
        {ListKind::Bulleted, 3, "<ul type=\"square\">\r\n", "<UL TYPE=\"SQUARE\">\r\n", "</ul>",
         "</UL>"},
        {ListKind::Ordered, 0, "<ol>\r\n", "<OL>\r\n", "</ol>", "</OL>"},
        {ListKind::Ordered, 1, "<ol type=\"A\">\r\n", "<OL TYPE=\"A\">\r\n", "</ol>", "</OL>"},
        {ListKind::Ordered, 2, "<ol type=\"a\">\r\n", "<OL TYPE=\"a\">\r\n", "</ol>", "</OL>"},
        // Lower case "I" keeps its capital and has no line break after the tag.
        {ListKind::Ordered, 3, "<ol type=\"I\">", "<OL TYPE=\"I\">\r\n", "</ol>", "</OL>"},
        {ListKind::Ordered, 4, "<ol type=\"i\">\r\n", "<OL TYPE=\"i\">\r\n", "</ol>", "</OL>"},
        {ListKind::Ordered, 5, "<ol type=\"1\">\r\n", "<OL TYPE=\"1\">\r\n", "</ol>", "</OL>"},
        {ListKind::Plain, 0, "<ul plain>\r\n", "<UL PLAIN>\r\n", "</ul>", "</UL>"},
        {ListKind::Definition, 0, "<dl>", "<DL>", "</dl>", "</DL>"},
    };
    for (const Case &c : cases) {
        // A definition item is the typed term followed by an empty <dd> on the same line; the
        // other kinds write one <li> for each item.
        const bool definition = c.kind == ListKind::Definition;
        const ListOptions withItems = List(c.kind, c.type, "", {"Open", "Close"});
        const QString lowerItems =
            definition ? "<dt>Open<dd>\r\n<dt>Close<dd>\r\n" : "<li>Open\r\n<li>Close\r\n";
        const QString upperItems =
            definition ? "<DT>Open<DD>\r\n<DT>Close<DD>\r\n" : "<LI>Open\r\n<LI>Close\r\n";
        const QString what = QString("kind %1 type %2").arg(int(c.kind)).arg(c.type);
        EXPECT_EQ(BuildListHtml(withItems, TagCase::Lower),
                  QString(c.lowerOpen) + lowerItems + c.lowerClose + "\r\n")
            << what.toStdString();
        EXPECT_EQ(BuildListHtml(withItems, TagCase::Upper),
                  QString(c.upperOpen) + upperItems + c.upperClose + "\r\n")
            << what.toStdString();
        // Without items the heading line comes straight after the start tag, just where the first
        // item would, so the same opening strings serve both checks.
        const ListOptions headed = List(c.kind, c.type, "Steps", {});
        EXPECT_EQ(BuildListHtml(headed, TagCase::Lower),
                  QString(c.lowerOpen) + "<lh>Steps</lh>\r\n" + c.lowerClose + "\r\n")
            << what.toStdString();
        EXPECT_EQ(BuildListHtml(headed, TagCase::Upper),
                  QString(c.upperOpen) + "<LH>Steps</LH>\r\n" + c.upperClose + "\r\n")
            << what.toStdString();
    }
}

TEST(BuildListHtml, TheWorkedExamples) {
    // Ordered type 3 is the one whose break after the start tag depends on the case, so both cases
    // are spelled out here in full.
    const ListOptions steps = List(ListKind::Ordered, 3, "Steps", {"Open", "Close"});
    EXPECT_EQ(BuildListHtml(steps, TagCase::Upper),
              "<OL TYPE=\"I\">\r\n<LH>Steps</LH>\r\n<LI>Open\r\n<LI>Close\r\n</OL>\r\n");
    EXPECT_EQ(BuildListHtml(steps, TagCase::Lower),
              "<ol type=\"I\"><lh>Steps</lh>\r\n<li>Open\r\n<li>Close\r\n</ol>\r\n");
    EXPECT_EQ(BuildListHtml(List(ListKind::Definition, 0, "", {"a", "b"}), TagCase::Upper),
              "<DL><DT>a<DD>\r\n<DT>b<DD>\r\n</DL>\r\n");
    // A definition list has no break after its start tag, so an empty one closes on the same line,
    // while an empty bulleted list keeps its break.
    EXPECT_EQ(BuildListHtml(List(ListKind::Definition, 0, "", {}), TagCase::Upper),
              "<DL></DL>\r\n");
    EXPECT_EQ(BuildListHtml(List(ListKind::Bulleted, 0, "", {}), TagCase::Lower),
              "<ul>\r\n</ul>\r\n");
    // Items and headings are written as typed, an empty item too.
    EXPECT_EQ(
        BuildListHtml(List(ListKind::Bulleted, 0, "My <b>List</b>", {"A&B", ""}), TagCase::Upper),
        "<UL>\r\n<LH>My <b>List</b></LH>\r\n<LI>A&B\r\n<LI>\r\n</UL>\r\n");
}

TEST(ListTypes, NamesAndLetters) {
    EXPECT_EQ(ListTypeNames(ListKind::Bulleted),
              QStringList({"Default", "Disc", "Circle", "Square"}));
    // The order has to match that of the letters below: index 3 is "I,II,III..." here and "I"
    // there.
    EXPECT_EQ(
        ListTypeNames(ListKind::Ordered),
        QStringList({"Default", "A,B,C...", "a,b,c...", "I,II,III...", "i,ii,iii...", "1,2,3..."}));
    EXPECT_TRUE(ListTypeNames(ListKind::Definition).isEmpty());
    EXPECT_TRUE(ListTypeNames(ListKind::Plain).isEmpty());
    // The first entry stands for "Default" and is empty.
    const QStringList ordered = {"", "A", "a", "I", "i", "1"};
    for (int type = 0; type < ordered.size(); ++type)
        EXPECT_EQ(ListTypeLetter(ListKind::Ordered, type), ordered[type]) << type;
    // The function takes no tag case and answers in capitals, although a lower case list writes
    // "disc".
    const QStringList bullets = {"", "DISC", "CIRCLE", "SQUARE"};
    for (int type = 0; type < bullets.size(); ++type)
        EXPECT_EQ(ListTypeLetter(ListKind::Bulleted, type), bullets[type]) << type;
    // A type off the list, or a kind without types, writes no TYPE.
    EXPECT_EQ(ListTypeLetter(ListKind::Ordered, 6), "");
    // Both ends are tried: 6 is one past the last ordered type, and -1 lies before the first
    // bullet type.
    EXPECT_EQ(ListTypeLetter(ListKind::Bulleted, -1), "");
    EXPECT_EQ(ListTypeLetter(ListKind::Plain, 1), "");
    // The type is ignored for a kind that has none, so 2 changes nothing here.
    EXPECT_EQ(BuildListHtml(List(ListKind::Definition, 2, "", {}), TagCase::Lower),
              "<dl></dl>\r\n");
}

} // namespace
} // namespace tarvane
