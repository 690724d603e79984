/*
 * These tests cover filter texts made of descriptions and patterns in turn, divided by bars.
 * ParseFilter splits such a text into entries, and QtFilters writes the same text as the name
 * filters Qt's file dialogs take.
 */
#include "core/FileFilter.h"

#include <gtest/gtest.h>

namespace tarvane {

// It stands outside the unnamed namespace, beside the type it prints, where gtest finds it by
// argument-dependent lookup.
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
    // A description counts only once a bar follows it: "All Files" at the end is dropped,
    // "Nothing|" stays without patterns. Blanks around patterns and empty patterns vanish.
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
    // Brackets that repeat the patterns are replaced, others such as "(plain)" stay.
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

} // namespace
} // namespace tarvane
