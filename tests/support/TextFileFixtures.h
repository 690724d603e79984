/*
 * Supplies a table of sample documents, each pairing raw bytes with the encoding, byte order mark,
 * line ending and text they stand for. A test can check a row in both directions, decoding the
 * bytes to the other fields and encoding those back to the same bytes. The rows cover UTF-8,
 * Windows-1252 as the fallback for malformed UTF-8, the three line endings and one very long line.
 */
#pragma once
// Document files that must come back byte for byte after opening and saving, with the text
// and format they decode to.

#include "core/TextFile.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace tarvane::test {

struct RoundTrip {
    const char *name;
    QByteArray bytes;
    TextEncoding encoding;
    // True when the bytes EF BB BF were taken as a mark and left out of text. If invalid UTF-8
    // follows them, they are three Windows-1252 characters in text and this is false.
    bool mark;
    // The text has "\n" whatever this says; a file without any line break counts as Lf.
    LineEnd lineEnd;
    QString text; // what the document window receives
};

// One line of 1 MB (words, as in a page written without line breaks).
inline QByteArray MegabyteLine() {
    // Eight bytes repeated 131072 times give 1048576, all before the first line break.
    return QByteArray("<p>word ").repeated(128 * 1024) + "\xC3\xA9\r\nend\r\n";
}

inline std::vector<RoundTrip> RoundTrips() {
    using E = TextEncoding;
    using L = LineEnd;
    // A hex escape takes in every hex digit after it, hence \x65 for the "e" after \x9F and the
    // literal split before "b". A lone C3 at the end lacks its second byte, so that whole file is
    // read as Windows-1252 and C3 becomes "Ã".
    return {
        {"Utf8Lf",
         QByteArray("<p>Gr\xC3\xBC\xC3\x9F\x65 \xE2\x86\x92 \xE4\xBA\x8C</p>\n<p>b</p>\n"), E::Utf8,
         false, L::Lf, QString::fromUtf8("<p>Grüße → 二</p>\n<p>b</p>\n")},
        {"Utf8WithMarkCrLf", QByteArray("\xEF\xBB\xBF<p>\xC3\xA9</p>\r\n<br>\r\n"), E::Utf8, true,
         L::CrLf, QString::fromUtf8("<p>é</p>\n<br>\n")},
        {"Utf8MarkTwiceKeepsTheSecond", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx"), E::Utf8, true,
         L::Lf, QString(QChar(0xFEFF)) + u'x'},
        {"Utf8OnlyTheMark", QByteArray("\xEF\xBB\xBF"), E::Utf8, true, L::Lf, QString()},
        {"Utf8OutsideTheBasicPlane", QByteArray("\xF0\x9F\x98\x80\n"), E::Utf8, false, L::Lf,
         QString::fromUtf8("😀\n")},
        {"Utf8LineAndParagraphSeparators",
         QByteArray("var s = \"a\xE2\x80\xA8"
                    "b\";\r\n\xE2\x80\xA9\r\nc\xE2\x80\xA9\r\n"),
         E::Utf8, false, L::CrLf, QString::fromUtf16(u"var s = \"a\u2028b\";\n\u2029\nc\u2029\n")},
        {"Utf8FrameNoncharacters", QByteArray("<\xEF\xB7\x90>\xEF\xB7\x91\n"), E::Utf8, false,
         L::Lf, QString::fromUtf16(u"<\uFDD0>\uFDD1\n")},
        {"Windows1252Accents", QByteArray("caf\xE9 na\xEFve \x80 \x93q\x94 \xA9\r\n"),
         E::Windows1252, false, L::CrLf, QString::fromUtf8("café naïve € “q” ©\n")},
        {"Windows1252UndefinedBytes", QByteArray("\x81\x8D\x8F\x90\x9D\xFF"), E::Windows1252, false,
         L::Lf, QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D\u00FF")},
        {"Utf8TruncatedAtTheEndIs1252", QByteArray("abc\xC3"), E::Windows1252, false, L::Lf,
         QString::fromUtf8("abcÃ")},
        {"OverlongUtf8Is1252", QByteArray("\xC0\xAF"), E::Windows1252, false, L::Lf,
         QString::fromUtf8("À¯")},
        {"EncodedSurrogateIs1252", QByteArray("\xED\xA0\x80"), E::Windows1252, false, L::Lf,
         QString::fromUtf8("í\u00A0€")},
        {"BeyondUnicodeIs1252", QByteArray("\xF4\x90\x80\x80"), E::Windows1252, false, L::Lf,
         QString::fromUtf8("ô\u0090€€")},
        {"MarkBeforeInvalidUtf8Is1252", QByteArray("\xEF\xBB\xBF\xE9"), E::Windows1252, false,
         L::Lf, QString::fromUtf8("ï»¿é")},
        {"CrOnly", QByteArray("a\rb\rc\r"), E::Utf8, false, L::Cr, "a\nb\nc\n"},
        {"LfWithoutFinalBreak", QByteArray("a\nb"), E::Utf8, false, L::Lf, "a\nb"},
        {"CrLfWithoutFinalBreak", QByteArray("a\r\nb"), E::Utf8, false, L::CrLf, "a\nb"},
        {"NoLineBreakAtAll", QByteArray("abc"), E::Utf8, false, L::Lf, "abc"},
        {"BlankLinesOnly", QByteArray("\r\n\r\n"), E::Utf8, false, L::CrLf, "\n\n"},
        {"LineOfOneMegabyte", MegabyteLine(), E::Utf8, false, L::CrLf,
         QString("<p>word ").repeated(128 * 1024) + QString::fromUtf8("é\nend\n")},
    };
}

} // namespace tarvane::test
