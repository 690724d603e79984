// Writes the rich text of the editing control: one header with the font and colour
// tables, the body with colour switches, and the ending of complete content or of a
// selection. One pass over the text after a pass that collects the colours used.
#include "core/Rtf.h"

#include <QLatin1StringView>
#include <charconv>
#include <cmath>

namespace tarvane {
namespace {

// The colours written into "{\colortbl...}": black first, then every other colour in
// the order of its first use in the text.
struct WrittenColors {
    std::vector<RtfColor> table{RtfColor{}};
    std::vector<int> indexOfPalette; // palette index -> table index, -1 when unused
};

int PaletteIndexAt(const StyledText &styled, qsizetype i) {
    const auto at = static_cast<std::size_t>(i);
    if (at >= styled.colors.size() || styled.colors[at] >= styled.palette.size()) {
        return -1;
    }
    return styled.colors[at];
}

int TableIndexOf(std::vector<RtfColor> &table, RtfColor color) {
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (table[k] == color) {
            return static_cast<int>(k);
        }
    }
    table.push_back(color);
    return static_cast<int>(table.size() - 1);
}

WrittenColors CollectColors(const StyledText &styled) {
    WrittenColors written;
    written.indexOfPalette.assign(styled.palette.size(), -1);
    for (qsizetype i = 0; i < styled.text.size(); ++i) {
        const int p = PaletteIndexAt(styled, i);
        if (p >= 0 && written.indexOfPalette[p] < 0) {
            written.indexOfPalette[p] = TableIndexOf(written.table, styled.palette[p]);
        }
    }
    return written;
}

int WrittenIndexAt(const StyledText &styled, const WrittenColors &written, qsizetype i) {
    const int p = PaletteIndexAt(styled, i);
    return p < 0 ? 0 : written.indexOfPalette[p];
}

void AppendNumber(QString &out, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(QLatin1StringView(buffer, result.ptr - buffer));
}

void AppendWord(QString &out, QLatin1StringView word, long long value) {
    out.append(word);
    AppendNumber(out, value);
}

bool IsPlainCharacter(char16_t c) {
    return c >= 32 && c <= 126 && c != u'\\' && c != u'{' && c != u'}';
}

// One character of the text in its written form. Line breaks are handled by the caller.
void AppendEscaped(QString &out, QChar c) {
    const char16_t u = c.unicode();
    if (IsPlainCharacter(u)) {
        out.append(c);
    } else if (u == u'\\' || u == u'{' || u == u'}') {
        out.append(u'\\');
        out.append(c);
    } else if (u == u'\t') {
        out.append(QLatin1StringView("\\tab "));
    } else {
        AppendWord(out, QLatin1StringView("\\u"), static_cast<std::int16_t>(u));
        out.append(u'?');
    }
}

void AppendEscapedText(QString &out, QStringView text) {
    for (const QChar c : text) {
        AppendEscaped(out, c);
    }
}

long long HalfPoints(double pointSize) {
    if (!std::isfinite(pointSize) || pointSize <= 0) {
        return 17;
    }
    return std::lround(std::min(pointSize, 16000.0) * 2);
}

void AppendHeader(QString &out, const RtfFont &font, const WrittenColors &written) {
    out.append(QLatin1StringView("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil "));
    AppendEscapedText(out, font.name);
    out.append(QLatin1StringView(";}{\\f1\\fnil\\fcharset2 Symbol;}{\\f2\\fswiss\\fprq2 System;}"
                                 "{\\f3\\fnil\\fprq2 MS Sans Serif;}}\r\n{\\colortbl"));
    for (const RtfColor &color : written.table) {
        AppendWord(out, QLatin1StringView("\\red"), color.r);
        AppendWord(out, QLatin1StringView("\\green"), color.g);
        AppendWord(out, QLatin1StringView("\\blue"), color.b);
        out.append(u';');
    }
    out.append(QLatin1StringView("}\r\n\\deflang1033\\pard\\plain\\f0"));
    AppendWord(out, QLatin1StringView("\\fs"), HalfPoints(font.pointSize));
    if (font.bold) {
        out.append(QLatin1StringView("\\b"));
    }
    if (font.italic) {
        out.append(QLatin1StringView("\\i"));
    }
    out.append(u' ');
}

void AppendBody(QString &out, const StyledText &styled, const WrittenColors &written) {
    const QStringView text = styled.text;
    int current = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const int color = WrittenIndexAt(styled, written, i);
        if (color != current) {
            AppendWord(out, QLatin1StringView("\\cf"), color);
            out.append(u' ');
            current = color;
        }
        // A run of plain characters of one colour goes in at once.
        qsizetype end = i;
        while (end < text.size() && IsPlainCharacter(text[end].unicode()) &&
               WrittenIndexAt(styled, written, end) == current) {
            ++end;
        }
        if (end > i) {
            out.append(text.mid(i, end - i));
            i = end;
            continue;
        }
        if (text[i] == u'\n') {
            out.append(QLatin1StringView("\\par\r\n"));
        } else {
            AppendEscaped(out, text[i]);
        }
        ++i;
    }
}

int DigitCount(long long value) {
    int count = value < 0 ? 2 : 1;
    for (value = value < 0 ? -value : value; value >= 10; value /= 10) {
        ++count;
    }
    return count;
}

// Exact length of what AppendBody writes, so that the result is allocated once.
qsizetype BodyLength(const StyledText &styled, const WrittenColors &written) {
    qsizetype length = 0;
    int current = 0;
    for (qsizetype i = 0; i < styled.text.size(); ++i) {
        const int color = WrittenIndexAt(styled, written, i);
        if (color != current) {
            length += 4 + DigitCount(color);
            current = color;
        }
        const char16_t u = styled.text[i].unicode();
        if (IsPlainCharacter(u)) {
            length += 1;
        } else if (u == u'\\' || u == u'{' || u == u'}') {
            length += 2;
        } else if (u == u'\t') {
            length += 5;
        } else if (u == u'\n') {
            length += 6;
        } else {
            length += 3 + DigitCount(static_cast<std::int16_t>(u));
        }
    }
    return length;
}

} // namespace

QString WriteRtf(const StyledText &styled, const RtfFont &font, RtfExtent extent) {
    const WrittenColors written = CollectColors(styled);
    QString out;
    AppendHeader(out, font, written);
    out.reserve(out.size() + BodyLength(styled, written) + 16);
    AppendBody(out, styled, written);
    if (extent == RtfExtent::Complete) {
        out.append(QLatin1StringView("\r\n\\par }\r\n"));
    } else {
        // The "\pard " before the brace keeps the text whole when the tag insertion cuts
        // the last six characters off a selection: what is cut is markup only.
        out.append(QLatin1StringView("\\pard }\r\n"));
    }
    return out;
}

} // namespace tarvane
