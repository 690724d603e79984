// The table of settings keys: every key with its type and default, and reading through it.

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvane {
namespace {

using T = SettingType;
using R = DefaultRule;

// Checks the table of settings keys from four sides. The expected rows below are compared with
// kSettingTable position by position, and each fixed default is then tested for being a valid text
// of its own type. Two further tests tie the setting constants and FindSettingInfo to section
// names, key names and table rows. The last group works on a store with a temporary file and shows
// which defaults missing keys give, which text typed writes leave behind, and how stored text is
// converted back. Adding, removing or moving a key in kSettingTable needs the same change at the
// same place in kExpected.
struct Row {
    const char *section;
    const char *key; // numbered keys: the name before the number
    SettingType type;
    const char *defaultText;
    // Rows that leave this out have a default that is literally defaultText. With another rule
    // defaultText stays empty, as for Window_Width, whose default depends on the screen size.
    DefaultRule rule = R::Fixed;
    // Highest number a numbered key may carry, with 0 for a key that has no number. RecentFile has
    // 4, so RecentFile4 is a known key and RecentFile5 is not.
    int lastNumber = 0;
};

// Every key the editor keeps, as the editor's documentation of the settings file lists it.
const Row kExpected[] = {
    {"Options", "Show Splash", T::Boolean, "True"},
    {"Options", "Selection", T::Boolean, "True"},
    {"Options", "Word Wrap", T::Boolean, "True"},
    {"Options", "Edit Toolbar", T::Boolean, "True"},
    {"Options", "HTML Toolbar", T::Boolean, "True"},
    {"Options", "FileList Toolbar", T::Boolean, "True"},
    {"Options", "Statusbar", T::Boolean, "True"},
    {"Options", "Window_Left", T::Integer, "100"},
    {"Options", "Window_Top", T::Integer, "100"},
    {"Options", "Window_Width", T::Integer, "", R::ScreenWidthLess200},
    {"Options", "Window_Height", T::Integer, "", R::ScreenHeightLess200},
    {"Options", "Window_State", T::Integer, "2"},
    {"Options", "Uppercase", T::Boolean, "False"},
    {"Options", "Include Template", T::Boolean, "False"},
    {"Options", "Documents", T::ExtensionList, "ASP|HTM|HTML|SHTML|SHTM|TXT|TEXT|"},
    {"Options", "Files", T::ExtensionList, "WAV|WAVE|MIDI|MID|MOV|AVI|GIF|JPEG|JPG|AU|RA|RAM|"},
    {"Options", "Ext", T::Text, "HTML"},
    {"Options", "Strip Path", T::Boolean, "True"},
    {"Options", "Sub\\/", T::Boolean, "True"},
    {"Options", "Short Names", T::Boolean, "False"},
    {"Options", "Date Only", T::Boolean, "False"},
    {"Options", "Clock", T::Integer, "0"},
    {"Options", "Date Style", T::Integer, "0"},
    {"View", "Color", T::Boolean, "False"},
    {"View", "AutoUpdate", T::Boolean, "True"},
    {"View", "AutoOpen", T::Boolean, "True"},
    {"Colors", "ViewRed", T::Integer, "0"},
    {"Colors", "ViewGreen", T::Integer, "64"},
    {"Colors", "ViewBlue", T::Integer, "128"},
    {"Version", "Version", T::Number, "0"},
    {"File Explorer", "Width", T::Integer, "0"},
    {"File Explorer", "Drive", T::Text, ""},
    {"File Explorer", "Path", T::Text, ""},
    {"File Explorer", "Filter", T::Integer, "2"},
    {"Recent Files", "RecentFile", T::Text, "", R::Fixed, 4},
    {"Screen Font", "Font Name", T::Text, "None"},
    {"Screen Font", "Font Size", T::Text, "None"},
    {"Screen Font", "Bold", T::Boolean, "False"},
    {"Screen Font", "Italic", T::Boolean, "False"},
    {"Personal", "Name", T::Text, ""},
    {"Personal", "Email", T::Text, ""},
    {"Personal", "Company", T::Text, ""},
    {"Personal", "Include Personal", T::Boolean, "True"},
    {"WWWBrowsers", "Browser", T::BrowserEntry, "", R::Fixed, kNoLastNumber},
    {"Color Codes", "Red", T::Integer, "", R::None},
    {"Color Codes", "Green", T::Integer, "", R::None},
    {"Color Codes", "Blue", T::Integer, "", R::None},
    {"Inline Image Wizard", "Less", T::Boolean, "True"},
    {"Remote Hyperlink Wizard", "Less", T::Boolean, "True"},
    {"Remote Hyperlinks", "Item", T::Text, "", R::Fixed, 10},
    {"Inline Images", "Item", T::Text, "", R::Fixed, 10},
    {"Local HyperLinks", "Item", T::Text, "", R::Fixed, 10},
    {"Server", "Item", T::Text, "", R::Fixed, 10},
    {"Port", "Item", T::Text, "", R::Fixed, 10},
    {"Directory", "Item", T::Text, "", R::Fixed, 10},
    {"File", "Item", T::Text, "", R::Fixed, 10},
    {"Target", "Item", T::Text, "", R::Fixed, 10},
    {"Warnings", "TurnOffColor", T::Boolean, "True"},
};

// Builds the label that failure messages show, such as "Options/Word Wrap".
QString Name(const Row &row) {
    return QString::fromUtf8(row.section) + u'/' + QString::fromUtf8(row.key);
}

TEST(SettingsKeys, EveryKeyHasItsTypeAndDefault) {
    // Has to stop the test on a mismatch, because the loop uses one index for both tables and
    // would run past the end of a shorter kSettingTable.
    ASSERT_EQ(std::size(kSettingTable), std::size(kExpected));
    for (size_t i = 0; i < std::size(kExpected); ++i) {
        const Row &want = kExpected[i];
        const SettingInfo &have = kSettingTable[i];
        // Names the row in each failure of this pass; without it a failed comparison would not
        // tell which key is meant.
        SCOPED_TRACE(Name(want).toStdString());
        // QString's == regards case, so the spelling in the table is pinned exactly, "Local
        // HyperLinks" with its capital L included, even though lookups ignore case.
        EXPECT_EQ(TableText(have.section), QString::fromUtf8(want.section));
        EXPECT_EQ(TableText(have.key), QString::fromUtf8(want.key));
        EXPECT_EQ(have.type, want.type);
        EXPECT_EQ(TableText(have.defaultText), QString::fromUtf8(want.defaultText));
        EXPECT_EQ(have.rule, want.rule);
        EXPECT_EQ(have.lastNumber, want.lastNumber);
    }
}

// Looks at kSettingTable alone, so it also catches a malformed default that was copied into both
// tables.
TEST(SettingsKeys, DefaultsAreTextsOfTheirType) {
    for (const SettingInfo &row : kSettingTable) {
        const QString text = TableText(row.defaultText);
        SCOPED_TRACE((TableText(row.section) + u'/' + TableText(row.key)).toStdString());
        // A default that is computed or absent has no text to check. The text must then be empty,
        // and the type checks below are skipped, since an empty text would fail the Integer one.
        if (row.rule != DefaultRule::Fixed) {
            EXPECT_TRUE(text.isEmpty());
            continue;
        }
        switch (row.type) {
        case SettingType::Boolean:
            // Only these two spellings pass; "true" or "1" would convert when read from a file but
            // are not accepted as a table default.
            EXPECT_TRUE(text == u"True" || text == u"False");
            break;
        case SettingType::Integer:
            // The round trip demands the plainest form of the number. "64" comes back as "64",
            // while "064" would come back as "64" and an empty text as "0", and both would fail.
            EXPECT_EQ(QString::number(text.toInt()), text);
            break;
        case SettingType::Number:
            EXPECT_TRUE(SettingValue<double>(text).has_value());
            break;
        case SettingType::ExtensionList:
            EXPECT_EQ(text, text.toUpper());
            // The closing bar belongs to the format: each extension is followed by one, the last
            // included, as in "HTM|HTML|".
            EXPECT_TRUE(text.endsWith(u'|'));
            EXPECT_FALSE(text.contains(u'.'));
            break;
        // Any text is a valid default here, the empty one included.
        case SettingType::Text:
        case SettingType::BrowserEntry:
            break;
        }
    }
}

// Guards against a constant bound to the wrong row, which would still compile. For numbered keys
// the constant is called with a number, and that number becomes the end of the key: Browser(12)
// gives "Browser12".
TEST(SettingsKeys, TheConstantsNameTheirRows) {
    struct Case {
        QString section, key;
        QString constantSection, constantKey;
    };
    const Case cases[] = {
        {"Options", "Word Wrap", setting::WordWrap.section(), setting::WordWrap.key()},
        {"Options", "Sub\\/", setting::SubSlash.section(), setting::SubSlash.key()},
        {"Options", "Window_Height", setting::WindowHeight.section(), setting::WindowHeight.key()},
        {"View", "Color", setting::ViewColor.section(), setting::ViewColor.key()},
        {"Version", "Version", setting::Version.section(), setting::Version.key()},
        {"Screen Font", "Font Size", setting::FontSize.section(), setting::FontSize.key()},
        {"Color Codes", "Blue", setting::ColorCodeBlue.section(), setting::ColorCodeBlue.key()},
        {"Recent Files", "RecentFile1", setting::RecentFile(1).section(),
         setting::RecentFile(1).key()},
        {"Recent Files", "RecentFile4", setting::RecentFile(4).section(),
         setting::RecentFile(4).key()},
        {"WWWBrowsers", "Browser12", setting::Browser(12).section(), setting::Browser(12).key()},
        {"Local HyperLinks", "Item10", setting::LocalHyperlinkItem(10).section(),
         setting::LocalHyperlinkItem(10).key()},
        {"Warnings", "TurnOffColor", setting::TurnOffColorWarning.section(),
         setting::TurnOffColorWarning.key()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.constantSection, c.section);
        EXPECT_EQ(c.constantKey, c.key);
    }
    // The section of all the numbered keys, read or replaced as a whole.
    EXPECT_EQ(setting::RecentFile.section(), QStringLiteral("Recent Files"));
    // A numbered constant can give its section without being called with a number, because all its
    // keys share that section.
    EXPECT_EQ(setting::Browser.section(), QStringLiteral("WWWBrowsers"));
    EXPECT_EQ(setting::ServerItem.section(), QStringLiteral("Server"));
}

// The expected values are addresses, so a lookup must return the very row the constant refers to,
// not an equal copy. All numbers of one key share a row: Browser1 and Browser250 both give
// Browser's.
TEST(SettingsKeys, FindSettingInfoComparesWithoutCaseAndKnowsTheNumbers) {
    struct Case {
        QString section, key;
        // Null where the name is no known key.
        const SettingInfo *expected;
    };
    // A number counts only if it is written plainly and lies between 1 and the row's last number.
    // That rules out RecentFile0, RecentFile5, RecentFile01, RecentFile1x and the bare RecentFile.
    // Spaces inside a name count too, so "Word  Wrap" with two is unknown.
    const Case cases[] = {
        {"Options", "Selection", &setting::Selection.info()},
        {"options", "selection", &setting::Selection.info()},
        {"OPTIONS", "Window_height", &setting::WindowHeight.info()},
        {"Local Hyperlinks", "item3", &setting::LocalHyperlinkItem.info()},
        {"Recent Files", "RecentFile4", &setting::RecentFile.info()},
        {"Recent Files", "RecentFile5", nullptr},
        {"Recent Files", "RecentFile0", nullptr},
        {"Recent Files", "RecentFile", nullptr},
        {"Recent Files", "RecentFile01", nullptr},
        {"Recent Files", "RecentFile1x", nullptr},
        {"Server", "Item10", &setting::ServerItem.info()},
        {"Server", "Item11", nullptr},
        {"WWWBrowsers", "Browser1", &setting::Browser.info()},
        {"WWWBrowsers", "Browser250", &setting::Browser.info()},
        {"Color Codes", "Red", &setting::ColorCodeRed.info()},
        {"Colors", "Red", nullptr},
        {"Options", "Word  Wrap", nullptr},
        {"No Such Section", "Word Wrap", nullptr},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FindSettingInfo(c.section, c.key), c.expected)
            << c.section.toStdString() << "/" << c.key.toStdString();
    }
}

class SettingsKeysStore : public ::testing::Test {
protected:
    // The order of these members matters: each is initialized from the one before it. Destruction
    // runs in reverse, so the store is gone before the folder is removed.
    QTemporaryDir dir;
    QString path = dir.filePath("settings.ini");
    SettingsStore store{path};
};

// Nothing is written in this test, so each value comes from the table or from the screen size
// passed in.
TEST_F(SettingsKeysStore, MissingKeysReadAsTheTableDefaults) {
    EXPECT_TRUE(store.ReadSetting(setting::ShowSplash));
    EXPECT_TRUE(store.ReadSetting(setting::WordWrap));
    EXPECT_FALSE(store.ReadSetting(setting::Uppercase));
    EXPECT_FALSE(store.ReadSetting(setting::ViewColor));
    EXPECT_EQ(store.ReadSetting(setting::WindowLeft), 100);
    EXPECT_EQ(store.ReadSetting(setting::WindowState), 2);
    EXPECT_EQ(store.ReadSetting(setting::ViewGreen), 64);
    EXPECT_EQ(store.ReadSetting(setting::ViewBlue), 128);
    EXPECT_EQ(store.ReadSetting(setting::ExplorerFilter), 2);
    EXPECT_EQ(store.ReadSetting(setting::Version), 0.0);
    EXPECT_EQ(store.ReadSetting(setting::Ext), "HTML");
    EXPECT_EQ(store.ReadSetting(setting::Documents), "ASP|HTM|HTML|SHTML|SHTM|TXT|TEXT|");
    EXPECT_EQ(store.ReadSetting(setting::FontName), "None");
    EXPECT_EQ(store.ReadSetting(setting::RecentFile(1)), "");
    // The default is the screen's width less 200: 19200 - 200 = 19000. The height below works the
    // same way, 14400 - 200 = 14200.
    EXPECT_EQ(store.ReadSetting(setting::WindowWidth, QSize(19200, 14400)), 19000);
    EXPECT_EQ(store.ReadSetting(setting::WindowHeight, QSize(19200, 14400)), 14200);
    // Keys without a default, and the preferences' own view of a missing "Color".
    EXPECT_EQ(store.FindSetting(setting::ColorCodeRed), std::nullopt);
    // FindSetting reports a missing key as empty and does not apply the table's default, so the
    // caller's own fallback wins. ReadSetting gives False for the same key above.
    EXPECT_TRUE(store.FindSetting(setting::ViewColor).value_or(true));
    // Reading alone must not create the settings file.
    EXPECT_FALSE(QFile::exists(path));
}

// Writes through the typed constants and reads back through plain names, so a wrong section, key
// or text format shows up even if typed writing and reading agree with each other.
TEST_F(SettingsKeysStore, TypedValuesAreWrittenAsTheFileKeepsThem) {
    EXPECT_TRUE(store.WriteSetting(setting::WordWrap, false));
    EXPECT_TRUE(store.WriteSetting(setting::WindowState, 0));
    EXPECT_TRUE(store.WriteSetting(setting::ViewRed, -1));
    EXPECT_TRUE(store.WriteSetting(setting::Version, 0.8));
    EXPECT_TRUE(store.WriteSetting(setting::Ext, QStringLiteral("HTM")));
    EXPECT_TRUE(store.WriteSetting(setting::ColorCodeGreen, 255));
    EXPECT_TRUE(store.WriteSetting(setting::RecentFile(2), QStringLiteral("/a/b.html")));

    struct Case {
        QString section, key, text;
    };
    const Case cases[] = {
        {"Options", "Word Wrap", "False"},
        {"Options", "Window_State", "0"},
        {"Colors", "ViewRed", "-1"},
        {"Version", "Version", "0.8"},
        {"Options", "Ext", "HTM"},
        {"Color Codes", "Green", "255"},
        {"Recent Files", "RecentFile2", "/a/b.html"},
    };
    // The fallback "missing" differs from all the expected texts, so a key that was not written
    // cannot pass by accident.
    for (const Case &c : cases)
        EXPECT_EQ(store.ReadSetting(c.section, c.key, "missing"), c.text) << c.key.toStdString();

    EXPECT_FALSE(store.ReadSetting(setting::WordWrap));
    EXPECT_EQ(store.ReadSetting(setting::WindowState), 0);
    EXPECT_EQ(store.ReadSetting(setting::ViewRed), -1);
    // Compared in single precision, so digits beyond what a float holds do not matter.
    EXPECT_FLOAT_EQ(float(store.ReadSetting(setting::Version)), 0.8f);
    EXPECT_EQ(store.FindSetting(setting::ColorCodeGreen), 255);
    EXPECT_EQ(store.ReadSetting(setting::RecentFile(2)), "/a/b.html");
}

TEST_F(SettingsKeysStore, StoredTextsAreConvertedOrGiveTheDefault) {
    struct Case {
        QString key, text;
        std::optional<bool> stored; // what FindSetting gives
        bool read;                  // what ReadSetting gives ("Word Wrap" defaults to true)
    };
    const Case cases[] = {
        {"Word Wrap", "False", false, false},     {"word wrap", "true", true, true},
        {"Word Wrap", "0", false, false},         {"Word Wrap", "-1", true, true},
        {"Word Wrap", "yes", std::nullopt, true}, {"Word Wrap", "", std::nullopt, true},
    };
    // Each pass overwrites the same key, as names ignore case. Text that is no Boolean, such as
    // "yes", makes FindSetting empty and ReadSetting fall back to true, while "0" is a real False.
    for (const Case &c : cases) {
        store.WriteSetting("Options", c.key, c.text);
        EXPECT_EQ(store.FindSetting(setting::WordWrap), c.stored) << c.text.toStdString();
        EXPECT_EQ(store.ReadSetting(setting::WordWrap), c.read) << c.text.toStdString();
    }

    // Fractions are rounded, 7680.5 to 7681, and blanks around a number are ignored. "None" and
    // the empty text are no numbers.
    const std::pair<QString, std::optional<int>> numbers[] = {
        {"7680.5", 7681}, {" 12 ", 12}, {"-3", -3}, {"None", std::nullopt}, {"", std::nullopt},
    };
    for (const auto &[text, value] : numbers) {
        store.WriteSetting("options", "window_left", text);
        EXPECT_EQ(store.FindSetting(setting::WindowLeft), value) << text.toStdString();
        // 100 is the table default of Window_Left, expected whenever the stored text does not
        // convert.
        EXPECT_EQ(store.ReadSetting(setting::WindowLeft), value.value_or(100))
            << text.toStdString();
        // Storing Window_Left must not affect its neighbour, which still gives its computed
        // default, 1000 - 200 = 800.
        EXPECT_EQ(store.ReadSetting(setting::WindowWidth, QSize(1000, 800)), 800)
            << "Window_Width is still missing";
    }
}

} // namespace
} // namespace tarvane
