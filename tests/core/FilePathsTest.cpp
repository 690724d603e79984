// Paths the user names are file paths, made absolute against the folder the editor started
// in; none is ever taken for one of the program's resources.

#include "core/FilePaths.h"

#include "core/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvane {
namespace {

TEST(FilePaths, NamesAreMadeAbsoluteAgainstTheFolder) {
    struct Case {
        QString path, folder, expected;
    };
    // The path is joined to the folder as plain text and then tidied: "../other/p.htm" under
    // "/home/u/site" gives "/home/u/other/p.htm". Colons, tildes, backslashes and blanks are
    // ordinary letters of a name, and nothing has to exist on disk.
    const Case cases[] = {
        {":page.html", "/home/u/site", "/home/u/site/:page.html"},
        {":/icons/x.png", "/home/u/site", "/home/u/site/:/icons/x.png"},
        {"::", "/w", "/w/::"},
        {"page.html", "/home/u/site", "/home/u/site/page.html"},
        {"./a//b/../c.htm", "/home/u/site", "/home/u/site/a/c.htm"},
        {"../other/p.htm", "/home/u/site", "/home/u/other/p.htm"},
        {"~/x.html", "/w", "/w/~/x.html"},
        {"a\\b.html", "/w", "/w/a\\b.html"},
        {"\"q\" #;$(x)`'&$ é.html", "/w", "/w/\"q\" #;$(x)`'&$ é.html"},
        {" lead and trail ", "/w", "/w/ lead and trail "},
        {"line\nend", "/w", "/w/line\nend"},
        {"/abs/x.html", "/w", "/abs/x.html"},
        {"//abs///x.html", "/w", "/abs/x.html"},
        {"/a/:b/./c", "/w", "/a/:b/c"},
        {"x", "/", "/x"},
        {"x", "/w/", "/w/x"},
        {"", "/w", ""},
    };
    for (const Case &c : cases) {
        const QString made = AbsoluteFilePath(c.path, c.folder);
        EXPECT_EQ(made, c.expected) << c.path.toStdString();
        // An empty path stays empty instead of becoming the folder itself, so it is the one result
        // that is not absolute.
        EXPECT_TRUE(c.path.isEmpty() || IsAbsoluteFilePath(made)) << c.path.toStdString();
    }
}

TEST(FilePaths, OnlyAPathStartingWithASlashIsAbsolute) {
    struct Case {
        QString path;
        bool absolute;
    };
    // Qt reads a path beginning with ":/" as one of the program's resources, so it must not pass
    // for an absolute file path here.
    const Case cases[] = {
        {"/", true}, {"/a", true}, {":a", false},     {":/a", false},       {"a/b", false},
        {"", false}, {"~", false}, {"qrc:/a", false}, {"file:///a", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsAbsoluteFilePath(c.path), c.absolute) << c.path.toStdString();
}

TEST(FilePaths, UserPathsGoAgainstTheRememberedStartFolder) {
    // The start folder is shared by the whole process, so the old one is kept and put back for the
    // other tests.
    const QString before = StartFolder();
    RememberStartFolder("/start/here");
    EXPECT_EQ(UserFilePath(":page.html"), "/start/here/:page.html");
    EXPECT_EQ(UserFilePath("/elsewhere/p.htm"), "/elsewhere/p.htm");
    RememberStartFolder(before);
}

TEST(FilePaths, APathShowsOnOneLineWithItsControlsAsPictures) {
    struct Case {
        QString path, shown;
    };
    // A control character is shown as U+2400 plus its code, so a newline, 0x0A, becomes U+240A.
    // Delete, 0x7F, lies outside that row and has its own picture, U+2421.
    const Case cases[] = {
        {"/a/line\nbreak.html", "/a/line\u240Abreak.html"},
        {"/a/tab\there", "/a/tab\u2409here"},
        {"/a/cr\r", "/a/cr\u240D"},
        {QString("/a/nul") + QChar(0), "/a/nul\u2400"},
        {"/a/del\x7f", "/a/del\u2421"},
        {"/a/\"q\" &$ \\ \u00fc #;`' ", "/a/\"q\" &$ \\ \u00fc #;`' "},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PathOnOneLine(c.path), c.shown) << c.path.toStdString();
}

TEST(CommandLineFiles, PathsAreMadeAbsoluteAgainstTheStartFolder) {
    // "-option" is left out as an option, and "--" ends the options without being a path itself,
    // so "-dash.html" after it is a file. The empty argument gives nothing, which leaves five
    // paths from eight arguments.
    const QStringList arguments{
        "page.html", "../other/p.htm", "/abs/x.html", ":colon.html", "-option", "--", "-dash.html",
        ""};
    EXPECT_EQ(CommandLineFilePaths(arguments, "/home/u/site"),
              (QStringList{"/home/u/site/page.html", "/home/u/other/p.htm", "/abs/x.html",
                           "/home/u/site/:colon.html", "/home/u/site/-dash.html"}));
}

} // namespace
} // namespace tarvane
