#pragma once
// Documents on disk are plain text. A file's bytes are decoded into the text the document
// window shows plus the format needed to write that text back byte for byte: the character
// set, the byte-order mark and the line-end style.
//
// Decoding: bytes that are valid UTF-8 are UTF-8 (an initial byte-order mark is noted and
// left out of the text); anything else is Windows-1252, whose 256 byte values all map to
// distinct characters, so every such file round-trips. A NUL byte anywhere means the data
// is not text. Line breaks (CR LF, LF or CR) all become '\n' in the text, and the style
// used most often becomes the file's style; ties go to LF, then CR LF. A file without any
// line break has the style LF.
//
// Encoding: every line break of the text (CR LF, LF or a lone CR) is written in the
// format's style, the text in the format's character set, behind the byte-order mark when
// the format has one. A character the character set cannot hold is never replaced: the
// encoder reports it and produces no bytes. A UTF-8 text that begins with U+FEFF is written
// behind a mark even when the format has none, so that the character reads back as itself.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace tarvane {

enum class TextEncoding { Utf8, Windows1252 };
enum class LineEnd { CrLf, Lf, Cr };

struct TextFileFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    LineEnd lineEnd = LineEnd::Lf; // a new document: UTF-8 without mark, LF line ends
    friend bool operator==(const TextFileFormat &, const TextFileFormat &) = default;
};

struct LineEndCounts {
    qsizetype crLf = 0;
    qsizetype lf = 0;
    qsizetype cr = 0;
};

struct DecodedTextFile {
    QString text; // line breaks as '\n'
    TextFileFormat format;
    LineEndCounts lineEnds;
    // More than one line-end style: saving writes every break in the majority style.
    bool mixedLineEnds() const;
};

struct EncodedTextFile {
    QByteArray bytes;           // empty when a character could not be encoded
    qsizetype badPosition = -1; // index in the text of the first character that failed
    char32_t badCharacter = 0;  // that character (a whole code point)
    int badLine = 0;            // its line, from 1
    bool ok() const { return badPosition < 0; }
};

// The usual name of a character set: "UTF-8", "Windows-1252".
QString EncodingName(TextEncoding encoding);
// The name of a line-end style: "CR LF", "LF", "CR".
QString LineEndName(LineEnd lineEnd);

// Whether the data holds a NUL byte, which no text file of ours does.
bool IsBinaryData(const QByteArray &bytes);

// The text and format of a file's bytes; nullopt when the data is not text.
std::optional<DecodedTextFile> DecodeTextFile(const QByteArray &bytes);

// A large file's text made piece by piece, so that the whole text is never held beside the
// file's bytes. ScanTextFile finds in the bytes what DecodeTextFile would, without decoding
// them; the pieces, taken in order from bodyStart with TextPieceEnd and decoded with
// DecodeTextPiece, are together exactly DecodeTextFile's text.
struct TextFileScan {
    TextFileFormat format;
    LineEndCounts lineEnds;
    qsizetype bodyStart = 0;   // the first byte after a byte-order mark
    qsizetype length = 0;      // of the text, in UTF-16 units
    qsizetype longestLine = 0; // the most UTF-16 units between two line breaks
};
// nullopt when the data is not text.
std::optional<TextFileScan> ScanTextFile(QByteArrayView bytes);
// Where a piece of about pieceBytes that starts at `from` ends: just after a line feed when
// one follows within twice that, else before a character that does not continue the last
// (never between CR and LF); the end of the bytes at the latest.
qsizetype TextPieceEnd(QByteArrayView bytes, qsizetype from, qsizetype pieceBytes);
// The text of bytes [from, to) as the scan decodes it, line breaks as '\n'.
QString DecodeTextPiece(QByteArrayView bytes, qsizetype from, qsizetype to,
                        const TextFileScan &scan);

// The bytes of a text (line breaks CR LF, LF or CR) in a format.
EncodedTextFile EncodeTextFile(QStringView text, const TextFileFormat &format);

// A text encoded piece by piece, in order, for a file written as it is made. The pieces'
// bytes one after the other are EncodeTextFile's bytes of the whole text, and a failure
// names the same position (in the whole text), character and line, as long as every piece
// but the last is whole: it does not end in a CR (whose LF may follow) or in the first half
// of a surrogate pair.
class TextPieceEncoder {
public:
    explicit TextPieceEncoder(const TextFileFormat &format) : format_(format) {}
    // How much of the text at hand makes a whole piece: all of it when nothing follows,
    // else all but a last CR or high surrogate.
    static qsizetype WholePieceLength(QStringView text, bool moreFollows);
    // Appends the piece's bytes; false, with nothing appended, when it holds a character
    // the format's character set cannot hold (failure() tells which).
    bool encode(QStringView piece, QByteArray &bytes);
    const EncodedTextFile &failure() const { return failure_; }

private:
    TextFileFormat format_;
    qsizetype position_ = 0; // of the next piece in the whole text
    int line_ = 1;           // the line it starts in
    EncodedTextFile failure_;
};

// The style of most line breaks; ties go to LF, then CR LF; no breaks at all: LF.
LineEnd MajorityLineEnd(const LineEndCounts &counts);

// The character Windows-1252 gives a byte; the five bytes the character set leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same
// number, so that they survive a round trip.
char16_t Windows1252Char(unsigned char byte);
// The byte of a character in Windows-1252, or nullopt when the set cannot hold it.
std::optional<unsigned char> Windows1252Byte(char32_t ch);

} // namespace tarvane
