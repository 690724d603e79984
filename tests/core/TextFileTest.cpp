// Document files: decoding bytes into text and format, and encoding them back byte for byte.

#include "core/TextFile.h"
#include "support/TextFileFixtures.h"

#include <QRandomGenerator>
#include <QSet>
#include <gtest/gtest.h>

namespace tarvane {
namespace {

// Checks that document files survive decoding and encoding, and that text which cannot be encoded
// is reported with its place. The whole-file functions EncodeTextFile and DecodeTextFile are the
// measure for the work in pieces: TextPieceEncoder must give the same bytes and failures, and
// ScanTextFile with TextPieceEnd and DecodeTextPiece the same text. ScanTextFile is in turn held
// against ScanByteByByte, a slow model written out below. The random files come from fixed seeds,
// so a failing round comes up again in the next run.
QByteArray Bytes(const char *s) {
    return QByteArray(s);
}

// A text as written (QString::fromUtf16 would drop a leading U+FEFF).
QString Text(const char16_t *s) {
    return QStringView(s).toString();
}

TEST(TextFile, DecodingThenEncodingGivesTheSameBytes) {
    for (const test::RoundTrip &c : test::RoundTrips()) {
        SCOPED_TRACE(c.name);
        const std::optional<DecodedTextFile> decoded = DecodeTextFile(c.bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->format.encoding, c.encoding);
        EXPECT_EQ(decoded->format.byteOrderMark, c.mark);
        EXPECT_EQ(decoded->format.lineEnd, c.lineEnd);
        // Encoding writes a single style of line end, so only a file without a mix can come back
        // byte for byte.
        EXPECT_FALSE(decoded->mixedLineEnds());
        EXPECT_EQ(decoded->text, c.text);
        // The text alone has lost the mark, the character set and the style of line end; the
        // decoded format has to bring them back.
        const EncodedTextFile encoded = EncodeTextFile(decoded->text, decoded->format);
        ASSERT_TRUE(encoded.ok());
        EXPECT_EQ(encoded.bytes, c.bytes);
    }
}

TEST(TextFile, EveryCharacterOfATextComesBackThroughItsFile) {
    // U+FEFF is a byte order mark at the start of a file but a character in the text, and the two
    // must not be confused. U+2028 and U+2029 have to stay characters too, not become line breaks.
    // The texts use LF only, because decoding turns every line break into LF.
    const QString texts[] = {
        Text(u"\uFEFFx"),
        Text(u"\uFEFF\uFEFF<p>\n"),
        Text(u"\uFEFF"),
        Text(u"x\uFEFF"),
        Text(u"var s = \"a\u2028b\";\n\u2029\uFDD0\uFDD1\n"),
    };
    for (const QString &text : texts) {
        for (const bool mark : {false, true}) {
            for (const LineEnd lineEnd : {LineEnd::Lf, LineEnd::CrLf}) {
                SCOPED_TRACE(text.toStdString() + (mark ? " with mark" : " without mark") +
                             (lineEnd == LineEnd::Lf ? " LF" : " CR LF"));
                const EncodedTextFile encoded =
                    EncodeTextFile(text, {TextEncoding::Utf8, mark, lineEnd});
                ASSERT_TRUE(encoded.ok());
                const std::optional<DecodedTextFile> decoded = DecodeTextFile(encoded.bytes);
                ASSERT_TRUE(decoded);
                EXPECT_EQ(decoded->text, text);
            }
        }
    }
    // Without a mark of its own, a text beginning with U+FEFF gets one in front.
    EXPECT_EQ(EncodeTextFile(Text(u"\uFEFFx"), {}).bytes, Bytes("\xEF\xBB\xBF\xEF\xBB\xBFx"));
    // Further on, U+FEFF needs no mark in front of it, since only the first three bytes of a file
    // can be read as one.
    EXPECT_EQ(EncodeTextFile(Text(u"x\uFEFF"), {}).bytes, Bytes("x\xEF\xBB\xBF"));
}

TEST(TextFile, MixedLineEndsAreSavedInTheMajorityStyle) {
    struct Case {
        const char *name;
        QByteArray bytes;
        LineEnd majority;
        QByteArray saved;
    };
    // Ties are settled in the order LF, CR LF, CR. In the last case "\r\r\n" is a CR followed by a
    // CR LF, which makes one CR against two CR LF; the lone CR is then saved as CR LF, and the
    // empty line between the two stays.
    const Case cases[] = {
        {"MostlyCrLf", "a\r\nb\r\nc\nd", LineEnd::CrLf, "a\r\nb\r\nc\r\nd"},
        {"MostlyCr", "a\rb\rc\r\nd", LineEnd::Cr, "a\rb\rc\rd"},
        {"TieOfLfAndCrLfGoesToLf", "a\nb\r\nc", LineEnd::Lf, "a\nb\nc"},
        {"TieOfLfAndCrGoesToLf", "a\rb\nc", LineEnd::Lf, "a\nb\nc"},
        {"TieOfCrLfAndCrGoesToCrLf", "a\r\nb\rc", LineEnd::CrLf, "a\r\nb\r\nc"},
        {"CrThenCrLfIsTwoBreaks", "a\r\r\nb\r\n", LineEnd::CrLf, "a\r\n\r\nb\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DecodedTextFile> decoded = DecodeTextFile(c.bytes);
        ASSERT_TRUE(decoded);
        EXPECT_TRUE(decoded->mixedLineEnds());
        EXPECT_EQ(decoded->format.lineEnd, c.majority);
        // The text holds LF alone, so of the mix only the majority in the format is left for
        // saving.
        EXPECT_FALSE(decoded->text.contains(u'\r'));
        EXPECT_EQ(EncodeTextFile(decoded->text, decoded->format).bytes, c.saved);
    }
}

TEST(TextFile, EveryLineBreakOfTheWindowTextIsWrittenInTheFilesStyle) {
    // The window gives its text with CR LF; text typed or pasted may bring LF or CR.
    const QString text = "a\r\nb\nc\rd\r\n";
    struct Case {
        LineEnd style;
        QByteArray bytes;
    };
    const Case cases[] = {{LineEnd::Lf, "a\nb\nc\nd\n"},
                          {LineEnd::CrLf, "a\r\nb\r\nc\r\nd\r\n"},
                          {LineEnd::Cr, "a\rb\rc\rd\r"}};
    for (const Case &c : cases) {
        // The text is plain ASCII, so both character sets must give the same bytes.
        for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
            const EncodedTextFile encoded = EncodeTextFile(text, {encoding, false, c.style});
            ASSERT_TRUE(encoded.ok());
            EXPECT_EQ(encoded.bytes, c.bytes) << int(c.style) << " " << int(encoding);
        }
    }
}

TEST(TextFile, ANewDocumentIsUtf8WithoutMarkAndLf) {
    // Other tests pass an empty format and rely on these defaults.
    const TextFileFormat fresh;
    EXPECT_EQ(fresh.encoding, TextEncoding::Utf8);
    EXPECT_FALSE(fresh.byteOrderMark);
    EXPECT_EQ(fresh.lineEnd, LineEnd::Lf);
    EXPECT_EQ(EncodeTextFile(QString::fromUtf8("é\r\nx"), fresh).bytes, Bytes("\xC3\xA9\nx"));
}

TEST(TextFile, CharactersTheCharacterSetCannotHoldAreReportedNotReplaced) {
    struct Case {
        const char *name;
        QString text;
        TextEncoding encoding;
        // Counts UTF-16 units of the text as given, before line breaks are converted: in "€
        // ok\r\nb → c" the CR and LF take 4 and 5, which puts the arrow at 8.
        qsizetype position;
        // The whole code point where the two halves of a pair belong together, but the bare
        // surrogate where one stands alone.
        char32_t character;
        int line;
    };
    const Case cases[] = {
        {"ArrowIn1252", QString::fromUtf8("€ ok\r\nb → c"), TextEncoding::Windows1252, 8, 0x2192,
         2},
        {"C1ControlThat1252Maps", QString::fromUtf16(u"x\n\u0080"), TextEncoding::Windows1252, 2,
         0x80, 2},
        {"PairIn1252", QString::fromUtf8("a\rb\nc😀"), TextEncoding::Windows1252, 5, 0x1F600, 3},
        {"LoneSurrogateInUtf8", QString::fromUtf16(u"ab\xD800z"), TextEncoding::Utf8, 2, 0xD800, 1},
        {"LoneLowSurrogateInUtf8", QString::fromUtf16(u"a\nb\xDC00"), TextEncoding::Utf8, 3, 0xDC00, 2},
        {"HighSurrogateAtTheEnd", QString::fromUtf16(u"\U0001F600\xD83D"), TextEncoding::Utf8, 2,
         0xD83D, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const EncodedTextFile encoded = EncodeTextFile(c.text, {c.encoding, false, LineEnd::Lf});
        EXPECT_FALSE(encoded.ok());
        // A failure leaves no partial output that could be saved by mistake.
        EXPECT_TRUE(encoded.bytes.isEmpty());
        EXPECT_EQ(encoded.badPosition, c.position);
        EXPECT_EQ(encoded.badCharacter, c.character);
        EXPECT_EQ(encoded.badLine, c.line);
    }
}

// A text encoded in whole pieces of at most `size` units, as a file written as it is made.
EncodedTextFile EncodeInPieces(QStringView text, const TextFileFormat &format, qsizetype size) {
    // One encoder serves all pieces, since the place of a failure is counted from the start of the
    // text and not of the piece.
    TextPieceEncoder encoder(format);
    EncodedTextFile out;
    for (qsizetype at = 0; at < text.size();) {
        // A window of one CR or high surrogate is no piece: it takes what follows too.
        qsizetype n = 0;
        // Widens the window until it holds a whole piece. At size 1 a CR before LF gives 0, and
        // the next window of two takes both. The flag says whether text follows; at the end of the
        // text it is false, so a last CR or lone surrogate must be accepted as it is.
        for (qsizetype w = std::min(size, text.size() - at); n == 0; ++w)
            n = TextPieceEncoder::WholePieceLength(text.sliced(at, w), at + w < text.size());
        // The bytes gathered so far are dropped on failure, just as the whole-text encoder returns
        // none.
        if (!encoder.encode(text.sliced(at, n), out.bytes))
            return encoder.failure();
        at += n;
    }
    return out;
}

TEST(TextFile, ATextEncodedInPiecesGivesTheBytesAndFailuresOfTheWhole) {
    // Every cut a piece can take: between CR and LF, inside a surrogate pair, after a
    // leading U+FEFF, before and after the character that cannot be held.
    const QString texts[] = {
        QString::fromUtf16(u"\uFEFFa\r\nb\rc\n\r\n\U0001F600d\r"),
        QString::fromUtf8("caf\xC3\xA9\r\n\r\r\nline\nend"),
        QString::fromUtf8("a\rb\nc \xE2\x86\x92 d\r\ne"), // an arrow: not in Windows-1252
        QString::fromUtf16(u"x\r\ny\xD800z\n"),               // a lone surrogate
        QString::fromUtf16(u"\n\n\uFEFF\r"),
    };
    for (const QString &text : texts) {
        for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
            for (const LineEnd style : {LineEnd::CrLf, LineEnd::Lf, LineEnd::Cr}) {
                for (const bool mark : {false, true}) {
                    // Windows-1252 has no byte order mark, so the mark is asked for with UTF-8
                    // only.
                    const TextFileFormat format{encoding, mark && encoding == TextEncoding::Utf8,
                                                style};
                    const EncodedTextFile whole = EncodeTextFile(text, format);
                    // Going through every size up to the full length moves the cuts across all
                    // places of the text.
                    for (qsizetype size = 1; size <= text.size(); ++size) {
                        SCOPED_TRACE(testing::Message() << text.toStdString() << " piece " << size
                                                        << " style " << int(style) << " set "
                                                        << int(encoding) << " mark " << mark);
                        const EncodedTextFile pieces = EncodeInPieces(text, format, size);
                        EXPECT_EQ(pieces.ok(), whole.ok());
                        EXPECT_EQ(pieces.bytes, whole.bytes);
                        EXPECT_EQ(pieces.badPosition, whole.badPosition);
                        EXPECT_EQ(pieces.badCharacter, whole.badCharacter);
                        EXPECT_EQ(pieces.badLine, whole.badLine);
                    }
                }
            }
        }
    }
}

TEST(TextFile, EveryWindows1252ByteHasItsOwnCharacter) {
    // No character may come from two bytes. Together with the way back through Windows1252Byte
    // this makes the table reversible, which the byte for byte saving of such files depends on.
    QSet<char16_t> seen;
    for (int b = 0; b < 256; ++b) {
        const char16_t ch = Windows1252Char(static_cast<unsigned char>(b));
        EXPECT_FALSE(seen.contains(ch)) << b;
        seen.insert(ch);
        EXPECT_EQ(Windows1252Byte(ch), std::optional<unsigned char>(b)) << b;
    }
    EXPECT_EQ(Windows1252Char(0x80), u'€');
    EXPECT_EQ(Windows1252Char(0x9F), u'Ÿ');
    // Windows-1252 assigns no character to this byte. It becomes the control character of the same
    // number, so that a file containing it can still be opened and saved unchanged.
    EXPECT_EQ(Windows1252Char(0x8D), u'\u008D');
}

// The text of a file made piece by piece, pieces of about pieceBytes.
std::optional<DecodedTextFile> DecodeInPieces(const QByteArray &bytes, qsizetype pieceBytes) {
    // The scan has to see the whole file before the first piece is decoded: one broken byte at the
    // very end turns the entire file, pieces before it included, into Windows-1252.
    const std::optional<TextFileScan> scan = ScanTextFile(bytes);
    if (!scan)
        return std::nullopt;
    DecodedTextFile decoded;
    decoded.format = scan->format;
    decoded.lineEnds = scan->lineEnds;
    // Starts behind the byte order mark, which is part of the format and not of the text.
    for (qsizetype from = scan->bodyStart; from < bytes.size();) {
        const qsizetype to = TextPieceEnd(bytes, from, pieceBytes);
        // The loop moves on only by the length of the piece, so each piece has to take at least
        // one byte, even if the size asked for is smaller than the character there.
        EXPECT_GT(to, from);
        decoded.text += DecodeTextPiece(bytes, from, to, *scan);
        from = to;
    }
    // The scan must foretell the length exactly, in UTF-16 units and with each line break as one.
    EXPECT_EQ(decoded.text.size(), scan->length);
    qsizetype longest = 0;
    // Splitting at LF is enough because decoded text has no CR; the break itself is not counted in
    // the line.
    for (const QStringView line : QStringView(decoded.text).split(u'\n'))
        longest = std::max(longest, line.size());
    EXPECT_EQ(longest, scan->longestLine);
    return decoded;
}

void ExpectSameDecoding(const QByteArray &bytes, qsizetype pieceBytes) {
    const std::optional<DecodedTextFile> whole = DecodeTextFile(bytes);
    const std::optional<DecodedTextFile> pieces = DecodeInPieces(bytes, pieceBytes);
    // Both ways must agree on refusing a file as well. The assertion ends only this helper, so the
    // calling test goes on with its next file.
    ASSERT_EQ(whole.has_value(), pieces.has_value()) << bytes.toHex().toStdString();
    if (!whole)
        return;
    EXPECT_EQ(whole->text, pieces->text) << bytes.toHex().toStdString() << " " << pieceBytes;
    EXPECT_EQ(whole->format, pieces->format) << bytes.toHex().toStdString();
    EXPECT_EQ(whole->lineEnds.crLf, pieces->lineEnds.crLf);
    EXPECT_EQ(whole->lineEnds.lf, pieces->lineEnds.lf);
    EXPECT_EQ(whole->lineEnds.cr, pieces->lineEnds.cr);
}

TEST(TextFile, PiecesOfAFileAreTogetherItsWholeText) {
    for (const test::RoundTrip &c : test::RoundTrips()) {
        SCOPED_TRACE(c.name);
        // Sizes of 1 to 3 bytes ask for cuts inside CR LF and inside characters of several bytes,
        // where TextPieceEnd has to choose another place.
        for (qsizetype piece : {1, 2, 3, 7, 64 * 1024})
            ExpectSameDecoding(c.bytes, piece);
    }
    // Random bytes of what matters: line ends, multi-byte and broken sequences, marks.
    static const char *parts[] = {"a",
                                  "\r",
                                  "\n",
                                  "\r\n",
                                  "\xC3\xA9",
                                  "\xE2\x82\xAC",
                                  "\xF0\x9F\x98\x80",
                                  "\xEF\xBB\xBF",
                                  "\x80",
                                  "\xC3",
                                  "\xE2\x82",
                                  "\xED\xA0\x80",
                                  "\xFF",
                                  "<p>",
                                  " ",
                                  "\xC0\xAF",
                                  "\xF4\x90\x80\x80",
                                  "\xEF\xBF\xBE",
                                  "\xF8\x88\x80\x80\x80"};
    QRandomGenerator random(1216);
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes;
        const int count = random.bounded(30);
        // Mostly valid UTF-8, now and then a broken byte.
        const int partCount = random.bounded(4) == 0 ? int(std::size(parts)) : 7;
        // The order of the parts matters: the first seven are line ends and whole characters, so
        // files made of them alone are valid UTF-8. Anything broken has to be added behind them.
        for (int i = 0; i < count; ++i)
            bytes += parts[random.bounded(partCount)];
        if (random.bounded(10) == 0)
            bytes.prepend("\xEF\xBB\xBF");
        ExpectSameDecoding(bytes, 1 + random.bounded(9));
    }
    ExpectSameDecoding(QByteArray("a\0b"), 1);
}

// What a scan finds, read byte by byte: the plain reading the scan must always agree with.
std::optional<TextFileScan> ScanByteByByte(QByteArrayView bytes) {
    if (bytes.contains('\0'))
        return std::nullopt;
    TextFileScan scan;
    // The three bytes are a mark only if the rest is valid UTF-8. EF BB BF E9 is not, so it is
    // read as Windows-1252 from byte 0 and has four characters, the would-be mark included.
    const bool mark = bytes.startsWith("\xEF\xBB\xBF");
    if (bytes.sliced(mark ? 3 : 0).isValidUtf8()) {
        scan.format.byteOrderMark = mark;
        scan.bodyStart = mark ? 3 : 0;
    } else {
        scan.format.encoding = TextEncoding::Windows1252;
    }
    // The length of the current line in UTF-16 units, without its break.
    qsizetype line = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = scan.bodyStart; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            // At a CR the next byte decides: with LF behind it both make one break, and the extra
            // step keeps that LF from being counted again.
            if (c == '\n')
                ++scan.lineEnds.lf;
            else if (i + 1 < n && bytes[i + 1] == '\n')
                ++scan.lineEnds.crLf, ++i;
            else
                ++scan.lineEnds.cr;
            scan.longestLine = std::max(scan.longestLine, line);
            // Any break adds one, as it will be a single LF in the text: "a\r\nb" has length 3.
            scan.length += line + 1;
            line = 0;
            continue;
        }
        // In UTF-8 the first byte of a character stands for all of it and continuation bytes add
        // nothing. A first byte from F0 up means a character outside the basic plane, which takes
        // two units: F0 9F 98 80 gives 2 + 0 + 0 + 0, E2 82 AC gives 1.
        const auto b = static_cast<unsigned char>(c);
        if (scan.format.encoding == TextEncoding::Windows1252)
            line += 1;
        else
            line += (b & 0xC0) == 0x80 ? 0 : b >= 0xF0 ? 2 : 1;
    }
    // The last line has no break to close it, so it is added here; after a final break it is empty
    // and adds nothing.
    scan.longestLine = std::max(scan.longestLine, line);
    scan.length += line;
    // Taken from the code under test rather than modelled here; its choice in ties is checked with
    // the mixed line ends above.
    scan.format.lineEnd = MajorityLineEnd(scan.lineEnds);
    return scan;
}

void ExpectSameScan(const QByteArray &bytes) {
    const std::optional<TextFileScan> expected = ScanByteByByte(bytes);
    const std::optional<TextFileScan> scan = ScanTextFile(bytes);
    // Long files are shown by size and first 100 bytes only, to keep the messages readable.
    const std::string shown = bytes.size() <= 200 ? bytes.toHex().toStdString()
                                                  : std::to_string(bytes.size()) + " bytes from " +
                                                        bytes.first(100).toHex().toStdString();
    ASSERT_EQ(scan.has_value(), expected.has_value()) << shown;
    if (!scan)
        return;
    EXPECT_EQ(scan->format, expected->format) << shown;
    EXPECT_EQ(scan->bodyStart, expected->bodyStart) << shown;
    EXPECT_EQ(scan->lineEnds.crLf, expected->lineEnds.crLf) << shown;
    EXPECT_EQ(scan->lineEnds.lf, expected->lineEnds.lf) << shown;
    EXPECT_EQ(scan->lineEnds.cr, expected->lineEnds.cr) << shown;
    EXPECT_EQ(scan->length, expected->length) << shown;
    EXPECT_EQ(scan->longestLine, expected->longestLine) << shown;
}

TEST(TextFile, TheScanFindsWhatReadingByteByByteFinds) {
    const QByteArray mark("\xEF\xBB\xBF");
    const QByteArray smile("\xF0\x9F\x98\x80"); // two UTF-16 units
    // Lengths about the blocks the scan counts in, and about the few bytes it reads in place.
    const int lengths[] = {0, 1, 7, 8, 15, 16, 17, 31, 32, 33, 239, 240, 241, 479, 480, 481, 5000};
    // Cases with a NUL state their length, because a QByteArray made from a bare C string ends at
    // the first NUL.
    std::vector<QByteArray> cases = {
        "",
        "\r",
        "\n",
        "\r\n",
        "\n\r",
        "\r\r\n",
        "\r\n\n",
        "a\r",
        "a\rb",
        "a\r\n\r",
        "\n\n\n",
        "\r\r",
        mark,
        mark + "\r",
        mark + "\r\n",
        mark + "\n" + mark,
        mark + "\xE9",
        mark + "\xE9\r\n",
        "\xEF\xBB",
        "\xEF\xBB\r\n",
        QByteArray(1, '\0'),
        QByteArray("a\0", 2),
        QByteArray("\0\n", 2),
        mark + QByteArray(1, '\0'),
        QByteArray("\xE9\0", 2),
        "\xE9\r\n\xE9\r",
        "\x80",
        "\xC3\xA9",
        smile,
        smile + "\r\n" + smile + smile,
        test::MegabyteLine(),
    };
    for (const int length : lengths) {
        // One unit for each character length in UTF-8, and E9, which alone is not valid UTF-8 and
        // so takes the scan through its Windows-1252 branch.
        for (const QByteArray &unit : {QByteArray("x"), QByteArray("\xC3\xA9"),
                                       QByteArray("\xE2\x82\xAC"), smile, QByteArray("\xE9")}) {
            const QByteArray line = unit.repeated(length);
            cases.push_back(line);
            cases.push_back(line + "\n");
            cases.push_back(line + "\r");
            // The three bytes in front shift the line, so that its characters meet the block
            // limits at other offsets.
            cases.push_back("ab\n" + line + "\r\nc");
            cases.push_back(mark + line);
            cases.push_back(line + QByteArray(1, '\0'));
        }
        // A CR LF across the end of a block, a NUL at its last byte.
        cases.push_back(QByteArray(length, 'y') + "\r\n" + QByteArray(length, 'z'));
        cases.push_back(QByteArray(length, 'y') + QByteArray(1, '\0') + QByteArray(300, 'z'));
        cases.push_back(QByteArray(length, 'y') + "\r" + QByteArray(300, 'z') + "\r\n");
    }
    // One huge line, in each character set and at the end of lines that grow or shrink.
    cases.push_back(QByteArray("\xC3\xA9\xE2\x82\xAC").repeated(300000) + smile);
    cases.push_back(QByteArray("caf\xE9 ").repeated(300000));
    QByteArray growing;
    QByteArray shrinking;
    // The longest line comes last in one file and first in the other, so neither keeping the first
    // maximum nor taking the latest line would pass. The remainder by 3 rotates the three line
    // ends.
    for (int i = 0; i < 400; ++i) {
        growing += QByteArray(i, 'g') + (i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r\n" : "\r");
        shrinking += smile.repeated(400 - i) + "\n";
    }
    cases.push_back(growing);
    cases.push_back(shrinking);
    // A single E9 at the very end makes the whole file Windows-1252 after all the ASCII lines
    // looked like UTF-8.
    cases.push_back(growing + "\xE9");
    for (const QByteArray &bytes : cases)
        ExpectSameScan(bytes);

    // Random files of what matters: ASCII, characters of two, three and four bytes, broken
    // sequences, NUL, the three line ends, short lines and very long ones.
    static const char *parts[] = {
        "a",        "<p>",          "\r",           "\n",
        "\r\n",     "\xC3\xA9",     "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
        "\n\n",     "\xEF\xBB\xBF", "\x80",         "\xC3",
        "\xE2\x82", "\xFF",         "\xED\xA0\x80", "\xF8\x88\x80\x80\x80"};
    QRandomGenerator random(2606);
    for (int round = 0; round < 1500; ++round) {
        QByteArray bytes;
        if (random.bounded(8) == 0)
            bytes += mark;
        // Mostly valid UTF-8, now and then a broken byte; now and then a NUL.
        const int partCount = random.bounded(4) == 0 ? int(std::size(parts)) : 10;
        const int pieces = random.bounded(60);
        for (int i = 0; i < pieces; ++i) {
            // About one piece in twenty is a long run and one in two hundred a NUL. NULs stay rare
            // because a single one makes the whole file count as binary and leaves nothing else to
            // compare.
            const int kind = random.bounded(20);
            if (kind == 0) { // a long run of one character
                const int length =
                    random.bounded(4) == 0 ? random.bounded(20000) : random.bounded(600);
                // Mostly "a"; one run in eight uses the parts 5 to 7, the characters of two, three
                // and four bytes. These indices depend on the order of the table.
                bytes += QByteArray(parts[random.bounded(8) == 0 ? 5 + random.bounded(3) : 0])
                             .repeated(length);
            } else if (kind == 1 && random.bounded(10) == 0) {
                bytes += '\0';
            } else {
                bytes += parts[random.bounded(partCount)];
            }
        }
        ExpectSameScan(bytes);
        // Decoding twice is slower than scanning, so only each tenth file goes through it, with
        // pieces of 1 to 4096 bytes.
        if (round % 10 == 0)
            ExpectSameDecoding(bytes, 1 + random.bounded(4096));
    }
}

TEST(TextFile, DataWithANulByteIsNotText) {
    // The second case is UTF-16 text with its own mark. Its ASCII letters bring NUL bytes along,
    // so it is refused like other binary data.
    for (const QByteArray &bytes :
         {QByteArray("a\0b", 3), QByteArray("\xFF\xFEh\0i\0", 6), QByteArray(1, '\0')}) {
        EXPECT_TRUE(IsBinaryData(bytes));
        EXPECT_FALSE(DecodeTextFile(bytes));
    }
    EXPECT_FALSE(IsBinaryData("plain"));
}

} // namespace
} // namespace tarvane
