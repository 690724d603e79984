#pragma once
// Colour codes and the letter-by-letter tools that dress up a selection letter by letter.

#include "core/TagCase.h"

#include <QString>
#include <array>

namespace tarvane {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// "#" and two upper-case hexadecimal digits per component: (0, 0, 156) is "#00009C".
QString ColorCodeText(int red, int green, int blue);
inline QString ColorCodeText(const Rgb &color) {
    return ColorCodeText(color.red, color.green, color.blue);
}

// The colour code dialog's fifteen palette squares, three rows of five.
extern const std::array<Rgb, 15> kColorPalette;

// Each visible character of the text wrapped in a font size tag, the sizes running as a
// triangle wave +3, +2, +1, (none), -1, -2, -3, -2, ... Tags of the text are passed over
// whole; blanks and line breaks stay bare and do not move the wave; a "<" without a later
// ">" ends the work there.
QString WaveLetters(const QString &text, TagCase tagCase);

// Each visible character wrapped in a font colour tag, the colours running through a cycle
// of nine from black. Tags, blanks and line breaks as for WaveLetters.
QString MulticoloredText(const QString &text, TagCase tagCase);

} // namespace tarvane
