#include "core/FileReferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tarvane {

namespace {

enum class Encoding {
    BareName,     // only what would break the tag: quotes and control characters
    Address,      // also blanks and what would end or split an address
    AsciiAddress, // the same, and every letter beyond ASCII
};

bool BreaksTag(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '"';
}

bool BreaksAddress(unsigned char c) {
    static const QByteArray delimiters = QByteArrayLiteral(" \"#%<>?`{}\\|^[]");
    return BreaksTag(c) || delimiters.contains(char(c));
}

// Percent-encodes the UTF-8 bytes of text that the encoding does not allow.
QString PercentEncoded(const QString &text, Encoding encoding) {
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        bool encode = false;
        switch (encoding) {
        case Encoding::BareName:
            encode = BreaksTag(c);
            break;
        case Encoding::Address:
            encode = c < 0x80 && BreaksAddress(c);
            break;
        case Encoding::AsciiAddress:
            encode = c >= 0x80 || BreaksAddress(c);
            break;
        }
        if (encode) {
            out.append('%');
            out.append(QByteArray::number(c >> 4, 16).toUpper());
            out.append(QByteArray::number(c & 0xF, 16).toUpper());
        } else {
            out.append(byte);
        }
    }
    return QString::fromUtf8(out);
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
        return PercentEncoded(FileNameOnly(full),
                              options.shortNames ? Encoding::AsciiAddress : Encoding::BareName);
    return QStringLiteral("file://") +
           PercentEncoded(full, options.shortNames ? Encoding::AsciiAddress : Encoding::Address);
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
