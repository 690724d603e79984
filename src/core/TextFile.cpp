#include "core/TextFile.h"

#include "core/Utf16Scan.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstring>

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

// Writes the line breaks of out's bytes from `from` on in the style (WithLineEnds).
void PutLineEnds(QByteArray &out, qsizetype from, LineEnd style) {
    const QByteArrayView body = QByteArrayView(out).sliced(from);
    if ((style == LineEnd::Lf && !body.contains('\r')) || (style == LineEnd::Cr && !body.contains('\n')))
        return; // nearly always: the bytes stay where they are
    QByteArray ended = WithLineEnds(body.toByteArray(), style);
    out.truncate(from);
    out.append(ended);
}

// Appends the text's bytes to out; atStart: the text is the beginning of the file. The
// result is the position of the first character UTF-8 cannot hold (out as it was), or -1.
qsizetype AppendUtf8(QStringView text, const TextFileFormat &format, bool atStart, QByteArray &out) {
    const qsizetype from = out.size();
    // A text that begins with U+FEFF begins with the bytes of a mark: without a mark of its
    // own in front, reading the file back would take its first character for the mark.
    if (atStart && (format.byteOrderMark || text.startsWith(QChar(0xFEFF))))
        out.append(kUtf8Mark);
    const qsizetype body = out.size();
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    out.resize(body + encoder.requiredSpace(text.size()));
    const char *end = encoder.appendToBuffer(out.data() + body, text);
    out.truncate(end - out.constData());
    if (encoder.hasError()) { // a surrogate without its partner
        out.truncate(from);
        return std::max<qsizetype>(FirstLoneSurrogate(text), 0);
    }
    PutLineEnds(out, body, format.lineEnd);
    return -1;
}

// The same in Windows-1252.
qsizetype AppendWindows1252(QStringView text, const TextFileFormat &format, QByteArray &out) {
    const qsizetype from = out.size();
    out.resize(from + text.size());
    char *d = out.data() + from;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            d[i] = static_cast<char>(c);
            continue;
        }
        const auto [ch, units] = CodePointAt(text, i);
        const std::optional<unsigned char> byte = units == 1 ? Windows1252Byte(ch) : std::nullopt;
        if (!byte) {
            out.truncate(from);
            return i;
        }
        d[i] = static_cast<char>(*byte);
    }
    PutLineEnds(out, from, format.lineEnd);
    return -1;
}

qsizetype AppendEncoded(QStringView text, const TextFileFormat &format, bool atStart,
                        QByteArray &out) {
    return format.encoding == TextEncoding::Utf8 ? AppendUtf8(text, format, atStart, out)
                                                 : AppendWindows1252(text, format, out);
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

QString LineEndName(LineEnd lineEnd) {
    switch (lineEnd) {
    case LineEnd::CrLf:
        return QStringLiteral("CR LF");
    case LineEnd::Cr:
        return QStringLiteral("CR");
    case LineEnd::Lf:
        break;
    }
    return QStringLiteral("LF");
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

// Bytes are counted in blocks of 240, a multiple of 16 under 256, each with counters of a
// byte, so that the compiler can keep sixteen of them side by side in a vector register.
constexpr qsizetype kBlock = 240;

// The UTF-16 units of valid UTF-8: one per byte, less the bytes that continue a character
// (10xxxxxx), plus one for each character beyond the basic plane (lead byte 11110xxx).
// nul, when given, tells whether a NUL byte came along.
qsizetype Utf16UnitsOfUtf8(QByteArrayView utf8, bool *nul = nullptr) {
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const qsizetype n = utf8.size();
    qsizetype units = n;
    bool anyNul = false;
    qsizetype i = 0;
    for (; n - i >= kBlock; i += kBlock) {
        const unsigned char *block = p + i;
        // Only bytes 0x01..0x7F, as most blocks of a page: a unit each.
        unsigned char others = 0;
        for (qsizetype k = 0; k < kBlock; ++k)
            others |= static_cast<unsigned char>(block[k] - 1) >= 0x7F;
        if (!others)
            continue;
        unsigned char fourByteLeads = 0;
        unsigned char continuing = 0;
        unsigned char zeros = 0;
        for (qsizetype k = 0; k < kBlock; ++k) {
            fourByteLeads += block[k] >= 0xF0;
            continuing += (block[k] & 0xC0) == 0x80;
            zeros |= block[k] == 0;
        }
        units += fourByteLeads - continuing;
        anyNul = anyNul || zeros;
    }
    for (; i < n; ++i) {
        units += (p[i] >= 0xF0) - ((p[i] & 0xC0) == 0x80);
        anyNul = anyNul || p[i] == 0;
    }
    if (nul)
        *nul = anyNul;
    return units;
}

// The line ends of the bytes: CR LF pairs, lone LFs and lone CRs.
LineEndCounts CountLineEnds(QByteArrayView bytes) {
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype lineFeeds = 0;
    qsizetype carriageReturns = 0;
    qsizetype i = 0;
    for (; n - i >= kBlock; i += kBlock) {
        unsigned char lf = 0;
        unsigned char cr = 0;
        for (qsizetype k = i; k < i + kBlock; ++k) {
            lf += p[k] == '\n';
            cr += p[k] == '\r';
        }
        lineFeeds += lf;
        carriageReturns += cr;
    }
    for (; i < n; ++i) {
        lineFeeds += p[i] == '\n';
        carriageReturns += p[i] == '\r';
    }
    qsizetype pairs = 0;
    if (carriageReturns > 0) {
        i = 0;
        for (; n - i > kBlock; i += kBlock) { // the byte after the block is there
            unsigned char crLf = 0;
            for (qsizetype k = i; k < i + kBlock; ++k)
                crLf += (p[k] == '\r') & (p[k + 1] == '\n');
            pairs += crLf;
        }
        for (; i + 1 < n; ++i)
            pairs += p[i] == '\r' && p[i + 1] == '\n';
    }
    return {pairs, lineFeeds - pairs, carriageReturns - pairs};
}

// Where the next of a byte is, searched for from a position on and remembered.
class NextByte {
public:
    NextByte(QByteArrayView bytes, char byte) : bytes_(bytes), byte_(byte) {}
    // The first of the byte at or after `from`, or the end of the bytes.
    qsizetype from(qsizetype from) {
        if (at_ < from) {
            const qsizetype n = bytes_.size();
            const void *found =
                from < n ? std::memchr(bytes_.data() + from, byte_, size_t(n - from)) : nullptr;
            at_ = found ? static_cast<const char *>(found) - bytes_.data() : n;
        }
        return at_;
    }

private:
    QByteArrayView bytes_;
    char byte_;
    qsizetype at_ = -1;
};

// The last line break (CR or LF; LF alone when there is no CR) among p[0, n), or -1. A
// few bytes are looked at in place.
qsizetype LastLineBreak(const char *p, qsizetype n, bool withCr) {
    if (n < 16) {
        for (qsizetype i = n - 1; i >= 0; --i) {
            if (p[i] == '\n' || (withCr && p[i] == '\r'))
                return i;
        }
        return -1;
    }
    const void *lf = memrchr(p, '\n', size_t(n));
    const void *cr = withCr ? memrchr(p, '\r', size_t(n)) : nullptr;
    return std::max(lf ? static_cast<const char *>(lf) - p : -1,
                    cr ? static_cast<const char *>(cr) - p : -1);
}

// The most UTF-16 units between two line breaks of the bytes from `from` on. A line never
// has more units than bytes, so the lines that end within the next longest + 1 bytes are no
// longer than the longest so far: the search jumps over them to the last line break there.
// Only a line without a break in that stretch is read through, and its units counted.
qsizetype LongestLine(QByteArrayView bytes, qsizetype from, TextEncoding encoding, bool withCr) {
    const char *p = bytes.data();
    const qsizetype n = bytes.size();
    NextByte nextLf(bytes, '\n');
    NextByte nextCr(bytes, '\r');
    qsizetype longest = 0;
    qsizetype start = from; // of a line
    while (n - start > longest) {
        const qsizetype stretch = longest + 1;
        if (const qsizetype last = LastLineBreak(p + start, stretch, withCr); last >= 0) {
            start += last + 1;
        } else { // the line from start has more bytes than the longest has units
            qsizetype end = nextLf.from(start + stretch);
            if (withCr)
                end = std::min(end, nextCr.from(start + stretch));
            const QByteArrayView line = bytes.sliced(start, end - start);
            longest = std::max(longest, encoding == TextEncoding::Utf8 ? Utf16UnitsOfUtf8(line)
                                                                       : line.size());
            start = end + 1;
        }
        if (withCr && start < n && p[start - 1] == '\r' && p[start] == '\n')
            ++start; // the LF of a CR LF (else the next round would step over it alone)
    }
    return longest;
}

} // namespace

std::optional<TextFileScan> ScanTextFile(QByteArrayView bytes) {
    TextFileScan scan;
    const bool mark = bytes.startsWith(QByteArrayView(kUtf8Mark));
    const QByteArrayView afterMark = bytes.sliced(mark ? 3 : 0);
    qsizetype units = 0; // of the body, a line break counted as the bytes it takes
    // UTF-8 when the body is valid UTF-8, which is when it decodes without error. A NUL
    // byte (never part of the mark) is looked for while counting the units.
    if (afterMark.isValidUtf8()) {
        bool nul = false;
        units = Utf16UnitsOfUtf8(afterMark, &nul);
        if (nul)
            return std::nullopt;
        scan.format.byteOrderMark = mark;
        scan.bodyStart = mark ? 3 : 0;
    } else {
        if (std::memchr(bytes.data(), '\0', size_t(bytes.size())))
            return std::nullopt;
        units = bytes.size();
        scan.format.encoding = TextEncoding::Windows1252;
    }
    scan.lineEnds = CountLineEnds(bytes.sliced(scan.bodyStart));
    const bool withCr = scan.lineEnds.cr + scan.lineEnds.crLf > 0;
    // Without a line break, the body is one line.
    scan.longestLine = withCr || scan.lineEnds.lf > 0
                           ? LongestLine(bytes, scan.bodyStart, scan.format.encoding, withCr)
                           : units;
    scan.length = units - scan.lineEnds.crLf; // a CR LF is one '\n' of the text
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
    // Without a CR in the file, the piece's line breaks are all '\n' already.
    if (scan.lineEnds.cr + scan.lineEnds.crLf > 0)
        NormalizeLineBreaks(text);
    return text;
}

EncodedTextFile EncodeTextFile(QStringView text, const TextFileFormat &format) {
    EncodedTextFile result;
    if (const qsizetype bad = AppendEncoded(text, format, true, result.bytes); bad >= 0)
        return Failure(text, bad);
    return result;
}

qsizetype TextPieceEncoder::WholePieceLength(QStringView text, bool moreFollows) {
    qsizetype n = text.size();
    if (moreFollows && n > 0 && (text[n - 1] == QLatin1Char('\r') || text[n - 1].isHighSurrogate()))
        --n;
    return n;
}

bool TextPieceEncoder::encode(QStringView piece, QByteArray &bytes) {
    if (const qsizetype bad = AppendEncoded(piece, format_, position_ == 0, bytes); bad >= 0) {
        failure_ = Failure(piece, bad);
        failure_.badPosition += position_;
        failure_.badLine += line_ - 1;
        return false;
    }
    position_ += piece.size();
    // Lines end at LF, and at a CR that no LF follows (a piece never ends in a CR that
    // more text follows). Both are counted in one pass, eight characters at a time.
    const char16_t *units = piece.utf16();
    const qsizetype n = piece.size();
    qsizetype lf = 0, cr = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (i + 8 <= n && !AnyOfEightIs(units + i, u'\n', u'\r')) {
            i += 7;
            continue;
        }
        lf += units[i] == u'\n';
        cr += units[i] == u'\r';
    }
    line_ += int(cr == 0 ? lf : LineOf(piece, piece.size()) - 1);
    return true;
}

} // namespace tarvane
