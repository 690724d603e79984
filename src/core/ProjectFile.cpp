/*
 * Turns a project into the bytes of its file and back, and describes the listed files for display.
 * Writing runs from the marker check through the text and its encoding to an atomic write. Reading
 * goes the other way, from a size check through decoding to a search for the markers. Either way a
 * project that breaks a rule gives nullopt or false, not a partial result. The parser has no
 * escapes to undo, which is why the writer must refuse texts that hold an end marker or a ";".
 */
#include "core/ProjectFile.h"

#include "core/ExtensionLists.h"
#include "core/FileBytes.h"
#include "core/FilePaths.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace tarvane {

namespace {

// ParseProjectText counts on each marker being three characters long: its + 3 and - 3 step over
// them.
const QLatin1String kNameStart("{!*"), kNameEnd("*!}");
const QLatin1String kNotesStart("(!*"), kNotesEnd("*!)");
const QLatin1String kEntryStart("[!*");
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// Every line break of the notes (CR LF, LF or a lone CR) as CR LF.
QString NotesWithCrLf(const QString &notes) {
    QString out;
    out.reserve(notes.size() + notes.size() / 16);
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const QChar c = notes.at(i);
        if (c == u'\r') {
            // CR LF is one break: without this skip "a\r\nb" would come out with two.
            if (i + 1 < notes.size() && notes.at(i + 1) == u'\n')
                ++i;
            out += NewLine;
        } else if (c == u'\n') {
            out += NewLine;
        } else {
            out += c;
        }
    }
    return out;
}

// Every line break of the notes as '\n'.
QString NotesWithLf(QString notes) {
    // The pairs must go first; replacing the lone CRs before them would turn each CR LF into two
    // breaks.
    notes.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    notes.replace(u'\r', u'\n');
    return notes;
}

// True for a high surrogate with no low one after it, or a low one on its own. UTF-8 cannot hold
// such a half, so the text would not read back as it was.
bool HasBrokenSurrogate(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

} // namespace

// Reports the first fault found, in the order name, notes, entries. A ";" in an entry's added text
// counts as a Location fault as well.
ProjectTextFault CheckProjectMarkers(const ProjectData &project) {
    if (project.name.contains(kNameEnd))
        return ProjectTextFault::Name;
    if (project.notes.contains(kNotesEnd))
        return ProjectTextFault::Notes;
    for (const ProjectEntry &entry : project.entries)
        if (entry.location.contains(u';') || entry.added.contains(u';'))
            return ProjectTextFault::Location;
    return ProjectTextFault::None;
}

QString ProjectText(const ProjectData &project) {
    QString text = kNameStart + project.name + kNameEnd + NewLine;
    text += kNotesStart + NotesWithCrLf(project.notes) + kNotesEnd + NewLine;
    for (const ProjectEntry &entry : project.entries)
        text += kEntryStart + entry.location + u';' + entry.added + QLatin1String(";]") + NewLine;
    return text + NewLine;
}

std::optional<QByteArray> EncodeProjectFile(const ProjectData &project) {
    if (CheckProjectMarkers(project) != ProjectTextFault::None)
        return std::nullopt;
    const QString text = ProjectText(project);
    if (HasBrokenSurrogate(text))
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        // The first character that does not fit drops the bytes gathered so far, and the whole
        // text is encoded again as UTF-8. One file never mixes the two encodings.
        const std::optional<unsigned char> byte = Windows1252Byte(c.unicode());
        if (!byte || c.isSurrogate())
            return QByteArray(kUtf8Mark) + text.toUtf8();
        bytes.append(char(*byte));
    }
    return bytes;
}

std::optional<QString> DecodeProjectFile(const QByteArray &bytes) {
    if (bytes.contains('\0'))
        return std::nullopt;
    if (bytes.startsWith(kUtf8Mark)) {
        // Stateless makes a sequence cut off at the end count as an error instead of being held
        // back for a next call. The result must become a QString before hasError is asked, since
        // the decoding happens in that conversion.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder(QByteArrayView(bytes).sliced(3));
        if (!decoder.hasError())
            return text;
    }
    // After a failed UTF-8 attempt the mark's three bytes are decoded here too. They end up before
    // the name marker, where the parser's search passes over them.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(Windows1252Char(static_cast<unsigned char>(byte)));
    return text;
}

std::optional<ProjectData> ParseProjectText(const QString &text) {
    ProjectData project;
    qsizetype notesFrom = 0;
    qsizetype entriesFrom = 0;
    const qsizetype nameStart = text.indexOf(kNameStart);
    if (nameStart >= 0) {
        // The search starts behind the start marker, so that "{!*!}" does not share its "*"
        // between both markers. For "{!*Site*!}" nameStart is 0 and nameEnd 7, which gives 7 - 0 -
        // 3 = 4 characters from position 3, and the entries are looked for from 10.
        const qsizetype nameEnd = text.indexOf(kNameEnd, nameStart + 3);
        if (nameEnd < 0)
            return std::nullopt;
        project.name = text.sliced(nameStart + 3, nameEnd - nameStart - 3);
        notesFrom = nameEnd;
        entriesFrom = nameEnd + 3;
    }
    const qsizetype notesStart = text.indexOf(kNotesStart, notesFrom);
    if (notesStart >= 0) {
        const qsizetype notesEnd = text.indexOf(kNotesEnd, notesStart + 3);
        if (notesEnd < 0)
            return std::nullopt;
        project.notes = NotesWithLf(text.sliced(notesStart + 3, notesEnd - notesStart - 3));
        entriesFrom = notesEnd + 3;
    }
    qsizetype p = entriesFrom;
    for (;;) {
        const qsizetype start = text.indexOf(kEntryStart, p);
        if (start < 0)
            break;
        // Only the two ";" bound an entry; the "]" and the line break that the writer adds are not
        // checked.
        const qsizetype first = text.indexOf(u';', start + 3);
        if (first < 0)
            return std::nullopt;
        const qsizetype second = text.indexOf(u';', first + 1);
        if (second < 0)
            return std::nullopt;
        ProjectEntry entry{text.sliced(start + 3, first - start - 3),
                           text.sliced(first + 1, second - first - 1)};
        if (!entry.location.isEmpty()) {
            // Entries with an empty location do not count towards the limit.
            if (project.entries.size() >= kMaxProjectEntries)
                return std::nullopt;
            project.entries.append(std::move(entry));
        }
        p = second;
    }
    return project;
}

std::optional<ProjectData> ReadProjectBytes(const QByteArray &bytes) {
    if (bytes.size() > kMaxProjectFileBytes)
        return std::nullopt;
    const std::optional<QString> text = DecodeProjectFile(bytes);
    if (!text)
        return std::nullopt;
    return ParseProjectText(*text);
}

std::optional<ProjectData> ReadProjectFile(const QString &path) {
    if (!IsAbsoluteFilePath(path))
        return std::nullopt;
    const QFileInfo info(path);
    // The size is tested before the file is loaded, so an oversized one is not read into memory.
    // ReadProjectBytes tests the bytes really read, as the file may have grown in between.
    if (!info.isFile() || info.size() > kMaxProjectFileBytes)
        return std::nullopt;
    const std::optional<QByteArray> bytes = ReadFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return ReadProjectBytes(*bytes);
}

bool WriteProjectFile(const QString &path, const ProjectData &project) {
    const std::optional<QByteArray> bytes = EncodeProjectFile(project);
    // A project that cannot be encoded stops here, before the old file is touched.
    return bytes && WriteFileAtomically(path, *bytes);
}

// The documents list is asked first, so an extension on both lists is a document. One on neither
// list is a plain file: without "gif" in the files list, a GIF gets no picture icon.
ProjectFileKind ProjectFileType(const QString &path, const QString &documents,
                                const QString &files) {
    const QString extension = GetExtension(path);
    const QString upper = extension.toUpper();
    if (IsInternetDocument(extension, documents))
        return {ProjectIcon::Document, QLatin1String("Internet ") + upper + QLatin1String(" Document")};
    if (!IsInternetDocument(extension, files))
        return {ProjectIcon::OtherFile, upper + QLatin1String(" File")};
    if (extension == QLatin1String("gif"))
        return {ProjectIcon::Picture, QStringLiteral("Internet GIF Image File")};
    if (extension == QLatin1String("jpeg") || extension == QLatin1String("jpg"))
        return {ProjectIcon::Picture, QStringLiteral("Internet Jpeg Image File")};
    if (extension == QLatin1String("mid") || extension == QLatin1String("midi"))
        return {ProjectIcon::Sound, QStringLiteral("Internet Midi Sound File")};
    if (extension == QLatin1String("avi"))
        return {ProjectIcon::Movie, QStringLiteral("Internet AVI Movie File")};
    if (extension == QLatin1String("mov"))
        return {ProjectIcon::Movie, QStringLiteral("Internet Quicktime Movie File")};
    if (extension == QLatin1String("wav") || extension == QLatin1String("wave"))
        return {ProjectIcon::Sound, QStringLiteral("Internet Wave Sound File")};
    return {ProjectIcon::OtherInternetFile, QLatin1String("Internet ") + upper + QLatin1String(" File")};
}

QString AddedStamp(const QDateTime &when) {
    const QDate date = when.date();
    const QTime time = when.time();
    // Hours 0 and 12 both show as 12; 20 gives 20 % 12 = 8, padded to "08" with PM.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1/%2/%3 %4:%5 %6")
        .arg(date.month())
        .arg(date.day())
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM"));
}

} // namespace tarvane
