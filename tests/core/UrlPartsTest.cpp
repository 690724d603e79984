/*
 * Checks how a URL is put together from its parts and how the entry fields follow the chosen
 * resource. Both depend on the resource prefix, which is compared without regard to case: the mail
 * and news kinds take a single name, the others take the full set of parts. The last test pins the
 * list of resources and its order.
 */
#include "core/UrlParts.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

// The parts are joined as given, without validation or tidying: the port "abc" is kept, and
// "/docs/" gains a further slash on both sides.
TEST(ComposeUrl, StandardAndSpecialResources) {
    struct Case {
        UrlParts parts;
        QString expected;
    };
    const Case cases[] = {
        {{"http://", "server", "8080", "docs", "index.html", "top"},
         "http://server:8080/docs/index.html#top"},
        {{"mailto:", "someone", "8080", "docs", "index.html", "top"}, "mailto:someone"},
        {{"MailTo:", "someone", "", "", "", ""}, "MailTo:someone"},
        {{"News:", "comp.lang", "1", "d", "f", "t"}, "News:comp.lang"},
        {{"newsrc:", "", "1", "", "", ""}, "newsrc:"},
        {{"http://", "server", "", "", "", ""}, "http://server/"},
        {{"http://", "", "8080", "", "", ""}, "http://:8080"},
        {{"http://", "server", "", "/docs/", "", ""}, "http://server//docs//"},
        {{"http://", "", "", "", "", ""}, "http://"},
        {{"ftp://", "", "", "pub", "a.zip", ""}, "ftp://pub/a.zip"},
        {{"http://", "", "", "", "", "top"}, "http://#top"},
        {{"gopher:/", "host", "abc", "", "", ""}, "gopher:/host:abc/"},
        {{"", "host", "", "", "page", ""}, "host/page"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ComposeUrl(c.parts), c.expected) << c.expected.toStdString();
}

// The whole prefix must match, colon included: "mailto" without it and " news:" with a leading
// space both get the standard layout.
TEST(AdjustUrlFields, LabelAndDetailsFollowTheResource) {
    struct Case {
        QString resource;
        UrlFieldLayout expected;
    };
    const Case cases[] = {
        {"http://", {"Server:", true}},   {"news:", {"Group:", false}},
        {"News:", {"Group:", false}},     {"NEWSRC:", {"Group:", false}},
        {"mailto:", {"Address:", false}}, {"mailto", {"Server:", true}},
        {"", {"Server:", true}},          {" news:", {"Server:", true}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AdjustUrlFields(c.resource), c.expected) << c.resource.toStdString();
}

TEST(UrlResources, TheEightInSortedOrder) {
    const QStringList resources = UrlResources();
    EXPECT_EQ(resources, QStringList({"file://", "ftp://", "gopher://", "http://",
                                      "mailto:", "news:", "newsrc:", "telnet://"}));
    // Sorting a copy and comparing it keeps the order rule checked even if the expected list above
    // is edited.
    QStringList sorted = resources;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(sorted, resources);
}

} // namespace
} // namespace tarvane
