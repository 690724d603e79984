/*
 * Stores an unsaved document in a self-checking file and tells which running program such a file
 * belongs to. A recovery file has header lines, a line with the text's length and hash, a blank
 * line, the raw text and an end mark; the reader accepts only what the writer would produce. File
 * names and lock files carry a process id with that process's start time. Comparing this pair with
 * the system's process table shows whether the owner still runs.
 */
#include "core/RecoveryFile.h"

#include "core/AppInfo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QtEndian>
#include <unistd.h>

namespace tarvane {

namespace {

const QByteArray kMagic = QByteArrayLiteral("Tarvane Web Editor recovery ");
// Stands last in the file, so a file cut short is missing it.
const QByteArray kEnd = QByteArrayLiteral("end\n");

// Stores the UTF-16 units as they are, low byte first whatever the machine's byte order, so even
// an unpaired surrogate comes back unchanged.
QByteArray TextBytes(const QString &text) {
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

// Expects an even number of bytes; ReadRecoveryFile checks that before calling.
QString TextOfBytes(QByteArrayView bytes) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.data(), text.size(), text.data());
    return text;
}

QByteArray EncodingWord(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? "UTF-8" : "Windows-1252";
}

QByteArray LineEndWord(LineEnd lineEnd) {
    switch (lineEnd) {
    case LineEnd::CrLf: return "CR LF";
    case LineEnd::Cr: return "CR";
    case LineEnd::Lf: break;
    }
    return "LF";
}

// A whole non-negative decimal number without sign or leading zeros, else nullopt.
std::optional<qint64> Number(QByteArrayView word) {
    // Eighteen digits stay below 10^18 and so fit a qint64 without an overflow check in the loop.
    // "0" passes, "007" does not, which leaves one spelling for each number.
    if (word.isEmpty() || word.size() > 18 || (word.size() > 1 && word[0] == '0'))
        return std::nullopt;
    qint64 value = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The next line of bytes from pos (without its '\n'); nullopt when no '\n' follows.
std::optional<QByteArrayView> NextLine(QByteArrayView bytes, qsizetype &pos) {
    // On failure pos stays where it was. On success it points behind the '\n', so calls in a row
    // walk through the header.
    const qsizetype end = bytes.indexOf('\n', pos);
    if (end < 0)
        return std::nullopt;
    const QByteArrayView line = bytes.sliced(pos, end - pos);
    pos = end + 1;
    return line;
}

// The value of a "key value" line, or nullopt when the line is not of that key.
std::optional<QByteArrayView> Field(std::optional<QByteArrayView> line, QByteArrayView key) {
    // The blank after the key is required, so a longer key that merely starts the same does not
    // match. The value may be empty.
    if (!line || !line->startsWith(key) || line->size() <= key.size() ||
        (*line)[key.size()] != ' ')
        return std::nullopt;
    return line->sliced(key.size() + 1);
}

} // namespace

// The caption must not be empty and the caret must not lie beyond the text, or ReadRecoveryFile
// will refuse the result. A negative caret is stored as 0.
QByteArray RecoveryFileBytes(const RecoverySnapshot &snapshot) {
    const QByteArray text = TextBytes(snapshot.text);
    QByteArray bytes;
    bytes.reserve(text.size() + 512);
    bytes += kMagic + QByteArray::number(kRecoveryFileVersion) + '\n';
    // Percent-encoding keeps a line break in the caption from ending its line early.
    bytes += "caption " + snapshot.caption.toUtf8().toPercentEncoding() + '\n';
    bytes += "encoding " + EncodingWord(snapshot.format.encoding) + '\n';
    bytes += QByteArray("bom ") + (snapshot.format.byteOrderMark ? '1' : '0') + '\n';
    bytes += "line-end " + LineEndWord(snapshot.format.lineEnd) + '\n';
    bytes += "caret " + QByteArray::number(std::max<qsizetype>(snapshot.caret, 0)) + '\n';
    // The hash covers the lines above and the text, so that no field changes unnoticed.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(bytes);
    hash.addData(text);
    bytes += "text " + QByteArray::number(text.size()) + ' ' + hash.result().toHex() + '\n';
    bytes += '\n';
    bytes += text;
    bytes += kEnd;
    return bytes;
}

// Works from the outside in: version, header lines, field values, length, hash, and the text last.
// Every failure but an unknown version returns the default-built content.
RecoveryFileContent ReadRecoveryFile(QByteArrayView bytes) {
    RecoveryFileContent damaged;
    qsizetype pos = 0;
    const std::optional<QByteArrayView> first = NextLine(bytes, pos);
    if (!first || !first->startsWith(kMagic))
        return damaged;
    const std::optional<qint64> version = Number(first->sliced(kMagic.size()));
    if (!version)
        return damaged;
    // Decided before any other line is read, since another version may have a different layout and
    // is not to be taken for a damaged file.
    if (*version != kRecoveryFileVersion)
        return {RecoveryFileState::UnknownVersion, {}};

    RecoverySnapshot snapshot;
    // Each line is read in its own statement because the calls share pos and must run in the order
    // the writer used. A missing line shows up in the joint test below.
    const auto caption = Field(NextLine(bytes, pos), "caption");
    const auto encoding = Field(NextLine(bytes, pos), "encoding");
    const auto bom = Field(NextLine(bytes, pos), "bom");
    const auto lineEnd = Field(NextLine(bytes, pos), "line-end");
    const auto caret = Field(NextLine(bytes, pos), "caret");
    // The hashed part of the header ends here, behind the caret line; the text line holds the hash
    // itself and cannot be part of it.
    const qsizetype headerEnd = pos;
    const auto text = Field(NextLine(bytes, pos), "text");
    const auto blank = NextLine(bytes, pos);
    if (!caption || !encoding || !bom || !lineEnd || !caret || !text || !blank ||
        !blank->isEmpty())
        return damaged;

    const QByteArray captionUtf8 = QByteArray::fromPercentEncoding(caption->toByteArray());
    snapshot.caption = QString::fromUtf8(captionUtf8);
    // Encoding the decoded caption again must give the same bytes, which rules out invalid UTF-8
    // and other spellings of the same caption.
    if (snapshot.caption.isEmpty() || snapshot.caption.toUtf8() != captionUtf8 ||
        captionUtf8.toPercentEncoding() != *caption)
        return damaged;
    if (*encoding == "UTF-8")
        snapshot.format.encoding = TextEncoding::Utf8;
    else if (*encoding == "Windows-1252")
        snapshot.format.encoding = TextEncoding::Windows1252;
    else
        return damaged;
    if (*bom != "0" && *bom != "1")
        return damaged;
    snapshot.format.byteOrderMark = *bom == "1";
    if (*lineEnd == "LF")
        snapshot.format.lineEnd = LineEnd::Lf;
    else if (*lineEnd == "CR LF")
        snapshot.format.lineEnd = LineEnd::CrLf;
    else if (*lineEnd == "CR")
        snapshot.format.lineEnd = LineEnd::Cr;
    else
        return damaged;
    const std::optional<qint64> caretValue = Number(*caret);
    if (!caretValue)
        return damaged;
    snapshot.caret = *caretValue;

    const qsizetype space = text->indexOf(' ');
    if (space < 0)
        return damaged;
    const std::optional<qint64> length = Number(text->first(space));
    const QByteArrayView hash = text->sliced(space + 1);
    // The size must match exactly before anything is sliced: a text of 3 characters has length 6,
    // so 6 + 4 = 10 bytes must remain. The length is even because each UTF-16 unit takes two
    // bytes.
    if (!length || *length % 2 != 0 || bytes.size() - pos != *length + kEnd.size() ||
        bytes.sliced(pos + *length) != kEnd)
        return damaged;
    const QByteArrayView body = bytes.sliced(pos, *length);
    // Must take the same bytes in the same order as RecoveryFileBytes.
    QCryptographicHash wanted(QCryptographicHash::Sha1);
    wanted.addData(bytes.first(headerEnd));
    wanted.addData(body);
    if (wanted.result().toHex() != hash)
        return damaged;
    snapshot.text = TextOfBytes(body);
    // The caret counts UTF-16 units; a position right at the end of the text is allowed.
    if (snapshot.caret > snapshot.text.size())
        return damaged;
    return {RecoveryFileState::Good, std::move(snapshot)};
}

// Process 4242 started at 98765 gives "4242-98765". The file names below start with this, and
// RecoveryFileOwner takes it apart again.
QString RecoveryInstance::name() const {
    return QString::number(pid) + QLatin1Char('-') + QString::number(startTime);
}

QByteArray LockFileBytes(const RecoveryInstance &instance) {
    return "pid " + QByteArray::number(instance.pid) + "\nstart " +
           QByteArray::number(instance.startTime) + '\n';
}

std::optional<RecoveryInstance> ReadLockFile(QByteArrayView bytes) {
    qsizetype pos = 0;
    const auto pid = Field(NextLine(bytes, pos), "pid");
    const auto start = Field(NextLine(bytes, pos), "start");
    // Bytes left over after the second line make the lock file invalid, just as a missing line
    // does.
    if (!pid || !start || pos != bytes.size())
        return std::nullopt;
    const std::optional<qint64> pidValue = Number(*pid);
    const std::optional<qint64> startValue = Number(*start);
    if (!pidValue || !startValue || *pidValue <= 0)
        return std::nullopt;
    return RecoveryInstance{*pidValue, quint64(*startValue)};
}

QString LockFileName(const RecoveryInstance &instance) {
    return instance.name() + QStringLiteral(".lock");
}

// The number must be from 1 to 999999999, as RecoveryFileOwner knows no other form.
QString RecoveryFileName(const RecoveryInstance &instance, int number) {
    return instance.name() + QLatin1Char('-') + QString::number(number) +
           QStringLiteral(".recovery");
}

std::optional<RecoveryInstance> RecoveryFileOwner(const QString &fileName) {
    // At most 18 digits are let through for each number, so the conversions below cannot overflow.
    // The process id cannot be 0, but the start time can, as CurrentInstance uses 0 when it finds
    // none.
    static const QRegularExpression pattern(
        QStringLiteral("^([1-9][0-9]{0,17})-(0|[1-9][0-9]{0,17})(?:\\.lock|-[1-9][0-9]{0,8}"
                       "\\.recovery)$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    return RecoveryInstance{match.captured(1).toLongLong(), match.captured(2).toULongLong()};
}

bool IsRecoveryFileName(const QString &fileName) {
    return fileName.endsWith(QStringLiteral(".recovery")) &&
           RecoveryFileOwner(fileName).has_value();
}

// A process id alone is not enough, because the system gives it out again: the same id with
// another start time is a different process, and the owner is gone. The lookup is passed in, so
// this test does not depend on where start times come from.
bool InstanceGone(const RecoveryInstance &owner, const RecoveryInstance &self,
                  const ProcessStartTimeLookup &startTimeOf) {
    if (owner == self)
        return false;
    const std::optional<quint64> started = startTimeOf(owner.pid);
    return !started || *started != owner.startTime;
}

std::optional<quint64> ProcessStartTime(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray stat = file.readAll();
    // The command name in parentheses may hold anything, blanks and ")" too: the fields
    // follow the last ")". The start time is field 22; field 3 comes first after it.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    // Skipping two characters drops the ")" and the blank, so field 3 is fields[0] and field 22 is
    // fields[22 - 3] = fields[19]. That takes at least 20 entries.
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    // A process killed and not yet reaped by its parent (a zombie) runs no more.
    if (fields[0] == "Z" || fields[0] == "X" || fields[0] == "x")
        return std::nullopt;
    bool ok = false;
    const quint64 start = fields[19].toULongLong(&ok);
    return ok ? std::optional<quint64>(start) : std::nullopt;
}

RecoveryInstance CurrentInstance() {
    const qint64 pid = getpid();
    return RecoveryInstance{pid, ProcessStartTime(pid).value_or(0)};
}

QString RecoveryFolderPath() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset, empty or relative value is passed over in favour of the folder under the home
    // directory. The path is only put together here, not created.
    if (!state.startsWith(QLatin1Char('/')))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QLatin1Char('/') + AppTitle + QStringLiteral("/recovery");
}

} // namespace tarvane
