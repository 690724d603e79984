/*
 * Formats colours as "#RRGGBB" text and dresses a string in font tags one visible character at a
 * time. WaveLetters and MulticoloredText each choose the tag case, then hand WrapVisibleCharacters
 * a callback that returns the next opening tag. The walker calls it once per visible character, in
 * text order, so the state the callback captures (a size level or a colour index) carries the
 * pattern forward. That state starts afresh on each call of either function.
 */
#include "core/ColorCodes.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace tarvane {

const std::array<Rgb, 15> kColorPalette = {{
    {255, 128, 128},
    {255, 0, 0},
    {128, 64, 64},
    {0, 0, 0},
    {255, 255, 0},
    {255, 128, 64},
    {128, 128, 0},
    {0, 255, 0},
    {0, 128, 128},
    {128, 128, 128},
    {0, 255, 255},
    {0, 64, 128},
    {255, 128, 255},
    {128, 0, 128},
    {192, 0, 192},
}};

QString ColorCodeText(int red, int green, int blue) {
    const auto hex = [](int value) {
        // Components must lie in 0 to 255: padding turns 5 into "05", but nothing shortens 256,
        // which is "100".
        return QString::number(value, 16).toUpper().rightJustified(2, u'0');
    };
    return u'#' + hex(red) + hex(green) + hex(blue);
}

namespace {

// Walks the text and wraps every visible character in the opening tag `openFor` gives it
// (an empty one leaves the character bare) and `close`. A character outside the basic
// plane is one character: its two halves are never parted by a tag.
QString WrapVisibleCharacters(const QString &text, const QString &close,
                              const std::function<QString()> &openFor) {
    QString result;
    result.reserve(text.size() * 8);
    qsizetype p = 0;
    while (p < text.size()) {
        const QChar ch = text.at(p);
        if (ch == u'<') {
            const qsizetype end = text.indexOf(u'>', p + 1);
            if (end < 0)
                break;
            result += QStringView(text).mid(p, end + 1 - p);
            p = end + 1;
        } else if (ch == u' ' || ch == u'\r' || ch == u'\n') {
            result += ch;
            ++p;
        } else {
            qsizetype length = 1;
            // An unpaired surrogate falls through with length 1, and the bounds test must come
            // before at(p + 1).
            if (ch.isHighSurrogate() && p + 1 < text.size() && text.at(p + 1).isLowSurrogate())
                length = 2;
            const QString open = openFor();
            if (open.isEmpty()) {
                result += QStringView(text).mid(p, length);
            } else {
                result += open;
                result += QStringView(text).mid(p, length);
                result += close;
            }
            p += length;
        }
    }
    // After a full walk p equals the size and this adds nothing; after the break p still stands on
    // the unclosed "<", so the rest is copied unchanged.
    result += QStringView(text).mid(p);
    return result;
}

} // namespace

QString WaveLetters(const QString &text, TagCase tagCase) {
    const bool upper = tagCase == TagCase::Upper;
    const QString open = upper ? QStringLiteral("<FONT SIZE=\"") : QStringLiteral("<font size=\"");
    const QString close = upper ? QStringLiteral("</FONT>") : QStringLiteral("</font>");
    int level = 2;
    bool rising = true;
    return WrapVisibleCharacters(text, close, [&]() {
        // The step comes before the tag is built, so the start at 2, rising, makes the first size
        // +3. Each peak is used once, and the wave repeats after twelve visible characters.
        if (level == 3) {
            level = 2;
            rising = false;
        } else if (level == -3) {
            level = -2;
            rising = true;
        } else {
            level += rising ? 1 : -1;
        }
        // Level 0 has still used up a step, so the next character moves on to -1 or +1.
        if (level == 0)
            return QString();
        return open + (level > 0 ? u"+"_s : u"-"_s) + QString::number(qAbs(level)) + u"\">"_s;
    });
}

QString MulticoloredText(const QString &text, TagCase tagCase) {
    static const char *const kCycle[] = {"#000000", "#800000", "#FF0000", "#FF8000", "#FFFF00",
                                         "#00FF00", "#FFFF80", "#0000FF", "#FFFFFF"};
    constexpr int kCount = int(std::size(kCycle));
    const bool upper = tagCase == TagCase::Upper;
    const QString open =
        upper ? QStringLiteral("<FONT COLOR=\"") : QStringLiteral("<font color=\"");
    const QString close = upper ? QStringLiteral("</FONT>") : QStringLiteral("</font>");
    int color = kCount - 1; // white, so the first step gives black
    return WrapVisibleCharacters(text, close, [&]() {
        // The remainder takes index 8 back to 0, so the tenth visible character is black again.
        color = (color + 1) % kCount;
        return open + QString::fromLatin1(kCycle[color]) + u"\">"_s;
    });
}

} // namespace tarvane
