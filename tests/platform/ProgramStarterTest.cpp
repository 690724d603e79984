// Starting programs without a shell, and opening files with the desktop's application.

#include "platform/ScriptedPrograms.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace tarvane;

namespace {

// A file that cannot be opened reads as a null string, which compares equal to an empty one, so
// only a non-empty expected text shows that the file was there.
QString ReadText(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(QtProgramStarterTest, StartReportsWhetherTheProgramRan) {
    QTemporaryDir dir;
    QFile notExecutable(dir.filePath("plain.txt"));
    ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
    // Created without any execute permission, so the file exists but the system refuses to run it.
    notExecutable.close();
    const struct {
        const char *name;
        QString program;
        bool started;
    } cases[] = {
        {"Present", "/bin/true", true},
        {"FoundInPath", "true", true},
        {"Missing", dir.filePath("no-such-browser"), false},
        {"NotExecutable", notExecutable.fileName(), false},
        {"NoProgram", "", false},
    };
    QtProgramStarter starter;
    for (const auto &c : cases)
        EXPECT_EQ(starter.StartDetached(c.program, {}), c.started) << c.name;
}

// Arguments reach the program as they are: no shell splits them at blanks or reads quotes,
// dollars or semicolons; a blank in the program's own path is no problem either.
TEST(QtProgramStarterTest, ArgumentsArriveUntouched) {
    QTemporaryDir dir;
    const QString program = dir.filePath("my browser.sh");
    const QString out = dir.filePath("arguments.txt");
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Brackets make an empty argument visible as "[]". The output is written under another
        // name and then moved, so once the awaited file exists it is complete.
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$OUT.tmp\"\n"
                     "mv \"$OUT.tmp\" \"$OUT\"\n");
        // Linux refuses to execute a file that is still open for writing, so this must come before
        // the start.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The script learns its output path from the environment it inherits, so this has to be set
    // before the start.
    qputenv("OUT", out.toUtf8());
    // A shell would alter these: it would strip the quotes, expand $HOME, run echo as a second
    // command and replace * with file names.
    const QStringList arguments{"file:///tmp/a b.html", "\"quoted\"", "$HOME;echo x", "", "*"};
    QtProgramStarter starter;
    ASSERT_TRUE(starter.StartDetached(program, arguments));
    // A detached program may still be running when the start returns. EXPECT rather than ASSERT
    // lets the test go on to unset OUT after a time-out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out); }, 10000));
    qunsetenv("OUT");
    EXPECT_EQ(ReadText(out), "[file:///tmp/a b.html]\n[\"quoted\"]\n[$HOME;echo x]\n[]\n[*]\n");
}

// The desktop is asked to open the file's URL; a handler stands in for the desktop here.
class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices calls this by its name, so it must stay a slot called "open".
    void open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

TEST(QtProgramStarterTest, OpeningAFileAsksTheDesktopWithItsFileUrl) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    QtProgramStarter starter;
    EXPECT_TRUE(starter.OpenWithDefaultApplication("/tmp/my site/index.html"));
    EXPECT_FALSE(starter.OpenWithDefaultApplication(""));
    // The handler is registered for the whole process and must go before catcher is destroyed.
    QDesktopServices::unsetUrlHandler("file");
    // One URL from two calls: the empty path was turned down without asking the desktop.
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile("/tmp/my site/index.html"));
    EXPECT_EQ(catcher.urls[0].toString(QUrl::FullyEncoded), "file:///tmp/my%20site/index.html");
}

TEST(ScriptedProgramsTest, RecordsStartsAndAnswersFromItsQueues) {
    ScriptedPrograms programs;
    ScopedProgramStarter use(programs);
    programs.startResults.enqueue(false);
    programs.openResults.enqueue(false);
    EXPECT_FALSE(Programs().StartDetached("/usr/bin/viewer", {"file:///a.html"}));
    // The queued false was used up by the first start, so this one gets defaultResult, still true
    // here.
    EXPECT_TRUE(Programs().StartDetached("/usr/bin/viewer", {}));
    EXPECT_FALSE(Programs().OpenWithDefaultApplication("/tmp/a.gif"));
    programs.defaultResult = false;
    EXPECT_FALSE(Programs().OpenWithDefaultApplication("/tmp/b.gif"));
    ASSERT_EQ(programs.starts.size(), 2);
    EXPECT_EQ(programs.starts[0].program, "/usr/bin/viewer");
    EXPECT_EQ(programs.starts[0].arguments, QStringList{"file:///a.html"});
    EXPECT_TRUE(programs.starts[1].arguments.isEmpty());
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(programs.opened, (QStringList{"/tmp/a.gif", "/tmp/b.gif"}));
}

TEST(ScriptedProgramsTest, ScopeRestoresTheQtStarter) {
    // With nothing installed, Programs() falls back to the Qt starter; a scope left open by an
    // earlier test would fail here.
    EXPECT_EQ(InstalledProgramStarter(), nullptr);
    EXPECT_NE(dynamic_cast<QtProgramStarter *>(&Programs()), nullptr);
    {
        ScriptedPrograms programs;
        ScopedProgramStarter use(programs);
        EXPECT_EQ(&Programs(), &programs);
    }
    EXPECT_EQ(InstalledProgramStarter(), nullptr);
}

} // namespace

#include "ProgramStarterTest.moc"
