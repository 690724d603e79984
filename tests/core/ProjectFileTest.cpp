// The project file: its text, its bytes, the reader, the types of its entries and the
// "Added" stamp.

#include "core/ProjectFile.h"

#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

namespace tarvane {
namespace {

const QString kDocuments = "HTM|HTML|SHTML|TXT|";
const QString kFiles = "GIF|JPG|JPEG|MID|MIDI|AVI|MOV|WAV|WAVE|PNG|HTM|";

ProjectData Site() {
    return {"Site", "a\nb", {{"/web/INDEX.HTM", "12/7/58 08:50 PM"}}};
}

const QByteArray kSiteBytes = "{!*Site*!}\r\n"
                              "(!*a\r\nb*!)\r\n"
                              "[!*/web/INDEX.HTM;12/7/58 08:50 PM;]\r\n"
                              "\r\n";

TEST(ProjectFile, TheSiteIsFiveLines) {
    EXPECT_EQ(EncodeProjectFile(Site()), kSiteBytes);
    EXPECT_EQ(ReadProjectBytes(kSiteBytes), Site());
}

TEST(ProjectFile, WritesEachPartInItsPlace) {
    struct Case {
        ProjectData project;
        QByteArray bytes;
    };
    const Case cases[] = {
        // No files: the name line, the notes and the final CR LF.
        {{"", "", {}}, "{!**!}\r\n(!**!)\r\n\r\n"},
        {{"x", "", {}}, "{!*x*!}\r\n(!**!)\r\n\r\n"},
        // Every kind of line break in the notes is written as CR LF.
        {{"", "1\n2\r3\r\n4\n", {}}, "{!**!}\r\n(!*1\r\n2\r\n3\r\n4\r\n*!)\r\n\r\n"},
        // Entries in the list's order, the added text as it is.
        {{"S", "", {{"/b.gif", "1/2/03 01:02 AM"}, {"/a b/c.htm", "anything"}}},
         "{!*S*!}\r\n(!**!)\r\n[!*/b.gif;1/2/03 01:02 AM;]\r\n[!*/a b/c.htm;anything;]\r\n\r\n"},
        // Windows-1252 letters and the euro are written as one byte each.
        {{"Caf\u00e9 \u20ac", "", {}}, "{!*Caf\xe9 \x80*!}\r\n(!**!)\r\n\r\n"},
        // A character Windows-1252 has no place for: the whole file is UTF-8 behind a mark.
        {{"Caf\u00e9 \u2192", "", {}},
         "\xEF\xBB\xBF{!*Caf\xC3\xA9 \xE2\x86\x92*!}\r\n(!**!)\r\n\r\n"},
        {{"", "", {{"/\u65e5\u672c.htm", "x"}}},
         "\xEF\xBB\xBF{!**!}\r\n(!**!)\r\n[!*/\xE6\x97\xA5\xE6\x9C\xAC.htm;x;]\r\n\r\n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EncodeProjectFile(c.project), c.bytes) << c.bytes.toStdString();
        // ... and reads back as it was.
        ProjectData back = c.project;
        back.notes.replace("\r\n", "\n").replace('\r', '\n');
        EXPECT_EQ(ReadProjectBytes(c.bytes), back) << c.bytes.toStdString();
    }
}

TEST(ProjectFile, RefusesTextThatWouldBreakItsMarkers) {
    struct Case {
        ProjectData project;
        ProjectTextFault fault;
    };
    const Case cases[] = {
        {{"a*!}b", "", {}}, ProjectTextFault::Name},
        {{"a", "x*!)", {}}, ProjectTextFault::Notes},
        {{"a*!}", "x*!)", {}}, ProjectTextFault::Name},
        {{"", "", {{"/a;b.htm", "x"}}}, ProjectTextFault::Location},
        {{"", "", {{"/a.htm", "x;y"}}}, ProjectTextFault::Location},
        // Markers of other kinds, and the pieces of one, are text like any other.
        {{"*!) {!* (!* [!*", "*!} {!* [!* *!", {}}, ProjectTextFault::None},
        {{"*!", "!}", {}}, ProjectTextFault::None},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CheckProjectMarkers(c.project), c.fault) << c.project.name.toStdString();
        EXPECT_EQ(EncodeProjectFile(c.project).has_value(), c.fault == ProjectTextFault::None);
    }
    // A broken surrogate has no bytes in any character set.
    EXPECT_FALSE(EncodeProjectFile({QString(QChar(0xD800)), "", {}}));
}

TEST(ProjectFile, ReadsWhatHandsAndOtherProgramsWrite) {
    struct Case {
        QByteArray bytes;
        std::optional<ProjectData> project;
    };
    const Case cases[] = {
        // No name marker: the name is empty and the notes are looked for from the start.
        {"(!*n*!)\r\n[!*/a.htm;t;]\r\n", ProjectData{"", "n", {{"/a.htm", "t"}}}},
        // No notes marker: empty notes.
        {"{!*S*!}\r\n[!*/a.htm;t;]\r\n", ProjectData{"S", "", {{"/a.htm", "t"}}}},
        {"", ProjectData{}},
        {"just some text", ProjectData{}},
        // The notes are looked for from the end of the name: a "(!*" in the name is name.
        {"{!*a(!*b*!}(!*c*!)", ProjectData{"a(!*b", "c", {}}},
        // Entries come after the notes: "[!*" in the name or notes is their text.
        {"{!*[!*x;y;*!}(!*[!*p;q;*!)[!*/a;t;]", ProjectData{"[!*x;y;", "[!*p;q;", {{"/a", "t"}}}},
        // An entry ends at its second ";"; what follows up to the next "[!*" is skipped.
        {"[!*/a;t;junk[!*/b;;]", ProjectData{"", "", {{"/a", "t"}, {"/b", ""}}}},
        // An empty location adds nothing.
        {"[!*;t;][!*/b;u;]", ProjectData{"", "", {{"/b", "u"}}}},
        // Line breaks of every kind in the notes read as one each.
        {"(!*1\r\n2\n3\r4*!)", ProjectData{"", "1\n2\n3\n4", {}}},
        // A start marker without its end, an entry without its two ";": not a project.
        {"{!*Site\r\n(!*a*!)\r\n", std::nullopt},
        {"{!*!}", std::nullopt},
        {"{!*S*!}(!*notes", std::nullopt},
        {"{!*S*!}(!*n*!)[!*/a.htm;12/7/58", std::nullopt},
        {"{!*S*!}(!*n*!)[!*/a.htm", std::nullopt},
        // Cut off anywhere in the middle of an entry.
        {kSiteBytes.left(kSiteBytes.indexOf("HTM;") + 4), std::nullopt},
        // A NUL byte: a binary file.
        {QByteArray("{!*S*!}\0(!**!)", 14), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadProjectBytes(c.bytes), c.project) << c.bytes.toStdString();
}

TEST(ProjectFile, ReadsEveryByteAsWindows1252UnlessMarkedUtf8) {
    // Without a mark, bytes that would be valid UTF-8 are still Windows-1252 letters.
    EXPECT_EQ(ReadProjectBytes("{!*\xC3\xA9\x81\x80*!}")->name, "\u00c3\u00a9\u0081\u20ac");
    // With a mark, UTF-8; with a mark and invalid UTF-8, every byte Windows-1252.
    EXPECT_EQ(ReadProjectBytes("\xEF\xBB\xBF{!*\xC3\xA9*!}")->name, "\u00e9");
    EXPECT_EQ(ReadProjectBytes("\xEF\xBB\xBF{!*\xE9*!}")->name, "\u00e9");
    // Every Windows-1252 byte reads back to itself when written again.
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        if (b != ';')
            all.append(char(b));
    all.replace("*!)", "");
    const QByteArray file = "{!*S*!}\r\n(!**!)\r\n[!*/" + all + ";x;]\r\n\r\n";
    const std::optional<ProjectData> read = ReadProjectBytes(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(EncodeProjectFile(*read), file);
}

TEST(ProjectFile, RefusesFilesTooLargeOrTooLongToBeAProject) {
    QByteArray entries;
    for (qsizetype i = 0; i < kMaxProjectEntries; ++i)
        entries += "[!*/a;;]";
    EXPECT_EQ(ReadProjectBytes(entries)->entries.size(), kMaxProjectEntries);
    EXPECT_FALSE(ReadProjectBytes(entries + "[!*/a;;]"));
    QByteArray large(kMaxProjectFileBytes + 1, 'x');
    EXPECT_FALSE(ReadProjectBytes(large));
}

class ProjectFileOnDisk : public ::testing::Test {
protected:
    QByteArray Bytes(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    QTemporaryDir dir;
};

TEST_F(ProjectFileOnDisk, WritesAndReadsBack) {
    const QString path = dir.filePath("site.tpj");
    ASSERT_TRUE(WriteProjectFile(path, Site()));
    EXPECT_EQ(Bytes(path), kSiteBytes);
    EXPECT_EQ(ReadProjectFile(path), Site());
    // Not a project: a folder, nothing, a relative path, a project with a marker fault.
    EXPECT_FALSE(ReadProjectFile(dir.path()));
    EXPECT_FALSE(ReadProjectFile(dir.filePath("none.tpj")));
    EXPECT_FALSE(ReadProjectFile("site.tpj"));
    EXPECT_FALSE(WriteProjectFile(path, {"a*!}", "", {}}));
    EXPECT_EQ(Bytes(path), kSiteBytes);
}

TEST_F(ProjectFileOnDisk, AFailedWriteLeavesTheOldFileWhole) {
    const QString path = dir.filePath("site.tpj");
    ASSERT_TRUE(WriteProjectFile(path, Site()));
    ProjectData big = Site();
    for (int i = 0; i < 200; ++i)
        big.entries.append({"/web/page" + QString::number(i) + ".htm", "1/1/99 01:00 AM"});
    const int exitCode = test::RunInChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        return WriteProjectFile(path, big) ? 1 : 0;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Bytes(path), kSiteBytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"site.tpj"});
}

TEST(ProjectFileType, TypesByExtensionAndTheTwoLists) {
    struct Case {
        QString path;
        ProjectIcon icon;
        QString type;
    };
    const Case cases[] = {
        {"/web/index.htm", ProjectIcon::Document, "Internet HTM Document"},
        // In both lists: a document.
        {"/web/INDEX.HTM", ProjectIcon::Document, "Internet HTM Document"},
        // A substring of the documents list.
        {"/web/x.ht", ProjectIcon::Document, "Internet HT Document"},
        {"/web/logo.gif", ProjectIcon::Picture, "Internet GIF Image File"},
        {"/web/a.jpg", ProjectIcon::Picture, "Internet Jpeg Image File"},
        {"/web/a.JPEG", ProjectIcon::Picture, "Internet Jpeg Image File"},
        {"/web/a.mid", ProjectIcon::Sound, "Internet Midi Sound File"},
        {"/web/a.midi", ProjectIcon::Sound, "Internet Midi Sound File"},
        {"/web/a.avi", ProjectIcon::Movie, "Internet AVI Movie File"},
        {"/web/a.mov", ProjectIcon::Movie, "Internet Quicktime Movie File"},
        {"/web/a.wav", ProjectIcon::Sound, "Internet Wave Sound File"},
        {"/web/a.wave", ProjectIcon::Sound, "Internet Wave Sound File"},
        {"/web/a.png", ProjectIcon::OtherInternetFile, "Internet PNG File"},
        {"/web/setup.exe", ProjectIcon::OtherFile, "EXE File"},
        // No extension: in neither list (an empty extension never counts).
        {"/web/README", ProjectIcon::OtherFile, " File"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProjectFileType(c.path, kDocuments, kFiles), (ProjectFileKind{c.icon, c.type}))
            << c.path.toStdString();
}

TEST(AddedStamp, MonthDayYearAndTheTwelveHourClock) {
    struct Case {
        QDateTime when;
        QString stamp;
    };
    const Case cases[] = {
        {{QDate(1958, 12, 7), QTime(20, 50)}, "12/7/58 08:50 PM"},
        {{QDate(2003, 1, 2), QTime(0, 5)}, "1/2/03 12:05 AM"},
        {{QDate(2026, 6, 30), QTime(12, 0)}, "6/30/26 12:00 PM"},
        {{QDate(2000, 10, 10), QTime(11, 59)}, "10/10/00 11:59 AM"},
        {{QDate(2000, 10, 10), QTime(13, 1)}, "10/10/00 01:01 PM"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AddedStamp(c.when), c.stamp);
}

} // namespace
} // namespace tarvane
