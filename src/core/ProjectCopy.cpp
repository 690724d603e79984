/*
 * Works out which project entries go into a folder, and copies one regular file at a time. The
 * plan is made from text alone and touches no file. The checks and the copy do go to the disk, and
 * each tests its own paths again, so none relies on the plan having run. The copy keeps the
 * source, the folder and a temporary file open by descriptor and ends in a rename inside that
 * folder.
 */
#include "core/ProjectCopy.h"

#include "core/FilePaths.h"
#include "core/FileReferences.h"
#include "core/FolderNames.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvane {

namespace {

// Closes a descriptor when it goes out of scope.
struct Fd {
    // -1 owns nothing: the destructor then leaves it alone, as after a failed open.
    int fd = -1;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Returns false in every case, so a failing step can set the reason and return in one statement.
bool Fail(QString *error, const QString &why) {
    if (error)
        *error = why;
    return false;
}

QString ErrnoText(int number) {
    return QString::fromLocal8Bit(std::strerror(number));
}

// One write may take fewer bytes than asked, so the loop goes on from where it stopped. On false,
// errno still holds the cause.
bool WriteAll(int fd, const char *data, ssize_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

QList<ProjectCopyStep> ProjectCopyPlan(const QList<ProjectCopyItem> &items, bool allFiles,
                                       const QString &folder) {
    QList<ProjectCopyStep> steps;
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const ProjectCopyItem &item = items.at(i);
        if (!allFiles && !item.selected)
            continue;
        ProjectCopyStep step;
        step.entry = i;
        step.location = item.location;
        const QString name = FileNameOnly(item.location);
        // An entry without a usable file name still gets its step, with name and target left
        // empty.
        if (IsSingleFolderName(name)) {
            step.name = name;
            step.target = NewFolderPath(folder, name);
        }
        steps.append(step);
    }
    return steps;
}

bool IsCopyableFile(const QString &location) {
    return IsAbsoluteFilePath(location) && QFileInfo(location).isFile();
}

bool ExistsInFolder(const QString &folder, const QString &name) {
    if (!IsAbsoluteFilePath(folder) || !IsSingleFolderName(name))
        return false;
    // A link whose target is missing counts as present too.
    struct stat st {};
    return ::lstat(QFile::encodeName(NewFolderPath(folder, name)).constData(), &st) == 0;
}

bool CopyFileInto(const QString &source, const QString &folder, const QString &name,
                  QString *error) {
    if (!IsAbsoluteFilePath(source) || !IsAbsoluteFilePath(folder) || !IsSingleFolderName(name))
        return Fail(error, QStringLiteral("no such file"));
    // O_NONBLOCK keeps the open from hanging on a pipe that has no writer. The type is checked on
    // the descriptor, so the file tested is the file read.
    Fd in{::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0)
        return Fail(error, ErrnoText(errno));
    struct stat sourceStat {};
    if (::fstat(in.fd, &sourceStat) != 0 || !S_ISREG(sourceStat.st_mode))
        return Fail(error, QStringLiteral("not a regular file"));
    ::fcntl(in.fd, F_SETFL, ::fcntl(in.fd, F_GETFL) & ~O_NONBLOCK);

    Fd dir{::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0)
        return Fail(error, ErrnoText(errno));
    const QByteArray targetName = QFile::encodeName(name);
    // The temporary file is made new (never an existing file or a link followed).
    QByteArray temporary;
    Fd out;
    for (int attempt = 0; attempt < 20 && out.fd < 0; ++attempt) {
        // At most 1 + 200 + 9 + 7 = 217 bytes, so a long target name still leaves room under the
        // usual 255-byte limit.
        temporary = "." + targetName.left(200) + ".tarvane-" +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36);
        out.fd = ::openat(dir.fd, temporary.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          sourceStat.st_mode & 0777);
        // Only a name already taken is worth another try.
        if (out.fd < 0 && errno != EEXIST)
            return Fail(error, ErrnoText(errno));
    }
    if (out.fd < 0)
        return Fail(error, ErrnoText(EEXIST));
    // The error number comes in as an argument because unlinkat may change errno.
    auto giveUp = [&](int number) {
        ::unlinkat(dir.fd, temporary.constData(), 0);
        return Fail(error, ErrnoText(number));
    };
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return giveUp(errno);
        if (got == 0)
            break;
        if (!WriteAll(out.fd, buffer, got))
            return giveUp(errno);
    }
    if (::fsync(out.fd) != 0)
        return giveUp(errno);
    const int closed = ::close(out.fd);
    // Cleared even when close failed, so that the destructor does not close the same number again.
    out.fd = -1;
    if (closed != 0)
        return giveUp(errno);
    if (::renameat(dir.fd, temporary.constData(), dir.fd, targetName.constData()) != 0)
        return giveUp(errno);
    return true;
}

} // namespace tarvane
