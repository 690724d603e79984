/*
 * These tests cover how the two stored extension lists, documents and files, turn into the
 * wildcard patterns of file dialogs. ExtensionPattern converts one list; FileTypePattern and
 * BrowseFilter combine both, and FileTypeName gives the text shown for the same index.
 * IsInternetDocument asks the document list directly whether an extension belongs to it.
 */
#include "core/ExtensionLists.h"

#include "core/SettingsStore.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

// The lists come from the settings store while the patterns below are written out by hand, so
// changing a default without its pattern fails here.
const QString DefaultDocumentExtensions = DefaultValue(setting::Documents);
const QString DefaultFileExtensions = DefaultValue(setting::Files);
const QString kDocumentPattern = "*.ASP;*.HTM;*.HTML;*.SHTML;*.SHTM;*.TXT;*.TEXT";
const QString kFilePattern =
    "*.WAV;*.WAVE;*.MIDI;*.MID;*.MOV;*.AVI;*.GIF;*.JPEG;*.JPG;*.AU;*.RA;*.RAM";

TEST(ExtensionPattern, TurnsAListIntoPatterns) {
    struct Case {
        QString list, pattern;
    };
    const Case cases[] = {
        {"ASP|HTM|", "*.ASP;*.HTM"},
        {DefaultDocumentExtensions, kDocumentPattern},
        {DefaultFileExtensions, kFilePattern},
        {"htm|", "*.htm"},
        // A list the preferences never write: the last entry without its bar, an empty
        // entry, nothing at all. None may give a pattern of another type ("*.").
        {"ASP|HTM", "*.ASP;*.HTM"},
        {"ASP||HTM|", "*.ASP;*.HTM"},
        {"|", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExtensionPattern(c.list), c.pattern) << c.list.toStdString();
}

TEST(ExtensionPattern, FileTypesUnderTheDefaultLists) {
    const QString d = DefaultDocumentExtensions, f = DefaultFileExtensions;
    EXPECT_EQ(FileTypePattern(0, d, f), "*.*");
    EXPECT_EQ(FileTypePattern(1, d, f), kDocumentPattern + ";" + kFilePattern);
    EXPECT_EQ(FileTypePattern(1, d, f),
              "*.ASP;*.HTM;*.HTML;*.SHTML;*.SHTM;*.TXT;*.TEXT;*.WAV;*.WAVE;*.MIDI;*.MID;*.MOV;"
              "*.AVI;*.GIF;*.JPEG;*.JPG;*.AU;*.RA;*.RAM");
    EXPECT_EQ(FileTypePattern(2, d, f), kDocumentPattern);
    EXPECT_EQ(FileTypePattern(3, d, f), kFilePattern);
    EXPECT_EQ(FileTypePattern(-1, d, f), "*.*"); // no type selected
    // Documents first, even when their list lacks its last bar.
    EXPECT_EQ(FileTypePattern(1, "HTM", "GIF|"), "*.HTM;*.GIF");
    // An empty list adds neither a pattern nor a stray ";" to the joined text.
    EXPECT_EQ(FileTypePattern(1, "", "GIF|"), "*.GIF");
    EXPECT_EQ(FileTypePattern(1, "", ""), "");
}

TEST(ExtensionPattern, FileTypeNamesInTheirSortedOrder) {
    EXPECT_EQ(FileTypeName(0), "All Files");
    EXPECT_EQ(FileTypeName(1), "All Internet Files");
    EXPECT_EQ(FileTypeName(2), "Internet Documents");
    EXPECT_EQ(FileTypeName(3), "Internet Files");
    EXPECT_EQ(FileTypeName(4), "");
    // Names in strictly rising order keep a type's index equal to its place in a sorted list, so
    // the chosen row can be passed to FileTypePattern as it is.
    for (int i = 1; i < FileTypeCount; ++i)
        EXPECT_LT(FileTypeName(i - 1), FileTypeName(i));
}

TEST(IsInternetDocument, IsASubstringTestOfTheDocumentList) {
    struct Case {
        QString extension;
        bool document;
    };
    // The extension is looked for anywhere in the whole list text, ignoring case: "sp" is found
    // inside "ASP", and "m|h" across the bar of "HTM|HTML". An empty extension is refused,
    // although an empty text is part of every text.
    const Case cases[] = {
        {"htm", true},   {"html", true}, {"HTM", true},  {"txt", true}, {"asp", true},
        {"ht", true},    {"sp", true},   {"ml", true},   {"ext", true}, {"m|h", true},
        {"htmx", false}, {"gif", false}, {"jpg", false}, {"", false},   {"pdf", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsInternetDocument(c.extension, DefaultDocumentExtensions), c.document)
            << c.extension.toStdString();
    // A lower-case list matches as well, so upper-casing the extension alone would not be enough.
    EXPECT_TRUE(IsInternetDocument("php", "php|"));
    EXPECT_FALSE(IsInternetDocument("htm", ""));
    EXPECT_FALSE(IsInternetDocument("", ""));
}

TEST(BrowseFilter, FourFiltersFromTheTwoLists) {
    // Under "All Internet Files" the file patterns come before the document patterns here, the
    // reverse of FileTypePattern(1).
    EXPECT_EQ(BrowseFilter(DefaultDocumentExtensions, DefaultFileExtensions),
              "Internet Documents|" + kDocumentPattern + "|Internet Files|" + kFilePattern +
                  "|All Internet Files|" + kFilePattern + ";" + kDocumentPattern +
                  "|All Files|*.*");
    EXPECT_EQ(BrowseFilter("HTM|", "GIF|"),
              "Internet Documents|*.HTM|Internet Files|*.GIF|All Internet Files|*.GIF;*.HTM|"
              "All Files|*.*");
}

} // namespace
} // namespace tarvane
