// Copying a project's files: where each copy goes, and the copy itself.

#include "core/ProjectCopy.h"

#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tarvane {
namespace {

TEST(ProjectCopyPlan, NamesEveryCopyInsideTheFolderFromLastToFirst) {
    // The flag marks an item as selected. It counts only when the plan's second argument is false;
    // with true every item gets a step.
    const QList<ProjectCopyItem> items = {
        {"/web/index.htm", false},
        {"../x", true},
        {"/etc/passwd", false},
        {"/web/", true},
        {"/web/..", false},
        {"/web/a b.htm", true},
    };
    const QList<ProjectCopyStep> all = ProjectCopyPlan(items, true, "/out");
    // A step holds the item's place in the list, its path, the name of the copy and the target
    // path. The name is what follows the last "/", so "../x" becomes "x" and lands inside the
    // folder. "/web/" leaves no name and "/web/.." leaves "..", so both get an empty name and
    // target but keep their step.
    const QList<ProjectCopyStep> expected = {
        {5, "/web/a b.htm", "a b.htm", "/out/a b.htm"},
        {4, "/web/..", "", ""},
        {3, "/web/", "", ""},
        {2, "/etc/passwd", "passwd", "/out/passwd"},
        {1, "../x", "x", "/out/x"},
        {0, "/web/index.htm", "index.htm", "/out/index.htm"},
    };
    EXPECT_EQ(all, expected);
    // Only the selected ones; the root folder does not double its "/".
    const QList<ProjectCopyStep> selected = ProjectCopyPlan(items, false, "/");
    // The numbers are still places in the full list, not among the selected items.
    const QList<ProjectCopyStep> expectedSelected = {
        {5, "/web/a b.htm", "a b.htm", "/a b.htm"},
        {3, "/web/", "", ""},
        {1, "../x", "x", "/x"},
    };
    EXPECT_EQ(selected, expectedSelected);
    EXPECT_TRUE(ProjectCopyPlan({}, true, "/out").isEmpty());
}

// Each test gets its own temporary folder, with src/index.htm holding "new" and an empty out.
// QTemporaryDir removes it all at the end.
class CopyFileIntoTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = dir.filePath("src");
        target = dir.filePath("out");
        QDir().mkpath(source);
        QDir().mkpath(target);
        Put(source + "/index.htm", "new");
    }
    // ASSERT_TRUE needs a function that returns void, and a failure leaves only Put, not the
    // calling test. The file is closed on return, so the bytes are written before the next step
    // reads them.
    static void Put(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A file that cannot be opened gives a marker text, so it differs from the bytes a test
    // expects.
    static QByteArray Bytes(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // Hidden and system entries are listed too, so that a leftover temporary file with a dot name
    // or a pipe would show.
    QStringList Entries() const {
        return QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
    QString source, target;
};

TEST_F(CopyFileIntoTest, CopiesAndReplaces) {
    EXPECT_FALSE(ExistsInFolder(target, "index.htm"));
    ASSERT_TRUE(CopyFileInto(source + "/index.htm", target, "index.htm"));
    EXPECT_EQ(Bytes(target + "/index.htm"), "new");
    EXPECT_TRUE(ExistsInFolder(target, "index.htm"));
    Put(source + "/index.htm", "newer");
    ASSERT_TRUE(CopyFileInto(source + "/index.htm", target, "index.htm"));
    EXPECT_EQ(Bytes(target + "/index.htm"), "newer");
    EXPECT_EQ(Entries(), QStringList{"index.htm"});
    // Onto itself: the file stays whole.
    ASSERT_TRUE(CopyFileInto(source + "/index.htm", source, "index.htm"));
    EXPECT_EQ(Bytes(source + "/index.htm"), "newer");
}

TEST_F(CopyFileIntoTest, ALinkAtTheTargetIsReplacedNeverFollowed) {
    // Writing through the link would change this file, so its bytes tell whether the link was
    // followed.
    const QString outside = dir.filePath("outside.htm");
    Put(outside, "keep");
    ASSERT_TRUE(QFile::link(outside, target + "/index.htm"));
    EXPECT_TRUE(ExistsInFolder(target, "index.htm"));
    // A link to nothing counts as something there too.
    ASSERT_TRUE(QFile::link(dir.filePath("nothing"), target + "/dangling.htm"));
    EXPECT_TRUE(ExistsInFolder(target, "dangling.htm"));
    ASSERT_TRUE(CopyFileInto(source + "/index.htm", target, "index.htm"));
    EXPECT_EQ(Bytes(outside), "keep");
    EXPECT_FALSE(QFileInfo(target + "/index.htm").isSymLink());
    EXPECT_EQ(Bytes(target + "/index.htm"), "new");
    ASSERT_TRUE(CopyFileInto(source + "/index.htm", target, "dangling.htm"));
    // Following the dangling link would have created this file.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nothing")));
}

TEST_F(CopyFileIntoTest, RefusesNamesAndSourcesThatAreNoFile) {
    // A name must be a single plain entry of the folder: with "../x" or ".." the copy would land
    // outside it.
    for (const QString &name : {QString(""), QString("."), QString(".."), QString("../x"),
                                QString("a/b")})
        EXPECT_FALSE(CopyFileInto(source + "/index.htm", target, name)) << name.toStdString();
    QString why;
    EXPECT_FALSE(CopyFileInto(source + "/none.htm", target, "none.htm", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(CopyFileInto(source, target, "src"));
    EXPECT_FALSE(CopyFileInto("index.htm", target, "index.htm"));
    // An ordinary open of a pipe for reading waits until someone opens it for writing, which would
    // hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(source + "/pipe").constData(), 0600), 0);
    EXPECT_FALSE(IsCopyableFile(source + "/pipe"));
    EXPECT_FALSE(CopyFileInto(source + "/pipe", target, "pipe")); // and does not wait
    EXPECT_TRUE(IsCopyableFile(source + "/index.htm"));
    EXPECT_FALSE(IsCopyableFile("index.htm"));
    // No refusal may leave anything behind, not even an empty file.
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(CopyFileIntoTest, AFailedCopyLeavesTheOldTargetAndNoTemporaryFile) {
    Put(target + "/index.htm", "old");
    Put(source + "/index.htm", QByteArray(100000, 'n'));
    // The limit holds for a whole process, so it is set in a child and the test's own process
    // keeps its limit. The child ends with 0 when the copy failed as wanted, 1 when it succeeded
    // and 2 when the limit could not be set.
    const int exitCode = test::RunInChild([&] {
        // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored the write fails with an error instead, and CopyFileInto gets to deal with it.
        signal(SIGXFSZ, SIG_IGN);
        // 1000 bytes against a source of 100000, so the copy breaks off partway.
        const rlimit limit{1000, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        return CopyFileInto(source + "/index.htm", target, "index.htm") ? 1 : 0;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Bytes(target + "/index.htm"), "old");
    EXPECT_EQ(Entries(), QStringList{"index.htm"});
}

TEST_F(CopyFileIntoTest, TheCopyKeepsTheSourcesPermissions) {
    // 0640 differs from 0644 and 0600, the usual modes of new files, so a match points to the
    // source.
    ASSERT_EQ(chmod(QFile::encodeName(source + "/index.htm").constData(), 0640), 0);
    ASSERT_TRUE(CopyFileInto(source + "/index.htm", target, "index.htm"));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(target + "/index.htm").constData(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

} // namespace
} // namespace tarvane
