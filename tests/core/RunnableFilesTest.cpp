// Files whose usual handler would run them are never handed to the desktop to open.

#include "core/RunnableFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvane {
namespace {

// Checks, from tables of cases, whether opening something would run it, judged by name, by content
// type and by a real file on disk. The first two tests hand plain values to HasRunnableExtension
// and IsRunnableType and touch no files. The fixture tests write files into a temporary directory
// and ask OpeningRunsFile, whose RunRisk answer tells a runnable type from an execute bit and from
// no risk. The table loops use EXPECT and print the case, so one failing row doesn't hide the rows
// after it.
TEST(RunnableFiles, ExtensionsOfProgramsScriptsAndLaunchers) {
    struct Case {
        QString name;
        bool runs;
    };
    // Case is ignored and the last suffix of the file name decides: my.exe.txt counts as txt, and
    // /home/u/x.exe/page.htm as htm although a folder on the way ends in .exe. A bare "jar" has no
    // dot and doesn't run, while ".jar" does with nothing before its dot.
    const Case cases[] = {
        {"tool.jar", true},
        {"TOOL.JAR", true},
        {"start.jnlp", true},
        {"setup.exe", true},
        {"Setup.EXE", true},
        {"setup.msi", true},
        {"patch.msp", true},
        {"old.com", true},
        {"run.bat", true},
        {"run.cmd", true},
        {"saver.scr", true},
        {"info.pif", true},
        {"panel.cpl", true},
        {"script.vbs", true},
        {"script.vbe", true},
        {"job.wsf", true},
        {"app.hta", true},
        {"link.lnk", true},
        {"App-x86_64.AppImage", true},
        {"editor.desktop", true},
        {"run.sh", true},
        {"run.bash", true},
        {"run.csh", true},
        {"run.zsh", true},
        {"run.ksh", true},
        {"installer.run", true},
        {"/a b/c.d/x.Jar", true},
        {"page.html", false},
        {"notes.txt", false},
        {"logo.gif", false},
        {"site.tar.gz", false},
        {"jar", false},
        {"exe", false},
        {"my.exe.txt", false},
        {"/home/u/x.exe/page.htm", false},
        {"", false},
        {".jar", true},
        {"x.", false},
        {"x.jarx", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HasRunnableExtension(c.name), c.runs) << c.name.toStdString();
}

TEST(RunnableFiles, ContentTypesAndTheTypesTheyDeriveFrom) {
    struct Case {
        QStringList types;
        bool runs;
    };
    // A general parent type must not decide by itself: application/x-ole-storage alone is false,
    // but true once application/x-msi stands before it, and text/plain behaves the same way behind
    // application/x-bat. An empty list is false.
    const Case cases[] = {
        {{"application/x-java-archive", "application/zip"}, true},
        {{"application/java-archive"}, true},
        {{"application/x-java-jnlp-file", "application/xml"}, true},
        {{"application/x-ms-dos-executable"}, true},
        {{"application/x-msdownload"}, true},
        {{"application/vnd.microsoft.portable-executable"}, true},
        {{"application/x-msi", "application/x-ole-storage"}, true},
        {{"application/x-bat", "text/plain"}, true},
        {{"application/x-ms-shortcut"}, true},
        {{"application/vnd.appimage", "application/x-executable"}, true},
        {{"application/x-iso9660-appimage"}, true},
        {{"application/x-desktop", "text/plain"}, true},
        {{"application/x-csh", "application/x-shellscript", "text/plain"}, true},
        {{"application/x-executable"}, true},
        {{"application/x-pie-executable"}, true},
        {{"application/x-sharedlib"}, true},
        {{"text/html", "text/plain"}, false},
        {{"application/zip"}, false},
        {{"image/gif"}, false},
        {{"application/x-ole-storage"}, false},
        {{"text/plain"}, false},
        {{}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsRunnableType(c.types), c.runs) << c.types.join(',').toStdString();
}

class RunnableFilesOnDisk : public ::testing::Test {
protected:
    // Returns the full path to pass to OpeningRunsFile. A failed open is only recorded, because
    // the fatal ASSERT macros can't be used in a function that returns a value.
    QString Put(const QString &name, const QByteArray &bytes, bool executable = false) {
        const QString path = dir.path() + u'/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
        file.close();
        // Setting the whole mode after writing keeps the umask out of the result, so an execute
        // bit is there only when the case asks for it.
        QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        if (executable)
            mode |= QFile::ExeOwner;
        QFile::setPermissions(path, mode);
        return path;
    }
    QTemporaryDir dir;
};

QByteArray ElfBytes() {
    // The literal is split after \x7F because a hex escape takes in every hex digit that follows,
    // and the E of ELF is one.
    return QByteArray("\x7F"
                      "ELF\x02\x01\x01",
                      7) +
           QByteArray(60, '\0');
}

QByteArray WindowsProgramBytes() {
    // The length of 8 keeps the zero bytes; without it the array would stop at the first one,
    // after 3 bytes.
    QByteArray bytes("MZ\x90\x00\x03\x00\x00\x00", 8);
    bytes += QByteArray(120, '\0');
    return bytes;
}

TEST_F(RunnableFilesOnDisk, ByNameByContentAndByTheExecuteBit) {
    struct Case {
        QString name;
        QByteArray bytes;
        bool executable;
        RunRisk risk;
    };
    // The execute bit wins over the type: ELF bytes give ExecuteBit in "tool", which has the bit,
    // and RunnableType in "picture", which doesn't. Name or content is enough alone: setup.msi
    // holds mere words, and tool.jar and site.zip hold the same bytes but get different answers.
    const Case cases[] = {
        {"tool.jar", QByteArray("PK\x03\x04", 4) + QByteArray(40, '\0'), false,
         RunRisk::RunnableType},
        {"setup.exe", WindowsProgramBytes(), false, RunRisk::RunnableType},
        {"setup.msi", "not really", false, RunRisk::RunnableType},
        {"run.bat", "@echo off\r\n", false, RunRisk::RunnableType},
        {"App.AppImage", ElfBytes(), false, RunRisk::RunnableType},
        {"start.desktop", "[Desktop Entry]\nType=Application\nExec=xterm\n", false,
         RunRisk::RunnableType},
        {"run.sh", "echo hi\n", false, RunRisk::RunnableType},
        // Renamed: the content still tells.
        {"readme.txt", "#!/bin/sh\necho hi\n", false, RunRisk::RunnableType},
        {"picture", ElfBytes(), false, RunRisk::RunnableType},
        {"setup.dat", WindowsProgramBytes(), false, RunRisk::RunnableType},
        {"launcher", "[Desktop Entry]\nType=Application\nExec=xterm\n", false,
         RunRisk::RunnableType},
        // Marked executable, whatever it is.
        {"page.htm", "<html><body>x</body></html>\n", true, RunRisk::ExecuteBit},
        {"notes.txt", "plain words\n", true, RunRisk::ExecuteBit},
        {"tool", ElfBytes(), true, RunRisk::ExecuteBit},
        // Documents.
        {"page.html", "<html><body>x</body></html>\n", false, RunRisk::None},
        {"notes.txt", "plain words\n", false, RunRisk::None},
        {"data.xyz", "x", false, RunRisk::None},
        {"site.zip", QByteArray("PK\x03\x04", 4) + QByteArray(40, '\0'), false, RunRisk::None},
    };
    for (const Case &c : cases) {
        const QString path = Put(c.name, c.bytes, c.executable);
        EXPECT_EQ(OpeningRunsFile(path), c.risk) << c.name.toStdString();
        // notes.txt comes twice, with and without the execute bit, so each file goes before the
        // next is written.
        QFile::remove(path);
    }
}

TEST_F(RunnableFilesOnDisk, FoldersMissingFilesAndRelativePathsAreLeftToTheDesktop) {
    // Fatal on failure, since a bin.exe that was never made would still give None below, as a
    // missing file, and the folder case would go untested.
    ASSERT_TRUE(QDir(dir.path()).mkdir("bin.exe"));
    EXPECT_EQ(OpeningRunsFile(dir.path()), RunRisk::None);
    EXPECT_EQ(OpeningRunsFile(dir.path() + "/"), RunRisk::None);
    EXPECT_EQ(OpeningRunsFile(dir.path() + "/bin.exe"), RunRisk::None);
    EXPECT_EQ(OpeningRunsFile(dir.path() + "/gone.jar"), RunRisk::None);
    EXPECT_EQ(OpeningRunsFile(""), RunRisk::None);
}

TEST_F(RunnableFilesOnDisk, ALinkIsJudgedByWhatItPointsTo) {
    const QString tool = Put("tool.jar", "PK", false);
    // The link ends in txt, which isn't a runnable suffix, so RunnableType has to come from
    // following it to tool.jar.
    const QString link = dir.path() + "/tool.txt";
    ASSERT_TRUE(QFile::link(tool, link));
    EXPECT_EQ(OpeningRunsFile(link), RunRisk::RunnableType);
}

} // namespace
} // namespace tarvane
