#include "core/FileReferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace tarvane {

namespace {

// What a reference must percent-encode.
struct Encoding {
    bool bareName = false;  // a relative address of one name: ":" too
    bool noBlanks = false;  // blanks and the other characters a URL may not hold
    bool asciiOnly = false; // every letter beyond ASCII
};

// Quotes end the attribute the reference is written into, "<" and ">" look like the ends of
// a tag, "&" starts a character reference, and control characters have no place in a tag.
bool BreaksTag(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '"' || c == '<' || c == '>' || c == '&';
}

// "%" starts an escape ("100%41.html" would be read as "100A.html"), "#" a fragment and "?"
// a query, and a browser reads a backslash as "/".
bool LeadsElsewhere(unsigned char c) {
    return c == '%' || c == '#' || c == '?' || c == '\\';
}

bool NeedsEncoding(unsigned char c, const Encoding &encoding) {
    if (c >= 0x80)
        return encoding.asciiOnly;
    if (BreaksTag(c) || LeadsElsewhere(c))
        return true;
    // "mailto:me.htm" as a relative address would be an address of its own.
    if (encoding.bareName && c == ':')
        return true;
    static const QByteArray unsafe = QByteArrayLiteral(" `{}|^[]");
    return encoding.noBlanks && unsafe.contains(char(c));
}

// Percent-encodes the UTF-8 bytes of text that the encoding does not allow.
QString PercentEncoded(const QString &text, Encoding encoding) {
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (NeedsEncoding(c, encoding)) {
            out.append('%');
            out.append(QByteArray::number(c >> 4, 16).toUpper());
            out.append(QByteArray::number(c & 0xF, 16).toUpper());
        } else {
            out.append(byte);
        }
    }
    // A U+FEFF at the start is a letter of the name: it must not be taken for a byte order
    // mark and dropped.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(out);
}

bool EndsInGif(const QString &path) {
    return path.right(3).toUpper() == QLatin1String("GIF");
}

quint16 LittleEndian16(const QByteArray &bytes, int offset) {
    return quint16(static_cast<unsigned char>(bytes[offset]) |
                   static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

} // namespace

bool IsExistingFile(const QString &path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.fileName().startsWith(u'.');
}

QString CollapseSeparators(const QString &path) {
    static const QRegularExpression runs(QStringLiteral("/{2,}"));
    return QString(path).replace(runs, QStringLiteral("/"));
}

QString FileNameOnly(const QString &path) {
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

QString ShortPathName(const QString &path) {
    return IsExistingFile(path) ? path : QString();
}

QString MakeFileReference(const QString &path, const FileReferenceOptions &options) {
    if (!IsExistingFile(path))
        return QString();
    // The path as given, made absolute; ".." and links stay as the user chose them.
    QString full =
        CollapseSeparators(QDir::isRelativePath(path) ? QDir::currentPath() + u'/' + path : path);
    if (options.shortNames)
        full = ShortPathName(full);
    // "Sub\/" has nothing to do: a "\" here is part of a name, never a separator.
    if (options.stripPath)
        return PercentEncoded(FileNameOnly(full), {true, options.shortNames, options.shortNames});
    return QStringLiteral("file://") + PercentEncoded(full, {false, true, options.shortNames});
}

std::optional<GifSize> ReadGifSize(const QString &path) {
    // Only ordinary files are opened: a pipe named "x.gif" would never answer.
    if (!EndsInGif(path) || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(10);
    if (header.size() < 10 || !header.startsWith("GIF"))
        return std::nullopt;
    return GifSize{QString::number(LittleEndian16(header, 6)),
                   QString::number(LittleEndian16(header, 8))};
}

TagPair LinkTags(const QString &reference, TagCase tagCase) {
    const bool upper = tagCase == TagCase::Upper;
    return {(upper ? QStringLiteral("<A HREF=\"") : QStringLiteral("<a href=\"")) + reference +
                QStringLiteral("\">"),
            upper ? QStringLiteral("</A>") : QStringLiteral("</a>")};
}

TagPair EmbedTags(const QString &reference, TagCase tagCase) {
    const bool upper = tagCase == TagCase::Upper;
    return {(upper ? QStringLiteral("<EMBED SRC=\"") : QStringLiteral("<embed src=\"")) +
                reference + QStringLiteral("\">"),
            upper ? QStringLiteral("</EMBED>") : QStringLiteral("</embed>")};
}

QString ImageTagForFile(const QString &path, const FileReferenceOptions &options, TagCase tagCase) {
    const bool upper = tagCase == TagCase::Upper;
    const QString opening =
        (upper ? QStringLiteral("<IMG SRC=\"") : QStringLiteral("<img src=\"")) +
        MakeFileReference(path, options) + u'"';
    if (!EndsInGif(path))
        return opening + u'>';
    const std::optional<GifSize> size = ReadGifSize(path);
    if (!size)
        return QString();
    return opening + (upper ? QStringLiteral(" HEIGHT=\"") : QStringLiteral(" height=\"")) +
           size->height + (upper ? QStringLiteral("\" WIDTH=\"") : QStringLiteral("\" width=\"")) +
           size->width + QStringLiteral("\">");
}

} // namespace tarvane
