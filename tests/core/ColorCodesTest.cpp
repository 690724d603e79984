/*
 * Checks the functions that turn colours and letters into HTML text: the "#RRGGBB" code, the
 * palette, and two effects that wrap letters in FONT tags. WaveLetters varies the size and
 * MulticoloredText the colour. Both walk the text in the same way: visible characters take the
 * next step of a cycle, while blanks, line breaks and whole tags are copied without using one up.
 */
#include "core/ColorCodes.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

// A component below 16 keeps its leading zero, as 10 gives "0A"; without it the code would be
// shorter than six digits. 156 is 9 * 16 + 12, hence "9C".
TEST(ColorCodeText, TwoUpperCaseHexDigitsPerComponent) {
    struct Case {
        int red, green, blue;
        QString expected;
    };
    const Case cases[] = {
        {0, 0, 156, "#00009C"},     {255, 128, 0, "#FF8000"}, {0, 0, 0, "#000000"},
        {255, 255, 255, "#FFFFFF"}, {10, 11, 12, "#0A0B0C"},  {171, 108, 31, "#AB6C1F"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColorCodeText(c.red, c.green, c.blue), c.expected);
}

// The palette is stored row by row, so a square's index is row * 5 + column, counted from 0. Index
// 5 begins the second row, 11 is the second square of the third row and 14 the last one.
// Reordering the table would move the squares.
TEST(ColorPalette, SquaresInThreeRowsOfFive) {
    EXPECT_EQ(ColorCodeText(kColorPalette[2]), "#804040");
    EXPECT_EQ(ColorCodeText(kColorPalette[0]), "#FF8080");
    EXPECT_EQ(ColorCodeText(kColorPalette[5]), "#FF8040");
    EXPECT_EQ(ColorCodeText(kColorPalette[11]), "#004080");
    EXPECT_EQ(ColorCodeText(kColorPalette[14]), "#C000C0");
}

// The wave repeats after 12 letters: +3 down to -3 and back up to +2, so "m", the thirteenth, has
// +3 again. At size 0 the letter is written without a tag but still uses its step, as "d" and "j"
// show. In "a b" the blank uses none, so "b" gets +2. The emoji is two UTF-16 units but one
// letter: it takes one step and one tag.
TEST(WaveLetters, SizesRunAsATriangleWave) {
    struct Case {
        QString text;
        TagCase tagCase;
        QString expected;
    };
    const Case cases[] = {
        {"Hi", TagCase::Upper, "<FONT SIZE=\"+3\">H</FONT><FONT SIZE=\"+2\">i</FONT>"},
        {"a b", TagCase::Lower, "<font size=\"+3\">a</font> <font size=\"+2\">b</font>"},
        // +3 +2 +1 (none) -1 -2 -3 -2 -1 (none) +1 +2 +3 +2
        {"abcdefghijklmn", TagCase::Lower,
         "<font size=\"+3\">a</font><font size=\"+2\">b</font><font size=\"+1\">c</font>d"
         "<font size=\"-1\">e</font><font size=\"-2\">f</font><font size=\"-3\">g</font>"
         "<font size=\"-2\">h</font><font size=\"-1\">i</font>j<font size=\"+1\">k</font>"
         "<font size=\"+2\">l</font><font size=\"+3\">m</font><font size=\"+2\">n</font>"},
        // Tags pass whole; line breaks stay bare; a tab is a visible character.
        {"<b>x</b>\r\n\ty", TagCase::Lower,
         "<b><font size=\"+3\">x</font></b>\r\n<font size=\"+2\">\t</font>"
         "<font size=\"+1\">y</font>"},
        // A "<" without a later ">" ends the walk; the rest stays as it was.
        {"ab<c d", TagCase::Lower, "<font size=\"+3\">a</font><font size=\"+2\">b</font><c d"},
        {"", TagCase::Lower, ""},
        // Letters outside ASCII, and one outside the basic plane kept whole.
        {QString::fromUtf8("é😀"), TagCase::Lower,
         QString::fromUtf8("<font size=\"+3\">é</font><font size=\"+2\">😀</font>")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WaveLetters(c.text, c.tagCase), c.expected) << c.text.toStdString();
}

// Nine colours make the cycle, so "j", the tenth letter, is black again. The TagCase applies to
// the added FONT tags alone: the <b> already in the text stays in lower case under Upper. A "<"
// that is never closed ends the colouring, and the rest is copied as it is.
TEST(MulticoloredText, ColorsCycleFromBlack) {
    struct Case {
        QString text;
        TagCase tagCase;
        QString expected;
    };
    const Case cases[] = {
        {"<b>Hi</b>", TagCase::Upper,
         "<b><FONT COLOR=\"#000000\">H</FONT><FONT COLOR=\"#800000\">i</FONT></b>"},
        {"abcdefghij", TagCase::Lower,
         "<font color=\"#000000\">a</font><font color=\"#800000\">b</font>"
         "<font color=\"#FF0000\">c</font><font color=\"#FF8000\">d</font>"
         "<font color=\"#FFFF00\">e</font><font color=\"#00FF00\">f</font>"
         "<font color=\"#FFFF80\">g</font><font color=\"#0000FF\">h</font>"
         "<font color=\"#FFFFFF\">i</font><font color=\"#000000\">j</font>"},
        {"a b\nc", TagCase::Lower,
         "<font color=\"#000000\">a</font> <font color=\"#800000\">b</font>\n"
         "<font color=\"#FF0000\">c</font>"},
        {"x<y", TagCase::Lower, "<font color=\"#000000\">x</font><y"},
        {QString::fromUtf8("Ärger"), TagCase::Lower,
         QString::fromUtf8("<font color=\"#000000\">Ä</font><font color=\"#800000\">r</font>"
                           "<font color=\"#FF0000\">g</font><font color=\"#FF8000\">e</font>"
                           "<font color=\"#FFFF00\">r</font>")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MulticoloredText(c.text, c.tagCase), c.expected) << c.text.toStdString();
}

} // namespace
} // namespace tarvane
