#include "core/TextFile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>

namespace tarvane {

namespace {

// Windows-1252, byte by byte. 0x80..0x9F hold the set's typographic characters; the five
// bytes it leaves undefined keep their own number (U+0081, U+008D, U+008F, U+0090,
// U+009D). 0xA0..0xFF are the Latin-1 characters of the same number.
constexpr std::array<char16_t, 256> kWindows1252 = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B,
    0x000C, 0x000D, 0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F, 0x20AC, 0x0081, 0x201A, 0x0192,
    0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB,
    0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3,
    0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB,
    0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

const QByteArray kUtf8Mark("\xEF\xBB\xBF", 3);

QByteArray LineEndBytes(LineEnd style) {
    switch (style) {
    case LineEnd::CrLf:
        return QByteArrayLiteral("\r\n");
    case LineEnd::Cr:
        return QByteArrayLiteral("\r");
    case LineEnd::Lf:
        break;
    }
    return QByteArrayLiteral("\n");
}

// Valid UTF-8 decoded (without its initial byte-order mark), or nullopt.
std::optional<QString> DecodeUtf8(QByteArrayView body) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString DecodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = kWindows1252[static_cast<unsigned char>(bytes[i])];
    return text;
}

// Turns every CR LF and lone CR into '\n' in place and counts the three styles.
LineEndCounts NormalizeLineBreaks(QString &text) {
    LineEndCounts counts;
    if (!text.contains(QLatin1Char('\r'))) {
        counts.lf = text.count(QLatin1Char('\n'));
        return counts;
    }
    QChar *d = text.data();
    const qsizetype n = text.size();
    qsizetype out = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = d[i];
        if (c == QLatin1Char('\r')) {
            if (i + 1 < n && d[i + 1] == QLatin1Char('\n')) {
                ++counts.crLf;
                ++i;
            } else {
                ++counts.cr;
            }
            d[out++] = QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('\n'))
            ++counts.lf;
        d[out++] = c;
    }
    text.truncate(out);
    return counts;
}

// Bytes with every CR LF, LF and lone CR written in one style. CR and LF never occur
// inside a multi-byte UTF-8 sequence, so this works on encoded text.
QByteArray WithLineEnds(QByteArray in, LineEnd style) {
    if (style == LineEnd::Lf && !in.contains('\r'))
        return in;
    if (style == LineEnd::Cr && !in.contains('\n'))
        return in;
    const QByteArray end = LineEndBytes(style);
    const qsizetype n = in.size();
    const qsizetype extra = style == LineEnd::CrLf ? in.count('\n') + in.count('\r') : 0;
    QByteArray out(n + extra, Qt::Uninitialized);
    const char *s = in.constData();
    char *d = out.data();
    qsizetype o = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = s[i];
        if (c != '\r' && c != '\n') {
            d[o++] = c;
            continue;
        }
        if (c == '\r' && i + 1 < n && s[i + 1] == '\n')
            ++i;
        for (char e : end)
            d[o++] = e;
    }
    out.truncate(o);
    return out;
}

// The line (from 1) of a position; CR LF, LF and a lone CR each end a line.
int LineOf(QStringView text, qsizetype position) {
    int line = 1;
    for (qsizetype i = 0; i < position && i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n') ||
            (text[i] == QLatin1Char('\r') &&
             (i + 1 >= text.size() || text[i + 1] != QLatin1Char('\n'))))
            ++line;
    }
    return line;
}

// The code point at i (a surrogate pair as one) and the number of UTF-16 units it takes.
std::pair<char32_t, int> CodePointAt(QStringView text, qsizetype i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
    return {c.unicode(), 1};
}

EncodedTextFile Failure(QStringView text, qsizetype position) {
    EncodedTextFile result;
    result.badPosition = position;
    result.badCharacter = CodePointAt(text, position).first;
    result.badLine = LineOf(text, position);
    return result;
}

// The first surrogate without its partner (UTF-8 cannot hold it), or -1.
qsizetype FirstLoneSurrogate(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

EncodedTextFile EncodeUtf8(QStringView text, const TextFileFormat &format) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray body = encoder.encode(text);
    if (const qsizetype bad = FirstLoneSurrogate(text); bad >= 0 || encoder.hasError())
        return Failure(text, bad >= 0 ? bad : 0);
    EncodedTextFile result;
    result.bytes = WithLineEnds(std::move(body), format.lineEnd);
    // A text that begins with U+FEFF begins with the bytes of a mark: without a mark of its
    // own in front, reading the file back would take its first character for the mark.
    if (format.byteOrderMark || text.startsWith(QChar(0xFEFF)))
        result.bytes.prepend(kUtf8Mark);
    return result;
}

EncodedTextFile EncodeWindows1252(QStringView text, const TextFileFormat &format) {
    EncodedTextFile result;
    QByteArray out(text.size(), Qt::Uninitialized);
    char *d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            d[i] = static_cast<char>(c);
            continue;
        }
        const auto [ch, units] = CodePointAt(text, i);
        const std::optional<unsigned char> byte = units == 1 ? Windows1252Byte(ch) : std::nullopt;
        if (!byte)
            return Failure(text, i);
        d[i] = static_cast<char>(*byte);
    }
    result.bytes = WithLineEnds(std::move(out), format.lineEnd);
    return result;
}

} // namespace

bool DecodedTextFile::mixedLineEnds() const {
    const int styles = (lineEnds.crLf > 0) + (lineEnds.lf > 0) + (lineEnds.cr > 0);
    return styles > 1;
}

QString EncodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                          : QStringLiteral("Windows-1252");
}

bool IsBinaryData(const QByteArray &bytes) {
    return bytes.contains('\0');
}

char16_t Windows1252Char(unsigned char byte) {
    return kWindows1252[byte];
}

std::optional<unsigned char> Windows1252Byte(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<unsigned char>(ch);
    for (unsigned b = 0x80; b < 0xA0; ++b) {
        if (kWindows1252[b] == ch)
            return static_cast<unsigned char>(b);
    }
    return std::nullopt;
}

LineEnd MajorityLineEnd(const LineEndCounts &counts) {
    if (counts.lf >= counts.crLf && counts.lf >= counts.cr)
        return LineEnd::Lf;
    if (counts.crLf >= counts.cr)
        return LineEnd::CrLf;
    return LineEnd::Cr;
}

std::optional<DecodedTextFile> DecodeTextFile(const QByteArray &bytes) {
    if (IsBinaryData(bytes))
        return std::nullopt;
    DecodedTextFile decoded;
    const bool mark = bytes.startsWith(kUtf8Mark);
    if (std::optional<QString> text = DecodeUtf8(QByteArrayView(bytes).sliced(mark ? 3 : 0))) {
        decoded.text = std::move(*text);
        decoded.format.byteOrderMark = mark;
    } else {
        decoded.text = DecodeWindows1252(bytes);
        decoded.format.encoding = TextEncoding::Windows1252;
    }
    decoded.lineEnds = NormalizeLineBreaks(decoded.text);
    decoded.format.lineEnd = MajorityLineEnd(decoded.lineEnds);
    return decoded;
}

namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The UTF-16 units a byte adds: one for each character a byte starts, two for a character
// beyond the basic plane; Windows-1252 has one per byte.
int UnitsOfByte(char byte, TextEncoding encoding) {
    if (encoding == TextEncoding::Windows1252)
        return 1;
    const auto b = static_cast<unsigned char>(byte);
    return IsContinuationByte(byte) ? 0 : b >= 0xF0 ? 2 : 1;
}

// Counts line ends, the text's length and its longest line over the body of the bytes.
void MeasureLines(QByteArrayView bytes, TextFileScan &scan) {
    qsizetype line = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = scan.bodyStart; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\n')
                ++scan.lineEnds.lf;
            else if (i + 1 < n && bytes[i + 1] == '\n')
                ++scan.lineEnds.crLf, ++i;
            else
                ++scan.lineEnds.cr;
            scan.longestLine = std::max(scan.longestLine, line);
            scan.length += line + 1;
            line = 0;
            continue;
        }
        line += UnitsOfByte(c, scan.format.encoding);
    }
    scan.longestLine = std::max(scan.longestLine, line);
    scan.length += line;
}

} // namespace

std::optional<TextFileScan> ScanTextFile(QByteArrayView bytes) {
    if (bytes.contains('\0'))
        return std::nullopt;
    TextFileScan scan;
    const bool mark = bytes.startsWith(QByteArrayView(kUtf8Mark));
    // UTF-8 when the body is valid UTF-8, which is when it decodes without error.
    const bool utf8 = bytes.sliced(mark ? 3 : 0).isValidUtf8();
    if (utf8) {
        scan.format.byteOrderMark = mark;
        scan.bodyStart = mark ? 3 : 0;
    } else {
        scan.format.encoding = TextEncoding::Windows1252;
    }
    MeasureLines(bytes, scan);
    scan.format.lineEnd = MajorityLineEnd(scan.lineEnds);
    return scan;
}

qsizetype TextPieceEnd(QByteArrayView bytes, qsizetype from, qsizetype pieceBytes) {
    const qsizetype n = bytes.size();
    pieceBytes = std::max<qsizetype>(pieceBytes, 1);
    if (n - from <= pieceBytes)
        return n;
    const qsizetype window = std::min(n - from, 2 * pieceBytes);
    const qsizetype lineFeed = bytes.sliced(from + pieceBytes, window - pieceBytes).indexOf('\n');
    if (lineFeed >= 0)
        return from + pieceBytes + lineFeed + 1;
    qsizetype end = from + pieceBytes;
    while (end < n && (IsContinuationByte(bytes[end]) || bytes[end - 1] == '\r'))
        ++end;
    return end;
}

QString DecodeTextPiece(QByteArrayView bytes, qsizetype from, qsizetype to,
                        const TextFileScan &scan) {
    const QByteArrayView piece = bytes.sliced(from, to - from);
    QString text = scan.format.encoding == TextEncoding::Utf8
                       ? DecodeUtf8(piece).value_or(QString())
                       : DecodeWindows1252(piece);
    NormalizeLineBreaks(text);
    return text;
}

EncodedTextFile EncodeTextFile(QStringView text, const TextFileFormat &format) {
    return format.encoding == TextEncoding::Utf8 ? EncodeUtf8(text, format)
                                                 : EncodeWindows1252(text, format);
}

} // namespace tarvane
