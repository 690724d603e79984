#include "core/FileBytes.h"

#include "core/FilePaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvane {

namespace {

// The mode bits only: the "user" permissions Qt reports are always set for root.
constexpr QFile::Permissions kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// Gives the temporary file the owner, group and mode bits of the file it replaces, as far
// as we may. Root keeps both owner and group; anyone else keeps at least the group when
// they belong to it (a file shared by a group stays writable for the group). The mode is
// set last and exactly: changing the owner may clear bits, and Qt's own copy of the
// permissions adds the owner's read and write bits for root.
void KeepOwnerAndMode(QSaveFile &file, const QString &path) {
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) != 0)
        return;
    const int fd = file.handle();
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return;
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && made.st_gid != old.st_gid) {
            [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        }
    }
    [[maybe_unused]] const int modeSet = ::fchmod(fd, old.st_mode & 07777);
}

// Whether the temporary file really holds `size` bytes.
bool HasSize(QSaveFile &file, qint64 size) {
    struct stat written {};
    return ::fstat(file.handle(), &written) == 0 && written.st_size == size;
}

} // namespace

std::optional<QByteArray> ReadFileBytes(const QString &path, ReadFailure *failure) {
    auto fail = [failure](ReadFailure why) -> std::optional<QByteArray> {
        if (failure)
            *failure = why;
        return std::nullopt;
    };
    if (failure)
        *failure = ReadFailure::None;
    if (!IsAbsoluteFilePath(path))
        return fail(ReadFailure::Missing); // never the current folder's, never a resource
    const QFileInfo info(path);
    if (!info.exists())
        return fail(LinkLoops(path) ? ReadFailure::LinkLoop : ReadFailure::Missing);
    if (info.isDir())
        return fail(ReadFailure::Folder);
    if (!info.isFile())
        return fail(ReadFailure::NotRegularFile);
    if (info.size() > kMaxDocumentFileBytes)
        return fail(ReadFailure::TooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const bool denied =
            ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK, AT_EACCESS) != 0 &&
            errno == EACCES;
        return fail(denied ? ReadFailure::NotPermitted : ReadFailure::ReadError);
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(ReadFailure::ReadError);
    return bytes;
}

bool LinkLoops(const QString &path) {
    struct stat target {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &target) != 0 &&
           errno == ELOOP;
}

void ReleaseBytesBefore(QByteArray &bytes, qsizetype end) {
    if (!bytes.isDetached())
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.constData());
    const std::uintptr_t from = (start + page - 1) / page * page;
    const std::uintptr_t to =
        (start + std::uintptr_t(std::clamp<qsizetype>(end, 0, bytes.size()))) / page * page;
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED);
}

bool FileHoldsBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!IsAbsoluteFilePath(path) || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        file.size() != bytes.size())
        return false;
    char piece[64 * 1024];
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 got = file.read(piece, sizeof piece);
        if (got <= 0 || got > bytes.size() - at || std::memcmp(piece, bytes.constData() + at, size_t(got)) != 0)
            return false;
        at += got;
    }
    char more;
    return file.read(&more, 1) == 0; // nothing after them
}

bool IsReadOnlyFile(const QString &path) {
    if (!IsAbsoluteFilePath(path))
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if ((info.permissions() & kAnyWrite) == 0)
        return true;
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) != 0;
}

void IgnoreFileSizeSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes) {
    AtomicFileWriter writer;
    return writer.begin(path) && writer.append(bytes) && writer.commit();
}

struct AtomicFileWriter::Private {
    std::optional<QSaveFile> file;
    qint64 written = 0;
};

AtomicFileWriter::AtomicFileWriter() : d(std::make_unique<Private>()) {}

AtomicFileWriter::~AtomicFileWriter() {
    cancel();
}

bool AtomicFileWriter::begin(const QString &path) {
    cancel();
    if (!IsAbsoluteFilePath(path))
        return false; // never the current folder's, never a resource
    const QFileInfo target(path);
    if ((target.exists() && !target.isFile()) || IsReadOnlyFile(path))
        return false;
    QSaveFile &file = d->file.emplace(path);
    // Unbuffered: a buffered QSaveFile reports success when flushing the buffer at commit
    // stops short (a full disk, a file size limit), and the shortened file replaces the old.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        d->file.reset();
        return false;
    }
    if (target.exists())
        KeepOwnerAndMode(file, path);
    return true;
}

bool AtomicFileWriter::append(QByteArrayView bytes) {
    if (!d->file)
        return false;
    if (d->file->write(bytes.data(), bytes.size()) != bytes.size()) {
        cancel();
        return false;
    }
    d->written += bytes.size();
    return true;
}

bool AtomicFileWriter::commit() {
    if (!d->file)
        return false;
    if (!HasSize(*d->file, d->written)) {
        cancel();
        return false;
    }
    const bool done = d->file->commit();
    d->file.reset();
    return done;
}

void AtomicFileWriter::cancel() {
    if (!d->file)
        return;
    d->file->cancelWriting();
    d->file.reset(); // the temporary file is removed with it
}

} // namespace tarvane
