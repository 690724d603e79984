#include "core/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvane {

namespace {

// The mode bits only: the "user" permissions Qt reports are always set for root.
constexpr QFile::Permissions kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// Gives the temporary file the owner and group of the file it replaces, where we may.
void KeepOwner(QSaveFile &file, const QString &path) {
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) != 0)
        return;
    if (old.st_uid == ::geteuid() && old.st_gid == ::getegid())
        return;
    [[maybe_unused]] const int ignored = ::fchown(file.handle(), old.st_uid, old.st_gid);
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
    const QFileInfo info(path);
    if (!info.exists())
        return fail(ReadFailure::Missing);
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

bool IsReadOnlyFile(const QString &path) {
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
    const QFileInfo target(path);
    if (path.isEmpty() || (target.exists() && !target.isFile()) || IsReadOnlyFile(path))
        return false;
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile reports success when flushing the buffer at commit
    // stops short (a full disk, a file size limit), and the shortened file replaces the old.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (target.exists())
        KeepOwner(file, path);
    if (file.write(bytes) != bytes.size() || !HasSize(file, bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace tarvane
