#include "core/FileFilter.h"

#include <gtest/gtest.h>

namespace tarvane {

void PrintTo(const FilterEntry &entry, std::ostream *out) {
    *out << entry.description.toStdString() << " [" << entry.patterns.join(',').toStdString()
         << "]";
}

namespace {

TEST(ParseFilter, GivesPairsOfDescriptionAndPatterns) {
    struct Case {
        QString filter;
        QList<FilterEntry> expected;
    };
    const FilterEntry html{"HTML Files", {"*.htm", "*.html"}};
    const FilterEntry all{"All Files", {"*.*"}};
    const Case cases[] = {
        {"HTML Files|*.htm;*.html|All Files|*.*", {html, all}},
        {"HTML Files|*.htm;*.html|All Files|*.*|", {html, all}},
        {"HTML Files|*.htm;*.html|All Files", {html}},
        {"HTML Files| *.htm ; ;*.html; |All Files|*.*", {html, all}},
        {"Project Files (*.tpj)|*.tpj", {{"Project Files (*.tpj)", {"*.tpj"}}}},
        {"Nothing|", {{"Nothing", {}}}},
        {"", {}},
        {"|", {{"", {}}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseFilter(c.filter), c.expected) << c.filter.toStdString();
}

TEST(QtFilters, WritesEachPairInQtsForm) {
    struct Case {
        QString filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"HTML Files|*.htm;*.html|All Files|*.*", {"HTML Files (*.htm *.html)", "All Files (*.*)"}},
        {"HTML Files (*.htm;*.html)|*.htm;*.html", {"HTML Files (*.htm *.html)"}},
        {"Text (plain)|*.txt", {"Text (plain) (*.txt)"}},
        {"Anything|", {"Anything (*)"}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QtFilters(c.filter), c.expected) << c.filter.toStdString();
}

TEST(MatchesFilter, MatchesWildcardsWithoutRegardToCase) {
    struct Case {
        QString fileName;
        QStringList patterns;
        bool expected;
    };
    const Case cases[] = {
        {"index.htm", {"*.HTM"}, true},
        {"INDEX.HTM", {"*.htm"}, true},
        {"index.html", {"*.htm"}, false},
        {"index.html", {"*.htm", "*.html"}, true},
        {"README", {"*.*"}, true},
        {"README", {"*"}, true},
        {"photo.jpeg", {"*.jp?g"}, true},
        {"photo.jpg", {"*.jp?g"}, false},
        {"/home/ann/Site/Page.HtM", {"*.htm"}, true},
        {"/home/ann/old.htm/readme", {"*.htm"}, false},
        {"page.htm.bak", {"*.htm"}, false},
        {"site.tpj", {"*.TPJ", "*.txt"}, true},
        {"page.htm", {}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MatchesFilter(c.fileName, c.patterns), c.expected)
            << c.fileName.toStdString() << " " << c.patterns.join(';').toStdString();
}

} // namespace
} // namespace tarvane
