/*
 * Compares the exact strings built for three anchors: the hyperlink with its optional target,
 * image and bold, the named target, and the link to such a name. Each is built in both cases, and
 * the case applies to tag and attribute names but not to what was typed. In a hyperlink,
 * showOptions decides whether target, image and bold count, while link and text are written either
 * way.
 */
#include "core/LinkHtml.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

// Fills every field, so that a case only has to clear what it does not want.
HyperlinkOptions AllFilled(bool shown) {
    HyperlinkOptions options;
    options.link = "a.htm";
    options.target = "_top";
    options.image = "b.gif";
    options.text = "Home";
    options.bold = true;
    options.showOptions = shown;
    return options;
}

TEST(BuildHyperlink, EveryOptionInBothCases) {
    struct Case {
        const char *what;
        HyperlinkOptions options;
        const char *lower;
        const char *upper;
    };
    // This and the next two keep the options shown but leave just one filled, so a part written
    // without being asked for would show.
    HyperlinkOptions targetOnly = AllFilled(true);
    targetOnly.image.clear();
    targetOnly.bold = false;
    HyperlinkOptions imageOnly = AllFilled(true);
    imageOnly.target.clear();
    imageOnly.bold = false;
    HyperlinkOptions boldOnly = AllFilled(true);
    boldOnly.target.clear();
    boldOnly.image.clear();
    // An empty target or image writes nothing, so this must give the same text as hidden options.
    HyperlinkOptions shownEmpty = AllFilled(true);
    shownEmpty.target.clear();
    shownEmpty.image.clear();
    shownEmpty.bold = false;
    const Case cases[] = {
        {"options hidden ignore every option", AllFilled(false), "<a href=\"a.htm\">Home</a>",
         "<A HREF=\"a.htm\">Home</A>"},
        {"all options", AllFilled(true),
         "<b><a href=\"a.htm\" target=\"_top\"><img src=\"b.gif\">Home</a></b>",
         "<B><A HREF=\"a.htm\" TARGET=\"_top\"><IMG SRC=\"b.gif\">Home</A></B>"},
        {"target", targetOnly, "<a href=\"a.htm\" target=\"_top\">Home</a>",
         "<A HREF=\"a.htm\" TARGET=\"_top\">Home</A>"},
        {"image", imageOnly, "<a href=\"a.htm\"><img src=\"b.gif\">Home</a>",
         "<A HREF=\"a.htm\"><IMG SRC=\"b.gif\">Home</A>"},
        {"bold", boldOnly, "<b><a href=\"a.htm\">Home</a></b>",
         "<B><A HREF=\"a.htm\">Home</A></B>"},
        {"options shown but empty", shownEmpty, "<a href=\"a.htm\">Home</a>",
         "<A HREF=\"a.htm\">Home</A>"},
        {"nothing typed", HyperlinkOptions{}, "<a href=\"\"></a>", "<A HREF=\"\"></A>"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BuildHyperlink(c.options, TagCase::Lower), c.lower) << c.what;
        EXPECT_EQ(BuildHyperlink(c.options, TagCase::Upper), c.upper) << c.what;
    }
}

TEST(BuildHyperlink, AddressesAndTextsKeepTheirCase) {
    HyperlinkOptions options;
    // Changing the case of the finished string would spoil this address, so only the names around
    // the values may differ between the two results.
    options.link = "HTTP://Example.ORG/Page.HTM";
    options.text = "Mixed Case";
    options.target = "Main";
    options.showOptions = true;
    EXPECT_EQ(BuildHyperlink(options, TagCase::Lower),
              "<a href=\"HTTP://Example.ORG/Page.HTM\" target=\"Main\">Mixed Case</a>");
    EXPECT_EQ(BuildHyperlink(options, TagCase::Upper),
              "<A HREF=\"HTTP://Example.ORG/Page.HTM\" TARGET=\"Main\">Mixed Case</A>");
}

TEST(LinkAnchors, TargetAndLocalInBothCases) {
    EXPECT_EQ(TargetAnchor("Top", "Start", TagCase::Lower), "<a name=\"Top\">Start</a>");
    EXPECT_EQ(TargetAnchor("Top", "Start", TagCase::Upper), "<A NAME=\"Top\">Start</A>");
    // The "#" is added by the function: the caller passes the bare name, the same one TargetAnchor
    // gets.
    EXPECT_EQ(LocalLinkAnchor("Top", "Back", TagCase::Lower), "<a href=\"#Top\">Back</a>");
    EXPECT_EQ(LocalLinkAnchor("Top", "Back", TagCase::Upper), "<A HREF=\"#Top\">Back</A>");
    // An empty text still gives a complete anchor.
    EXPECT_EQ(LocalLinkAnchor("x", "", TagCase::Lower), "<a href=\"#x\"></a>");
}

} // namespace
} // namespace tarvane
