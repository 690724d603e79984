#pragma once
// The project file (".tpj"): a project's name, notes and list of files, as text.
//
//     {!*Site*!}            the name between "{!*" and "*!}"
//     (!*a                  the notes between "(!*" and "*!)", their own line breaks
//     b*!)                  written as CR LF
//     [!*/web/index.htm;12/7/58 08:50 PM;]   one line a file: its location and when added
//                           and one more CR LF at the end
//
// Every line ends in CR LF. The file is Windows-1252 when every character of the project
// fits in it; otherwise it is UTF-8 behind a byte-order mark (EF BB BF), which the reader
// recognises. A file without that mark is read as Windows-1252, so every file of the old
// form reads back unchanged.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace tarvane {

struct ProjectEntry {
    QString location; // the file's path as added; never holds ";"
    QString added;    // when it was added, as text ("12/7/58 08:50 PM")
    friend bool operator==(const ProjectEntry &, const ProjectEntry &) = default;
};

struct ProjectData {
    QString name;  // one line
    QString notes; // line breaks as '\n'
    QList<ProjectEntry> entries;
    friend bool operator==(const ProjectData &, const ProjectData &) = default;
};

// The largest project file read, and the most entries one may hold: a project of more is
// no project of ours, and reading it would hold up the window.
inline constexpr qint64 kMaxProjectFileBytes = qint64(4) * 1024 * 1024;
inline constexpr qsizetype kMaxProjectEntries = 10000;

// Which text of a project would break its file's markers.
enum class ProjectTextFault {
    None,
    Name,     // the name holds "*!}"
    Notes,    // the notes hold "*!)"
    Location, // a location holds ";" (the reader ends a location at the first one)
};
ProjectTextFault CheckProjectMarkers(const ProjectData &project);

// The file's text: name line, notes, one line a file, the final CR LF. Notes' line breaks
// ('\n', a lone CR, CR LF) are each written as CR LF.
QString ProjectText(const ProjectData &project);

// The bytes of a project file: Windows-1252 when every character fits, else UTF-8 behind a
// byte-order mark. nullopt when the project cannot be stored: a marker fault (above) or a
// broken surrogate.
std::optional<QByteArray> EncodeProjectFile(const ProjectData &project);

// The text of a project file's bytes: UTF-8 after a byte-order mark when the rest is valid
// UTF-8, else every byte as Windows-1252. nullopt for data holding a NUL byte (no text).
std::optional<QString> DecodeProjectFile(const QByteArray &bytes);

// Reads a project from the file's text. The name lies between the first "{!*" and the
// first "*!}" after it (empty without "{!*"); the notes between the first "(!*" from the
// end of the name and the first "*!)" after it (empty without "(!*"); the entries are each
// "[!*" after the notes (or the name) followed by the location up to the first ";" and the
// added text up to the next ";". An entry with an empty location is skipped. nullopt for
// a start marker without its end marker, an entry without its two ";", or more than
// kMaxProjectEntries entries.
std::optional<ProjectData> ParseProjectText(const QString &text);

// Bytes to project: DecodeProjectFile, then ParseProjectText; nullopt for more than
// kMaxProjectFileBytes.
std::optional<ProjectData> ReadProjectBytes(const QByteArray &bytes);

// Reads the project file at path (an absolute path to a regular file of at most
// kMaxProjectFileBytes); nullopt when it cannot be read or is not a project.
std::optional<ProjectData> ReadProjectFile(const QString &path);

// Writes the project file at path, replacing an old one only when the whole new file is on
// the disk (core/FileBytes.h: WriteFileAtomically). False when nothing was written.
bool WriteProjectFile(const QString &path, const ProjectData &project);

// The picture and type text of a file in a project's list, from its extension and the two
// extension lists ("Options"/"Documents" and "Options"/"Files").
enum class ProjectIcon {
    Document = 1,
    Picture = 2,
    Sound = 3,
    Movie = 4,
    OtherFile = 5,
    OtherInternetFile = 6,
};
struct ProjectFileKind {
    ProjectIcon icon;
    QString type;
    friend bool operator==(const ProjectFileKind &, const ProjectFileKind &) = default;
};
ProjectFileKind ProjectFileType(const QString &path, const QString &documents,
                                const QString &files);

// When a file was added: "m/d/yy hh:mm AM" ("12/7/58 08:50 PM"): month and day without a
// leading zero, the year's last two digits, the hour on the 12-hour clock and the minutes
// with two digits each.
QString AddedStamp(const QDateTime &when);

} // namespace tarvane
