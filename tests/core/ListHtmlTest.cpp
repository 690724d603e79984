#include "core/ListHtml.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

TEST(ListHtml, EachLineBecomesAnItemInsideItsContainer) {
    struct Case {
        QString lines, container, item, expected;
    };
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

} // namespace
} // namespace tarvane
