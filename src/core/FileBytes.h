#pragma once
// Reading a document file whole and replacing it safely.
// Paths are absolute file paths (core/FilePaths.h); a relative one, which Qt would resolve
// against the current folder or take for a resource (":name"), reads as missing and is
// never written.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace tarvane {

// The largest file the editor reads as a document.
constexpr qint64 kMaxDocumentFileBytes = qint64(512) * 1024 * 1024;

// Why a file could not be read.
enum class ReadFailure {
    None,
    Missing,        // nothing at the path (or a link to nothing)
    LinkLoop,       // symbolic links that lead round in a loop
    Folder,         // a folder
    NotRegularFile, // a device, a pipe or a socket
    NotPermitted,   // we may not read it
    TooLarge,       // above kMaxDocumentFileBytes
    ReadError,      // opening or reading it failed otherwise
};

// The bytes of a regular file (symbolic links followed); nullopt for a folder, a device,
// a missing or unreadable file, a read error or a file above kMaxDocumentFileBytes, with
// the reason in *failure when given.
std::optional<QByteArray> ReadFileBytes(const QString &path, ReadFailure *failure = nullptr);

// Whether following the symbolic links of path goes round in a loop, so that it never
// reaches a file (the system gives up with ELOOP). QFileInfo takes such a path for one
// where nothing is.
bool LinkLoops(const QString &path);

// Gives the memory of bytes[0, end) back to the system, the whole pages of it, once they
// have been used: a large file's text then never sits in memory twice over while it goes
// into a window piece by piece. Those bytes read as zeros afterwards; the rest are kept.
// Does nothing to bytes shared with another QByteArray.
void ReleaseBytesBefore(QByteArray &bytes, qsizetype end);

// Whether the file at path holds exactly these bytes. Read a piece at a time and compared
// as it comes: nothing the size of the file is made.
bool FileHoldsBytes(const QString &path, const QByteArray &bytes);

// Whether an existing file counts as read-only: we may not write it, or its permissions
// let no one write it (the editor does not replace such a file even for root).
bool IsReadOnlyFile(const QString &path);

// Makes a write past the process's file size limit (`ulimit -f`) fail with EFBIG, like any
// other write error, instead of ending the process with SIGXFSZ and losing the work of
// every window. The editor calls it once at start-up.
void IgnoreFileSizeSignal();

// Replaces the file at path with bytes, or makes it. The bytes go to a temporary file in the
// same folder, which is synced and then renamed over the old file, so a failure at any step
// leaves the old file as it was. An existing file keeps its mode bits exactly, its owner
// and group when we may give them (root), and else at least its group when we belong to
// it. Fails for a read-only file, a folder or anything that is not a regular file.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);

// The same replacement for bytes that come in pieces, so that a large file is never held
// whole: begin(), any number of append(), then commit(). Nothing replaces the old file
// before commit() succeeds; a writer dropped without commit() leaves the old file as it
// was and removes its temporary file. Not for two threads at once, but commit() (which
// waits for the disk) may run on another thread than the pieces did.
class AtomicFileWriter {
public:
    AtomicFileWriter();
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // False (and nothing written) for the paths WriteFileAtomically refuses.
    bool begin(const QString &path);
    bool append(QByteArrayView bytes);
    bool commit();
    void cancel();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tarvane
