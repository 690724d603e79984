#pragma once
// What keeps unsaved text through a crash, a kill or a power cut: the recovery files a
// running editor writes for its changed documents, and the rules that tell whose they are.
//
// A recovery file holds one document: its caption (the file's path, or "Untitled:n"), the
// format its file is written in, the caret and the text. Its first line names the format
// and its version; the text is stored as UTF-16 (every character of the window comes back,
// a broken surrogate too), with its length and a SHA-1 of the lines above it and the text,
// and the file ends in a last line of its own, so a file cut short or damaged anywhere is
// known as such.
//
//     Tarvane Web Editor recovery 1
//     caption /home/me/page.html          (percent-encoded UTF-8)
//     encoding Windows-1252
//     bom 0
//     line-end CR LF
//     caret 120
//     text 4096 <sha1 of the lines above and the text's bytes, in hex>
//     (empty line)
//     <the text's UTF-16LE bytes>
//     end
//
// Each running editor is an instance named by its process id and the process's start time
// ("<pid>-<start>"); its lock file "<instance>.lock" and its recovery files
// "<instance>-<n>.recovery" carry that name. The files of an instance whose process no
// longer runs (no such process, or another process that got the same id later) are left
// behind and may be offered back; those of a running instance are never touched.

#include "core/TextFile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tarvane {

// The version this editor writes and reads.
constexpr int kRecoveryFileVersion = 1;

struct RecoverySnapshot {
    QString caption; // the file's path, or "Untitled:n"
    TextFileFormat format;
    qsizetype caret = 0;
    QString text; // line breaks as '\n'
    friend bool operator==(const RecoverySnapshot &, const RecoverySnapshot &) = default;
};

QByteArray RecoveryFileBytes(const RecoverySnapshot &snapshot);

enum class RecoveryFileState {
    Good,
    Damaged,        // cut short, changed or not a recovery file at all
    UnknownVersion, // a recovery file of another version: left alone
};
struct RecoveryFileContent {
    RecoveryFileState state = RecoveryFileState::Damaged;
    RecoverySnapshot snapshot; // when Good
};
// Never fails on its input: anything that is not a whole file of this version says why.
RecoveryFileContent ReadRecoveryFile(QByteArrayView bytes);

// A running editor, as its lock file and its files' names say.
struct RecoveryInstance {
    qint64 pid = 0;
    quint64 startTime = 0; // the process's start, in clock ticks after boot (/proc/<pid>/stat)
    QString name() const;  // "<pid>-<start>"
    friend bool operator==(const RecoveryInstance &, const RecoveryInstance &) = default;
};

// "pid <pid>\nstart <start>\n"
QByteArray LockFileBytes(const RecoveryInstance &instance);
std::optional<RecoveryInstance> ReadLockFile(QByteArrayView bytes);

QString LockFileName(const RecoveryInstance &instance);
QString RecoveryFileName(const RecoveryInstance &instance, int number);
// The instance a lock or recovery file of the folder belongs to; nullopt for any other name.
std::optional<RecoveryInstance> RecoveryFileOwner(const QString &fileName);
bool IsRecoveryFileName(const QString &fileName);

// The start time of the running process pid, or nullopt when no such process runs.
using ProcessStartTimeLookup = std::function<std::optional<quint64>(qint64 pid)>;
// Whether the files of owner were left behind by an editor that no longer runs: no process
// has its id now, or the one that has it started at another time. An instance is never
// gone for itself (self).
bool InstanceGone(const RecoveryInstance &owner, const RecoveryInstance &self,
                  const ProcessStartTimeLookup &startTimeOf);

// The system's answer for ProcessStartTimeLookup (from /proc); a process that has ended
// and waits for its parent to reap it (a zombie) runs no more.
std::optional<quint64> ProcessStartTime(qint64 pid);
// This process.
RecoveryInstance CurrentInstance();

// "$XDG_STATE_HOME/Tarvane Web Editor/recovery", with ~/.local/state when XDG_STATE_HOME
// is unset, empty or not an absolute path.
QString RecoveryFolderPath();

} // namespace tarvane
