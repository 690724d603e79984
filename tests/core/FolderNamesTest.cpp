/*
 * Checks how a folder and a file name become one path, how the answer to a new-folder question
 * becomes a path, and which answers count as one folder name. NewFolderPath joins the name it is
 * given; whether that name is acceptable is asked separately through IsSingleFolderName. Tables of
 * cases drive the larger tests, and a failure prints its input.
 */
#include "core/FolderNames.h"
#include "core/PanePaths.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

TEST(PaneFilePath, JoinsFolderAndNameWithOneSeparator) {
    struct Case {
        QString directory, name, path;
    };
    const Case cases[] = {
        {"/", "a.htm", "/a.htm"},
        {"/home/user", "a.htm", "/home/user/a.htm"},
        {"/home/user/", "a.htm", "/home/user/a.htm"},
        {"/home//user", "a.htm", "/home/user/a.htm"},
        {"/home/user", "", "/home/user/"}, // no file selected
        {"/", "", "/"},
        {"/media/my stick", "Über Uns.HTM", "/media/my stick/Über Uns.HTM"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PaneFilePath(c.directory, c.name), c.path)
            << c.directory.toStdString() << " + " << c.name.toStdString();
}

TEST(NewFolder, PathOfTheAnswer) {
    EXPECT_EQ(NewFolderPath("/", "Pages"), "/Pages");
    EXPECT_EQ(NewFolderPath("/home/user", "Pages"), "/home/user/Pages");
    EXPECT_EQ(NewFolderPath("/home/user/", "Pages"), "/home/user/Pages");
    // The join does not refuse a name with a slash, so code that wants a single level has to ask
    // IsSingleFolderName as well.
    EXPECT_EQ(NewFolderPath("/home/user", "a/b"), "/home/user/a/b");
}

TEST(NewFolder, OnlyASingleNameInsideTheFolder) {
    struct Case {
        QString name;
        bool single;
    };
    // Dots alone are refused, dots within a longer name are not. The last case adds QChar(0)
    // separately, because a plain literal would end at the NUL.
    const Case cases[] = {
        {"Pages", true},
        {"my pages", true},
        {"a..b", true},
        {"..hidden", true},
        {".git", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"../up", false},
        {"/", false},
        {"x/", false},
        {QString("a") + QChar(0) + "b", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsSingleFolderName(c.name), c.single) << c.name.toStdString();
}

TEST(NewFolder, PromptNamesTheCurrentFolder) {
    EXPECT_EQ(NewFolderPrompt("/home/user"),
              "Enter the new directory name.\r\n\r\nCurrent directory is:\r\n[/home/user]");
}

} // namespace
} // namespace tarvane
