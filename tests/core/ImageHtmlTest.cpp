/*
 * Pins the text of a generated image tag in lower and upper case: which attributes appear, in what
 * order, and when optional ones are dropped. Everything() fills each field, and the cases then
 * clear some of them to show that an empty field leaves its attribute out. Values are written as
 * given; only tag and attribute names follow the chosen case.
 */
#include "core/ImageHtml.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

// The parameter sets showOptions alone. The fields stay filled either way, so the hidden cases
// prove that filled fields are ignored rather than merely empty.
ImageTagOptions Everything(bool shown) {
    ImageTagOptions options;
    options.image = "logo.gif";
    options.alt = "Logo";
    options.lowRes = "low.gif";
    options.border = "0";
    options.align = "left";
    options.height = "60";
    options.width = "120";
    options.hspace = "4";
    options.vspace = "2";
    options.imageMap = true;
    options.showOptions = shown;
    return options;
}

TEST(BuildImageTag, OptionGroupsHiddenAndShownInBothCases) {
    struct Case {
        const char *what;
        ImageTagOptions options;
        const char *lower;
        const char *upper;
    };
    ImageTagOptions example = Everything(true);
    example.lowRes.clear();
    example.hspace.clear();
    example.vspace.clear();
    ImageTagOptions hiddenNoAlt = Everything(false);
    hiddenNoAlt.alt.clear();
    // Without an address even the filled fields are left out, but the src attribute itself
    // remains, with an empty value.
    ImageTagOptions emptyAddress = Everything(true);
    emptyAddress.image.clear();
    ImageTagOptions onlyAddress;
    onlyAddress.image = "a b.JPG";
    onlyAddress.showOptions = true;
    // With the groups hidden, just the address and the alternate text are written. With them
    // shown, lowsrc comes between those two and ismap, which has no value, comes last.
    const Case cases[] = {
        {"hidden groups use the alternate text only", Everything(false),
         "<img src=\"logo.gif\" alt=\"Logo\">", "<IMG SRC=\"logo.gif\" ALT=\"Logo\">"},
        {"hidden groups without alternate text", hiddenNoAlt, "<img src=\"logo.gif\">",
         "<IMG SRC=\"logo.gif\">"},
        {"every field, in the written order", Everything(true),
         "<img src=\"logo.gif\" lowsrc=\"low.gif\" alt=\"Logo\" border=\"0\" align=\"left\" "
         "height=\"60\" width=\"120\" hspace=\"4\" vspace=\"2\" ismap>",
         "<IMG SRC=\"logo.gif\" LOWSRC=\"low.gif\" ALT=\"Logo\" BORDER=\"0\" ALIGN=\"left\" "
         "HEIGHT=\"60\" WIDTH=\"120\" HSPACE=\"4\" VSPACE=\"2\" ISMAP>"},
        {"the worked example", example,
         "<img src=\"logo.gif\" alt=\"Logo\" border=\"0\" align=\"left\" height=\"60\" "
         "width=\"120\" ismap>",
         "<IMG SRC=\"logo.gif\" ALT=\"Logo\" BORDER=\"0\" ALIGN=\"left\" HEIGHT=\"60\" "
         "WIDTH=\"120\" ISMAP>"},
        {"an empty address ignores the rest", emptyAddress, "<img src=\"\">", "<IMG SRC=\"\">"},
        {"nothing but the address", onlyAddress, "<img src=\"a b.JPG\">", "<IMG SRC=\"a b.JPG\">"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BuildImageTag(c.options, TagCase::Lower), c.lower) << c.what;
        EXPECT_EQ(BuildImageTag(c.options, TagCase::Upper), c.upper) << c.what;
    }
}

TEST(BuildImageTag, UpperCaseKeepsTheAlignmentValueInLowerCase) {
    ImageTagOptions options;
    options.image = "logo.gif";
    options.align = "left";
    options.showOptions = true;
    EXPECT_EQ(BuildImageTag(options, TagCase::Upper), "<IMG SRC=\"logo.gif\" ALIGN=\"left\">");
    // Runs through the whole list, so an alignment added later is covered here without a new case.
    for (const QString &align : ImageAlignments()) {
        options.align = align;
        EXPECT_EQ(BuildImageTag(options, TagCase::Upper),
                  "<IMG SRC=\"logo.gif\" ALIGN=\"" + align + "\">");
    }
    // The size and both ends are fixed, so a change to the list has to be made here too.
    EXPECT_EQ(ImageAlignments().size(), 9);
    EXPECT_EQ(ImageAlignments().first(), "left");
    EXPECT_EQ(ImageAlignments().last(), "absbottom");
}

} // namespace
} // namespace tarvane
