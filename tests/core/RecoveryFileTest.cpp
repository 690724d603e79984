// The recovery file's bytes, its reader on damaged input, and whose files are left behind.

#include "core/RecoveryFile.h"

#include <QDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvane {
namespace {

// The caption and the text hold what a careless format would lose: a line break, spaces, "%" and
// letters outside ASCII in the caption, and in the text U+2028 and a lone surrogate,
// QChar(0xD800). QString::toUtf8 would replace that surrogate, so the round trip holds only if the
// text is stored some other way.
RecoverySnapshot Sample() {
    RecoverySnapshot s;
    s.caption = QStringLiteral("/home/me/Pläne\nund [Ideen] 100%.html");
    s.format = {TextEncoding::Windows1252, false, LineEnd::CrLf};
    s.caret = 5;
    s.text = QStringLiteral("<p>Grüße €\n\n") + QChar(0xD800) + QStringLiteral("x\u2028y\n");
    return s;
}

TEST(RecoveryFile, EverySnapshotReadsBackAsWritten) {
    std::vector<RecoverySnapshot> cases;
    cases.push_back(Sample());
    RecoverySnapshot untitled;
    untitled.caption = QStringLiteral("Untitled:3");
    cases.push_back(untitled); // empty text, default format
    RecoverySnapshot marked;
    marked.caption = QStringLiteral("/a b/c.htm");
    marked.format = {TextEncoding::Utf8, true, LineEnd::Cr};
    // U+FEFF is a character of the text here, apart from the mark flag in the format, so the
    // reader must not strip it. The noncharacter U+FDD0 has to come back as well.
    marked.text = QStringLiteral("\uFEFFend") + QChar(0xFDD0);
    // The caret may stand behind the last character: this text has 5 UTF-16 units, and a caret of
    // 5 is still good.
    marked.caret = marked.text.size();
    cases.push_back(marked);
    for (const RecoverySnapshot &snapshot : cases) {
        const RecoveryFileContent read = ReadRecoveryFile(RecoveryFileBytes(snapshot));
        ASSERT_EQ(read.state, RecoveryFileState::Good) << snapshot.caption.toStdString();
        EXPECT_EQ(read.snapshot, snapshot) << snapshot.caption.toStdString();
    }
}

TEST(RecoveryFile, TheHeaderIsReadable) {
    const QByteArray bytes = RecoveryFileBytes(Sample());
    // Percent-encoding keeps the caption on one header line: its line break becomes "%0A" and "ä"
    // its two UTF-8 bytes "%C3%A4".
    EXPECT_TRUE(bytes.startsWith("Tarvane Web Editor recovery 1\ncaption "
                                 "%2Fhome%2Fme%2FPl%C3%A4ne%0Aund%20"));
    EXPECT_TRUE(bytes.contains("\nencoding Windows-1252\nbom 0\nline-end CR LF\ncaret 5\n"));
    // The "end" line closes the file, so a file cut short lacks it in whole or in part.
    EXPECT_TRUE(bytes.endsWith("end\n"));
}

TEST(RecoveryFile, EveryCutAndDamageIsNoticed) {
    const QByteArray good = RecoveryFileBytes(Sample());
    // Every cut short of the whole file, as a power cut may leave it.
    for (qsizetype size = 0; size < good.size(); ++size)
        EXPECT_EQ(ReadRecoveryFile(good.first(size)).state, RecoveryFileState::Damaged) << size;
    // Every byte changed on its own.
    for (qsizetype at = 0; at < good.size(); ++at) {
        QByteArray bad = good;
        // Flipping one bit changes the byte whatever it was. For a letter it swaps the case: "%2F"
        // in the caption becomes "%2f", which decodes to the same character, so comparing decoded
        // values would not be enough to notice the damage.
        bad[at] = char(bad[at] ^ 0x20);
        // Which of the other states is reported is left open here; a changed byte just must not
        // pass as Good.
        EXPECT_NE(ReadRecoveryFile(bad).state, RecoveryFileState::Good) << at;
    }
    // QByteArray::replace changes the array in place, so the cases edit copies and leave the good
    // bytes alone. A version that is a number but not 1 gives UnknownVersion, while "x" gives
    // Damaged. The text has 17 UTF-16 units, which puts a caret of 99 outside it.
    const struct {
        const char *name;
        QByteArray bytes;
        RecoveryFileState state;
    } cases[] = {
        {"zeros where the disk lost the data", QByteArray(good.size(), '\0'),
         RecoveryFileState::Damaged},
        {"extra bytes after the end", good + "x", RecoveryFileState::Damaged},
        {"another program's file", "<html>\n", RecoveryFileState::Damaged},
        {"a newer version", QByteArray(good).replace("recovery 1\n", "recovery 2\n"),
         RecoveryFileState::UnknownVersion},
        {"version 0", QByteArray(good).replace("recovery 1\n", "recovery 0\n"),
         RecoveryFileState::UnknownVersion},
        {"no version", QByteArray(good).replace("recovery 1\n", "recovery x\n"),
         RecoveryFileState::Damaged},
        {"an unknown character set", QByteArray(good).replace("Windows-1252", "Latin-2"),
         RecoveryFileState::Damaged},
        {"a caret past the text", QByteArray(good).replace("caret 5\n", "caret 99\n"),
         RecoveryFileState::Damaged},
        {"a negative caret", QByteArray(good).replace("caret 5\n", "caret -1\n"),
         RecoveryFileState::Damaged},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadRecoveryFile(c.bytes).state, c.state) << c.name;
}

TEST(RecoveryFile, LockFilesAndNames) {
    const RecoveryInstance me{1234, 98765};
    EXPECT_EQ(LockFileBytes(me), "pid 1234\nstart 98765\n");
    EXPECT_EQ(ReadLockFile(LockFileBytes(me)), me);
    // Without the final line end the number may be cut short: "98" could be the start of "98765",
    // so the reader refuses it instead of naming the wrong process.
    EXPECT_FALSE(ReadLockFile("pid 1234\nstart 98"));
    EXPECT_FALSE(ReadLockFile("pid 0\nstart 1\n"));
    EXPECT_FALSE(ReadLockFile(""));
    EXPECT_EQ(LockFileName(me), QStringLiteral("1234-98765.lock"));
    EXPECT_EQ(RecoveryFileName(me, 7), QStringLiteral("1234-98765-7.recovery"));

    const struct {
        const char *name;
        // No value means that the name belongs to no editor. The whole name has to match, so a
        // ".tmp" ending or a leading dot is refused. A start time of 0 is accepted in a name, but
        // a process id or a file number of 0 is not.
        std::optional<RecoveryInstance> owner;
    } names[] = {
        {"1234-98765.lock", me},
        {"1234-98765-7.recovery", me},
        {"1234-0-1.recovery", RecoveryInstance{1234, 0}},
        {"1234-98765-0.recovery", std::nullopt},
        {"1234-98765.recovery", std::nullopt},
        {"1234-98765-7.recovery.tmp", std::nullopt},
        {".1234-98765-7.recovery", std::nullopt},
        {"0-1.lock", std::nullopt},
        {"x-1.lock", std::nullopt},
        {"settings.ini", std::nullopt},
    };
    for (const auto &n : names)
        EXPECT_EQ(RecoveryFileOwner(QString::fromLatin1(n.name)), n.owner) << n.name;
    // A lock file has an owner too, but it holds no recovered text, so this test on names is
    // narrower than RecoveryFileOwner.
    EXPECT_TRUE(IsRecoveryFileName(QStringLiteral("1234-98765-7.recovery")));
    EXPECT_FALSE(IsRecoveryFileName(QStringLiteral("1234-98765.lock")));
}

TEST(RecoveryFile, OnlyAnEditorThatNoLongerRunsLeavesItsFilesBehind) {
    const RecoveryInstance self{100, 5000};
    // Stands in for the system's process table: it gives the start time of a running process, or
    // nothing when no process has that id.
    const auto running = [](qint64 pid) -> std::optional<quint64> {
        if (pid == 100)
            return 5000;
        if (pid == 200)
            return 7000;
        return std::nullopt;
    };
    // A process id alone does not name an editor, because ids are used again. Owner {200, 6000} is
    // gone although 200 runs, since that process started at 7000; {100, 4000} is gone although
    // this editor now has id 100.
    const struct {
        const char *name;
        RecoveryInstance owner;
        bool gone;
    } cases[] = {
        {"this editor itself", self, false},
        {"another editor that runs", {200, 7000}, false},
        {"no process of that id", {300, 7000}, true},
        {"the id taken by a later process", {200, 6000}, true},
        {"our own id from an earlier boot", {100, 4000}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InstanceGone(c.owner, self, running), c.gone) << c.name;
}

TEST(RecoveryFile, ThisProcessIsFoundRunning) {
    const RecoveryInstance me = CurrentInstance();
    EXPECT_EQ(me.pid, getpid());
    EXPECT_GT(me.startTime, 0u);
    EXPECT_EQ(ProcessStartTime(me.pid), me.startTime);
    // A made-up identity is passed as the asking editor, so the answer has to come from looking up
    // the process and not from finding that the owner is the asker.
    EXPECT_FALSE(InstanceGone(me, RecoveryInstance{1, 1}, ProcessStartTime));
    // The same id with a start time one higher names a process that is not running.
    EXPECT_TRUE(InstanceGone(RecoveryInstance{me.pid, me.startTime + 1}, RecoveryInstance{1, 1},
                             ProcessStartTime));
}

// An editor killed whose parent has not reaped it yet is a zombie: it runs no more.
TEST(RecoveryFile, AKilledProcessNotYetReapedIsGone) {
    const pid_t child = fork();
    if (child == 0) {
        // The child waits here for the signal; _exit keeps it from running on into the parent's
        // test code should pause return.
        pause();
        _exit(0);
    }
    ASSERT_GT(child, 0);
    const std::optional<quint64> started = ProcessStartTime(child);
    // A failure here does not end the test, so the child is still killed and reaped below.
    EXPECT_TRUE(started.has_value());
    ::kill(child, SIGKILL);
    siginfo_t info{};
    // Waits for the child's end without reaping it.
    ASSERT_EQ(waitid(P_PID, id_t(child), &info, WEXITED | WNOWAIT), 0);
    // The process id still exists at this point, so the lookup must also look at the state of the
    // process and not just whether there is an entry for it.
    EXPECT_EQ(ProcessStartTime(child), std::nullopt);
    EXPECT_TRUE(InstanceGone(RecoveryInstance{child, started.value_or(0)}, CurrentInstance(),
                             ProcessStartTime));
    waitpid(child, nullptr, 0);
}

TEST(RecoveryFile, TheFolderFollowsXdgStateHome) {
    // A null array means that the variable was not set, which differs from set but empty; the
    // restoring at the end depends on that.
    const QByteArray old = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/tmp/state");
    EXPECT_EQ(RecoveryFolderPath(), QStringLiteral("/tmp/state/Tarvane Web Editor/recovery"));
    // The XDG rules accept only absolute paths, so a relative one counts as not set and the folder
    // under the home directory is used.
    qputenv("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(RecoveryFolderPath(),
              QDir::homePath() + QStringLiteral("/.local/state/Tarvane Web Editor/recovery"));
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(RecoveryFolderPath(),
              QDir::homePath() + QStringLiteral("/.local/state/Tarvane Web Editor/recovery"));
    if (!old.isNull())
        qputenv("XDG_STATE_HOME", old);
}

} // namespace
} // namespace tarvane
