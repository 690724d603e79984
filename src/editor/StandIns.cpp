#include "editor/StandIns.h"

#include "core/Utf16Scan.h"

#include <algorithm>
#include <utility>

namespace tarvane {

namespace {

// The characters the document would take for line breaks, each with the stand-in the box
// keeps instead: a lone low surrogate, which no text of a file, the clipboard or the
// keyboard holds (the character sets cannot give one) and which shows as one character.
constexpr struct {
    char16_t character;
    char16_t standIn;
} kStandIns[] = {
    {0x2028, 0xDFE8}, // line separator
    {0x2029, 0xDFE9}, // paragraph separator
    {0xFDD0, 0xDFD0}, // the noncharacters Qt's documents use to mark frames
    {0xFDD1, 0xDFD1},
};

} // namespace

char16_t TextCharacterOf(char16_t documentCharacter) {
    if (documentCharacter >= 0xDFD0 && documentCharacter <= 0xDFE9)
        for (const auto &s : kStandIns)
            if (documentCharacter == s.standIn)
                return s.character;
    return documentCharacter;
}

// Text going into the document: the characters it cannot hold become their stand-ins.
void PutStandIns(QString &text) {
    // Read through a const view: the text is detached (copied) only when a character changes.
    // Blocks without a character from U+2028 up are passed over in one go.
    constexpr qsizetype kBlock = 64;
    const qsizetype n = text.size();
    for (qsizetype block = 0; block < n; block += kBlock) {
        const qsizetype end = std::min(n, block + kBlock);
        const QChar *chars = std::as_const(text).constData();
        bool high = false;
        for (qsizetype i = block; i < end; ++i)
            high |= chars[i].unicode() >= 0x2028;
        if (!high)
            continue;
        for (qsizetype i = block; i < end; ++i) {
            const char16_t c = std::as_const(text)[i].unicode();
            for (const auto &s : kStandIns)
                if (c == s.character)
                    text[i] = QChar(s.standIn);
        }
    }
}

// Document text with its paragraph separators written as `lineBreak` and the stand-ins
// given back as the characters they stand for.
QString WithLineBreaks(QString raw, const QString &lineBreak) {
    if (lineBreak == QLatin1String("\n")) {
        // One character for one: changed where it lies, no second copy of a large text.
        ToTextInPlace(raw.data(), raw.size());
        return raw;
    }
    QString out;
    out.reserve(raw.size() + raw.size() / 16);
    qsizetype from = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char16_t c = raw[i].unicode();
        if (c != QChar::ParagraphSeparator && TextCharacterOf(c) == c)
            continue;
        out.append(QStringView(raw).sliced(from, i - from));
        if (c == QChar::ParagraphSeparator)
            out.append(lineBreak);
        else
            out.append(QChar(TextCharacterOf(c)));
        from = i + 1;
    }
    out.append(QStringView(raw).sliced(from));
    return out;
}

void ToTextInPlace(QChar *chars, qsizetype n) {
    // Eight characters below U+2028 at a time are passed over; a line break makes its eight
    // the slow kind, one in ten or so.
    auto *units = reinterpret_cast<char16_t *>(chars);
    for (qsizetype i = 0; i < n; ++i) {
        if (i + 8 <= n && !AnyOfEightFrom(units + i, 0x2028)) {
            i += 7;
            continue;
        }
        const char16_t c = units[i];
        if (c == QChar::ParagraphSeparator)
            units[i] = u'\n';
        else if (c >= 0x2028)
            units[i] = TextCharacterOf(c);
    }
}

} // namespace tarvane
