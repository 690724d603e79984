// Reading document files whole and replacing them without ever losing the old file.

#include "core/FileBytes.h"

#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <grp.h>
#include <gtest/gtest.h>
#include <thread>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvane {
namespace {

// A child can report only through its exit code, so this value tells the parent to skip the test.
// It must stay apart from the small codes the children return for real results.
constexpr int kCannotDropRoot = 77;

// A file that cannot be opened gives a marker text, so that it is not mistaken for an empty file
// in a comparison.
QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// It returns void because a fatal gtest assertion returns from the function it stands in. That
// leaves only this helper, not the calling test. The bytes reach the file when the QFile is closed
// on leaving.
void Put(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using test::RunInChild;

// In a child: become user nobody when running as root (root may write anywhere).
bool DropRoot() {
    // The group has to go first: once setuid has given up root, the process may no longer change
    // its group. A process that is not root has nothing to drop and counts as done.
    return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
}

// Each test gets a fresh folder holding only page.html with known bytes. Most tests of a failed or
// abandoned write then check two things: the old bytes are still there, and the folder lists no
// leftover temporary file.
class FileBytesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Others may enter the folder, so that the tests can act as an ordinary user.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther);
        Put(path, original);
    }
    // Hidden files are listed too, since a leftover temporary file whose name starts with a dot
    // would otherwise go unseen.
    QStringList FolderEntries() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // The folder must be declared before the path: members are initialised in the order of their
    // declaration, and the path is built from the folder.
    QTemporaryDir dir;
    QString path = dir.filePath("page.html");
    QByteArray original = "<p>the old text</p>\n";
};

TEST_F(FileBytesTest, ReplacingKeepsThePermissionsOfTheOldFile) {
    for (const QFile::Permissions perms :
         {QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup),
          QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                             QFile::ReadOther | QFile::ExeOther | QFile::WriteGroup)}) {
        ASSERT_TRUE(QFile::setPermissions(path, perms));
        ASSERT_TRUE(WriteFileAtomically(path, "new"));
        EXPECT_EQ(FileBytes(path), "new");
        // Qt also reports what the current user may do, which depends on who runs the test. The
        // mask keeps only the owner, group and other bits that were set above.
        const QFile::Permissions mask = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        EXPECT_EQ(QFile::permissions(path) & mask, perms);
    }
    EXPECT_EQ(FolderEntries(), QStringList{"page.html"});
}

// The mask drops the file type and keeps the permission bits with the set-user, set-group and
// sticky bits. A failed stat gives 0, which none of the modes tested below equals.
mode_t ModeOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(FileBytesTest, ReplacingKeepsTheExactModeBitsEvenForRoot) {
    // Root may write a file whose owner bits do not allow it; the mode must not gain them.
    for (const mode_t mode : {0464, 0064, 0024, 0644, 0600, 0751}) {
        SCOPED_TRACE(QString::number(mode, 8).toStdString());
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        if (IsReadOnlyFile(path))
            continue; // not ours to write (as an ordinary user)
        ASSERT_TRUE(WriteFileAtomically(path, "new"));
        EXPECT_EQ(ModeOf(path), mode);
    }
}

TEST_F(FileBytesTest, AGroupMemberSavingASharedFileKeepsItsGroup) {
    // A folder and a file shared by a group (root:4242, writable for the group), saved by
    // a member of the group who is not the owner.
    constexpr gid_t kShared = 4242;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray file = QFile::encodeName(path);
    if (geteuid() != 0 || ::chown(folder.constData(), 0, kShared) != 0 ||
        ::chown(file.constData(), 0, kShared) != 0)
        GTEST_SKIP() << "needs root to set up the shared group";
    // Replacing a file means making a new one in its folder, so the group needs write permission
    // on the folder as well as on the file.
    ASSERT_EQ(::chmod(folder.constData(), 0775), 0);
    ASSERT_EQ(::chmod(file.constData(), 0664), 0);
    const int exitCode = RunInChild([&] {
        const gid_t groups[] = {kShared};
        // The groups are set while the process is still root, and setuid comes last because it
        // ends that right. The shared group is only a supplementary one: a file the child makes
        // would normally belong to group 65534, so the old group has to be put back on purpose.
        if (setgroups(1, groups) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            return kCannotDropRoot;
        return WriteFileAtomically(path, "by a member") ? 0 : 1;
    });
    if (exitCode == kCannotDropRoot)
        GTEST_SKIP() << "cannot drop root rights";
    ASSERT_EQ(exitCode, 0);
    struct stat st {};
    ASSERT_EQ(::stat(file.constData(), &st), 0);
    // The group and the mode belong together: with the right mode but the wrong group, the other
    // members could no longer write the file.
    EXPECT_EQ(st.st_gid, kShared);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(FileBytes(path), "by a member");
}

TEST_F(FileBytesTest, ANewFileIsMade) {
    const QString fresh = dir.filePath("fresh.htm");
    ASSERT_TRUE(WriteFileAtomically(fresh, "x"));
    EXPECT_EQ(FileBytes(fresh), "x");
}

TEST_F(FileBytesTest, ALinkedFileIsReplacedAtItsTargetAndTheLinkStays) {
    const QString link = dir.filePath("link.html");
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(WriteFileAtomically(link, "through the link"));
    // Putting the new file in place of the link itself would turn link.html into a regular file
    // and leave page.html with its old text.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileBytes(path), "through the link");
}

TEST_F(FileBytesTest, AFileNoOneMayWriteIsNotReplacedEvenByRoot) {
    // Replacing a file needs write permission only on its folder, and root is not held back by the
    // mode at all. The refusal must therefore come from looking at the file's own write bits.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_TRUE(IsReadOnlyFile(path));
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(FileBytes(path), original);
    EXPECT_EQ(FolderEntries(), QStringList{"page.html"});
}

TEST_F(FileBytesTest, NothingButARegularFileIsWritten) {
    EXPECT_FALSE(WriteFileAtomically(dir.path(), "x"));
    EXPECT_FALSE(WriteFileAtomically(QString(), "x"));
    const QString fifo = dir.filePath("pipe");
    // Opening a pipe for writing normally waits until someone reads from it, so a missing check
    // would hang the test here rather than fail it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(WriteFileAtomically(fifo, "x"));
}

TEST_F(FileBytesTest, AFolderThatBecameReadOnlyLeavesTheFileAsItWas) {
    // The file itself may be written by everyone, which leaves the folder without write permission
    // as the only obstacle.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                    QFile::WriteOther);
    QFile::setPermissions(dir.path(),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const int exitCode = RunInChild([&] {
        if (!DropRoot())
            return kCannotDropRoot;
        // The codes are turned round here: the write is expected to fail, so a success is reported
        // as 1.
        return WriteFileAtomically(path, "new text") ? 1 : 0;
    });
    // The owner's rights come back before the test can skip or end, so that the temporary folder
    // can be emptied and removed afterwards.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (exitCode == kCannotDropRoot)
        GTEST_SKIP() << "cannot drop root rights";
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(FileBytes(path), original);
    EXPECT_EQ(FolderEntries(), QStringList{"page.html"});
}

TEST_F(FileBytesTest, AWriteErrorHalfwayLeavesTheFileAsItWas) {
    // The file size limit makes the write itself fail after a few bytes (EFBIG).
    const int exitCode = RunInChild([&] {
        // Ignoring the signal lets the write return an error instead of ending the child. Both
        // this and the limit apply to a whole process, so they are set in a child and do not touch
        // the other tests.
        signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, to 8 bytes, which is less than the smallest size written
        // below.
        const rlimit limit{8, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        // Small and large: Qt buffers small writes and used to lose their error at commit.
        for (const int size : {100, 5000, 100000}) {
            if (WriteFileAtomically(path, QByteArray(size, 'n')))
                return 1;
        }
        return 0;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(FileBytes(path), original);
    EXPECT_EQ(FolderEntries(), QStringList{"page.html"});
}

TEST_F(FileBytesTest, AFileWrittenInPiecesReplacesTheOldOnlyWhenCommitted) {
    {
        // The inner block ends the writer's life without a commit, which is how an abandoned save
        // looks.
        AtomicFileWriter writer;
        ASSERT_TRUE(writer.begin(path));
        ASSERT_TRUE(writer.append("<p>new"));
        EXPECT_EQ(FileBytes(path), original); // nothing replaced yet
    } // dropped without commit: the old file stays, the temporary one goes
    EXPECT_EQ(FileBytes(path), original);
    EXPECT_EQ(FolderEntries(), QStringList{"page.html"});

    AtomicFileWriter writer;
    ASSERT_TRUE(writer.begin(path));
    // An empty piece must be accepted and add nothing; the text still comes out as "<p>new
    // text</p>".
    for (const char *piece : {"<p>", "", "new", " text</p>\n"})
        ASSERT_TRUE(writer.append(piece));
    // The commit waits for the disk: the editor runs it on a thread of its own.
    bool committed = false;
    // The join comes before the result is read, so the flag is never used by two threads at once.
    std::thread([&] { committed = writer.commit(); }).join();
    EXPECT_TRUE(committed);
    EXPECT_EQ(FileBytes(path), "<p>new text</p>\n");
    EXPECT_EQ(FolderEntries(), QStringList{"page.html"});
    EXPECT_FALSE(writer.append("more")) << "a committed writer takes no more";
}

TEST_F(FileBytesTest, AWriteErrorInALaterPieceLeavesTheFileAsItWas) {
    const int exitCode = RunInChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        // The first 4000 bytes stay under 4096, while a second piece would bring the file to 8000
        // and cross the limit between two appends.
        const rlimit limit{4096, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        AtomicFileWriter writer;
        if (!writer.begin(path) || !writer.append(QByteArray(4000, 'n')))
            return 3; // the first piece fits
        // The second append must report the error itself, since its success already gives 1. Only
        // then is commit tried, and it must fail too, or half a document would replace the old
        // one.
        if (writer.append(QByteArray(4000, 'n')) || writer.commit())
            return 1;
        return 0;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(FileBytes(path), original);
    EXPECT_EQ(FolderEntries(), QStringList{"page.html"});
}

TEST_F(FileBytesTest, AFileHoldsBytesOnlyWhenItHoldsExactlyThem) {
    // Larger than the piece it is compared in, with a difference in the last piece.
    QByteArray large(200 * 1024, 'a');
    // One odd byte near the start makes the first piece differ from the later ones, so comparing
    // the same piece again and again would not pass.
    large[100] = 'b';
    ASSERT_TRUE(WriteFileAtomically(path, large));
    EXPECT_TRUE(FileHoldsBytes(path, large));
    QByteArray changedAtEnd = large;
    changedAtEnd[changedAtEnd.size() - 1] = 'z';
    const struct {
        const char *name;
        QByteArray bytes;
    } others[] = {
        {"a byte changed in the last piece", changedAtEnd},
        {"a byte fewer", large.chopped(1)},
        {"a byte more", large + "a"},
        {"nothing", QByteArray()},
    };
    for (const auto &other : others)
        EXPECT_FALSE(FileHoldsBytes(path, other.bytes)) << other.name;
    // A missing file is not the same as an empty one: the answer is false even when no bytes are
    // asked for.
    EXPECT_FALSE(FileHoldsBytes(dir.filePath("missing.html"), QByteArray()));
    EXPECT_FALSE(FileHoldsBytes(QStringLiteral("page.html"), large)) << "a relative path";
}

TEST_F(FileBytesTest, TheFileSizeLimitFailsTheWriteAndLeavesTheProcessRunning) {
    // As the editor starts: without it, the signal of the limit would end the process.
    const int exitCode = RunInChild([&] {
        // This call takes the place of the explicit signal line of the tests above, so the child
        // survives the limit only if the function works.
        IgnoreFileSizeSignal();
        const rlimit limit{64, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        return WriteFileAtomically(path, QByteArray(100000, 'n')) ? 1 : 0;
    });
    EXPECT_EQ(exitCode, 0); // -1: ended by SIGXFSZ
    EXPECT_EQ(FileBytes(path), original);
    EXPECT_EQ(FolderEntries(), QStringList{"page.html"});
}

TEST_F(FileBytesTest, OnlyReadableRegularFilesAreRead) {
    EXPECT_EQ(ReadFileBytes(path), std::optional<QByteArray>(original));
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The kind of file has to be known before reading: the pipe could wait for a writer for ever,
    // and /dev/zero never comes to an end.
    for (const QString &bad : {dir.path(), dir.filePath("missing.html"), fifo,
                               QStringLiteral("/dev/null"), QStringLiteral("/dev/zero")})
        EXPECT_FALSE(ReadFileBytes(bad)) << bad.toStdString();
}

TEST_F(FileBytesTest, ARelativePathIsNeitherReadNorWritten) {
    // Qt would resolve these against the current folder, or take ":page.html" for a
    // resource; the callers make every path absolute first.
    const QString before = QDir::currentPath();
    // The current folder becomes the one that holds page.html and, from the next line on,
    // ":page.html". Resolving the names would therefore find real files, and a refusal can only
    // come from the path being relative.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    Put(dir.path() + "/:page.html", original);
    for (const QString &relative : {QStringLiteral("page.html"), QStringLiteral(":page.html"),
                                    QStringLiteral("./page.html")}) {
        ReadFailure failure = ReadFailure::None;
        EXPECT_FALSE(ReadFileBytes(relative, &failure)) << relative.toStdString();
        // A relative path is reported as missing, although a file of that name lies in the current
        // folder.
        EXPECT_EQ(failure, ReadFailure::Missing) << relative.toStdString();
        EXPECT_FALSE(WriteFileAtomically(relative, "new")) << relative.toStdString();
        EXPECT_FALSE(IsReadOnlyFile(relative)) << relative.toStdString();
    }
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(before);
    EXPECT_EQ(FileBytes(path), original);
    EXPECT_EQ(FileBytes(dir.path() + "/:page.html"), original);
    EXPECT_EQ(FolderEntries(), (QStringList{":page.html", "page.html"}));
}

TEST_F(FileBytesTest, AFailedReadTellsWhy) {
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.filePath("huge.html");
    {
        QFile file(huge); // sparse: it takes no room on the disk
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused.
        ASSERT_TRUE(file.resize(kMaxDocumentFileBytes + 1));
    }
    const QString dangling = dir.filePath("dangling.html");
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere.html"), dangling));
    // A link to itself, and two that lead to each other.
    const QString itself = dir.filePath("itself.html");
    ASSERT_TRUE(QFile::link(itself, itself));
    const QString there = dir.filePath("there.html");
    const QString back = dir.filePath("back.html");
    // The link named there.html is made while its target does not exist yet. That is allowed, and
    // the next line closes the circle.
    ASSERT_TRUE(QFile::link(back, there));
    ASSERT_TRUE(QFile::link(there, back));
    const struct {
        const char *name;
        QString path;
        ReadFailure failure;
    } cases[] = {
        {"ARegularFile", path, ReadFailure::None},
        {"Missing", dir.filePath("missing.html"), ReadFailure::Missing},
        {"LinkToNothing", dangling, ReadFailure::Missing},
        {"LinkToItself", itself, ReadFailure::LinkLoop},
        {"LinksToEachOther", there, ReadFailure::LinkLoop},
        {"InsideALoopingFolder", itself + "/page.html", ReadFailure::LinkLoop},
        {"Folder", dir.path(), ReadFailure::Folder},
        {"Pipe", fifo, ReadFailure::NotRegularFile},
        {"Device", QStringLiteral("/dev/null"), ReadFailure::NotRegularFile},
        {"TooLarge", huge, ReadFailure::TooLarge},
    };
    for (const auto &c : cases) {
        // It starts as ReadError, which no case expects, so the call must set the value itself,
        // also to None when the read succeeds.
        ReadFailure failure = ReadFailure::ReadError;
        EXPECT_EQ(ReadFileBytes(c.path, &failure).has_value(), c.failure == ReadFailure::None)
            << c.name;
        EXPECT_EQ(failure, c.failure) << c.name;
    }
}

TEST_F(FileBytesTest, AFileWithoutReadPermissionIsNotRead) {
    // The owner may write but not read, and others may do nothing. The read must fail both for the
    // owner and for the user the child becomes; root would read the file regardless.
    QFile::setPermissions(path, QFile::WriteOwner);
    const int exitCode = RunInChild([&] {
        if (!DropRoot())
            return kCannotDropRoot;
        ReadFailure failure = ReadFailure::None;
        if (ReadFileBytes(path, &failure))
            return 1;
        // Code 1 means the file was read after all, code 2 that it was refused for another reason.
        return failure == ReadFailure::NotPermitted ? 0 : 2;
    });
    if (exitCode == kCannotDropRoot)
        GTEST_SKIP() << "cannot drop root rights";
    EXPECT_EQ(exitCode, 0);
}

// Used bytes go back to the system a page at a time; those after the end stay as they were.
TEST(ReleaseBytesBefore, KeepsTheBytesNotYetUsedAndLeavesSharedBytesAlone) {
    // Ten blocks of 4096 bytes and 123 more make 41083, so the data ends inside a block.
    const qsizetype n = 10 * 4096 + 123;
    QByteArray expected(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        expected[i] = char('a' + i % 26);
    // The ends lie below zero, on both sides of a block edge, inside a block (20487), and at and
    // beyond the end of the data.
    for (qsizetype end : {qsizetype(-5), qsizetype(0), qsizetype(1), qsizetype(4095),
                          qsizetype(4096), qsizetype(5 * 4096 + 7), n - 1, n, n + 10}) {
        SCOPED_TRACE(end);
        QByteArray bytes = expected;
        // The copy still shares its bytes with the expected array. Detaching gives it bytes of its
        // own, without which this would be the shared case tested further down.
        bytes.detach();
        ReleaseBytesBefore(bytes, end);
        ASSERT_EQ(bytes.size(), n);
        // An end outside the data is pulled to its edge: -5 keeps all the bytes, and n + 10 keeps
        // none. Only the bytes from here on are compared, since those before it may have been
        // given back.
        const qsizetype kept = std::clamp<qsizetype>(end, 0, n);
        EXPECT_EQ(bytes.sliced(kept), expected.sliced(kept));
        QByteArray shared = expected;
        QByteArray other = shared;
        ReleaseBytesBefore(shared, end);
        EXPECT_EQ(shared, expected);
    }
}

} // namespace
} // namespace tarvane
