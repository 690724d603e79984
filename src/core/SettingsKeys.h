#pragma once
// Every key of the settings store: its section, name, type and the value a reader gets when
// the key is missing. The defaults are written here and nowhere else; the editor names a
// key by one of the constants in `setting` below and reads it with ReadSetting(key)
// (core/SettingsStore.h).
//
//     const bool wrap = ReadSetting(setting::WordWrap);
//     WriteSetting(setting::WindowState, 2);
//     const QString latest = ReadSetting(setting::RecentFile(1));

#include <QString>
#include <QStringView>
#include <string_view>
#include <type_traits>

namespace tarvane {

enum class SettingType {
    Boolean,       // "True" / "False"
    Integer,       // decimal text; a fraction is rounded when read
    Number,        // decimal text of a single-precision number ("0.8")
    Text,          // any text
    ExtensionList, // upper-case extensions each followed by "|": "HTM|HTML|"
    BrowserEntry,  // name "&$" program path "&$" "Yes" or "No"
};

// Where the value of a missing key comes from.
enum class DefaultRule {
    Fixed,               // the table's default text
    ScreenWidthLess200,  // the width of the screen in twips, less 200
    ScreenHeightLess200, // the height of the screen in twips, less 200
    None,                // nothing: the reader keeps the value it has
};

// A numbered key has no upper limit ("Browser1", "Browser2", ... without gaps).
inline constexpr int kNoLastNumber = -1;

// One row of the table.
struct SettingInfo {
    std::u16string_view section;
    // For numbered keys, the name before the number: "RecentFile" for "RecentFile1".
    std::u16string_view key;
    SettingType type;
    // The stored form of the default: "True", "100", "HTML". Empty for the other rules.
    std::u16string_view defaultText;
    DefaultRule rule = DefaultRule::Fixed;
    // Numbered keys: the last number (4 for "RecentFile1" to "RecentFile4") or
    // kNoLastNumber; 0 for a single key.
    int lastNumber = 0;

    constexpr bool numbered() const { return lastNumber != 0; }
};

// clang-format off
inline constexpr SettingInfo kSettingTable[] = {
    // Start-up, the bars and the main frame's placement (twips, normal window state).
    {u"Options", u"Show Splash", SettingType::Boolean, u"True"},
    {u"Options", u"Selection", SettingType::Boolean, u"True"}, // also read as "selection"
    {u"Options", u"Word Wrap", SettingType::Boolean, u"True"},
    {u"Options", u"Edit Toolbar", SettingType::Boolean, u"True"},
    {u"Options", u"HTML Toolbar", SettingType::Boolean, u"True"},
    {u"Options", u"FileList Toolbar", SettingType::Boolean, u"True"},
    {u"Options", u"Statusbar", SettingType::Boolean, u"True"},
    {u"Options", u"Window_Left", SettingType::Integer, u"100"},
    {u"Options", u"Window_Top", SettingType::Integer, u"100"},
    {u"Options", u"Window_Width", SettingType::Integer, u"", DefaultRule::ScreenWidthLess200},
    // Written as "Window_height" by earlier versions; names compare without case.
    {u"Options", u"Window_Height", SettingType::Integer, u"", DefaultRule::ScreenHeightLess200},
    {u"Options", u"Window_State", SettingType::Integer, u"2"}, // 0 normal, 2 maximised
    // Generated HTML, new documents and file types.
    {u"Options", u"Uppercase", SettingType::Boolean, u"False"},
    {u"Options", u"Include Template", SettingType::Boolean, u"False"},
    {u"Options", u"Documents", SettingType::ExtensionList, u"ASP|HTM|HTML|SHTML|SHTM|TXT|TEXT|"},
    {u"Options", u"Files", SettingType::ExtensionList,
     u"WAV|WAVE|MIDI|MID|MOV|AVI|GIF|JPEG|JPG|AU|RA|RAM|"},
    {u"Options", u"Ext", SettingType::Text, u"HTML"}, // stored in upper case
    // Local file references.
    {u"Options", u"Strip Path", SettingType::Boolean, u"True"},
    {u"Options", u"Sub\\/", SettingType::Boolean, u"True"},
    {u"Options", u"Short Names", SettingType::Boolean, u"False"},
    // The inserted time stamp.
    {u"Options", u"Date Only", SettingType::Boolean, u"False"},
    {u"Options", u"Clock", SettingType::Integer, u"0"},      // 0: 12-hour clock, else 24-hour
    {u"Options", u"Date Style", SettingType::Integer, u"0"}, // 0 to 2, any other: "mmmm-yy"

    // Tag colouring. The preferences dialog shows "Color" as true while the key is missing:
    // it reads FindSetting(setting::ViewColor).value_or(true).
    {u"View", u"Color", SettingType::Boolean, u"False"},
    {u"View", u"AutoUpdate", SettingType::Boolean, u"True"},
    {u"View", u"AutoOpen", SettingType::Boolean, u"True"},
    {u"Colors", u"ViewRed", SettingType::Integer, u"0"},
    {u"Colors", u"ViewGreen", SettingType::Integer, u"64"},
    {u"Colors", u"ViewBlue", SettingType::Integer, u"128"},

    // Below 0.8: the first run of this version.
    {u"Version", u"Version", SettingType::Number, u"0"},

    // The side pane, stored at exit. A width of 0 and empty texts keep the design values.
    {u"File Explorer", u"Width", SettingType::Integer, u"0"},
    {u"File Explorer", u"Drive", SettingType::Text, u""},
    {u"File Explorer", u"Path", SettingType::Text, u""},
    {u"File Explorer", u"Filter", SettingType::Integer, u"2"},

    {u"Recent Files", u"RecentFile", SettingType::Text, u"", DefaultRule::Fixed, 4},

    // "None": not set, the text box keeps its font. "Font Size" is a number or "None".
    {u"Screen Font", u"Font Name", SettingType::Text, u"None"},
    {u"Screen Font", u"Font Size", SettingType::Text, u"None"},
    {u"Screen Font", u"Bold", SettingType::Boolean, u"False"},
    {u"Screen Font", u"Italic", SettingType::Boolean, u"False"},

    {u"Personal", u"Name", SettingType::Text, u""},
    {u"Personal", u"Email", SettingType::Text, u""},
    {u"Personal", u"Company", SettingType::Text, u""},
    {u"Personal", u"Include Personal", SettingType::Boolean, u"True"},

    // Numbered from 1 without gaps; the preferences delete the section and write them all.
    {u"WWWBrowsers", u"Browser", SettingType::BrowserEntry, u"", DefaultRule::Fixed,
     kNoLastNumber},

    // The last colour of the colour code dialog; while "Red" is missing the dialog keeps
    // its own values.
    {u"Color Codes", u"Red", SettingType::Integer, u"", DefaultRule::None},
    {u"Color Codes", u"Green", SettingType::Integer, u"", DefaultRule::None},
    {u"Color Codes", u"Blue", SettingType::Integer, u"", DefaultRule::None},

    // Wizards that open in their short form.
    {u"Inline Image Wizard", u"Less", SettingType::Boolean, u"True"},
    {u"Remote Hyperlink Wizard", u"Less", SettingType::Boolean, u"True"},

    // Remembered entries, "Item1" the most recent.
    {u"Remote Hyperlinks", u"Item", SettingType::Text, u"", DefaultRule::Fixed, 10},
    {u"Inline Images", u"Item", SettingType::Text, u"", DefaultRule::Fixed, 10},
    {u"Local HyperLinks", u"Item", SettingType::Text, u"", DefaultRule::Fixed, 10},
    {u"Server", u"Item", SettingType::Text, u"", DefaultRule::Fixed, 10},
    {u"Port", u"Item", SettingType::Text, u"", DefaultRule::Fixed, 10},
    {u"Directory", u"Item", SettingType::Text, u"", DefaultRule::Fixed, 10},
    {u"File", u"Item", SettingType::Text, u"", DefaultRule::Fixed, 10},
    {u"Target", u"Item", SettingType::Text, u"", DefaultRule::Fixed, 10},

    // Warnings the user can switch off: true while the warning is still shown.
    {u"Warnings", u"TurnOffColor", SettingType::Boolean, u"True"},
};
// clang-format on

// A text of the table as a QString (no copy: the table is static).
inline QString TableText(std::u16string_view text) {
    return QString::fromRawData(reinterpret_cast<const QChar *>(text.data()),
                                qsizetype(text.size()));
}

// The row of a section and key as the store names them (without regard to case; "Item7"
// finds the row of "Item"), or nullptr for a key the table does not know.
const SettingInfo *FindSettingInfo(QStringView section, QStringView key);

// Which C++ type holds the values of a type of the table.
template <class T> constexpr bool HoldsSettingType(SettingType type) {
    if constexpr (std::is_same_v<T, bool>)
        return type == SettingType::Boolean;
    else if constexpr (std::is_same_v<T, int>)
        return type == SettingType::Integer;
    else if constexpr (std::is_same_v<T, double>)
        return type == SettingType::Number;
    else if constexpr (std::is_same_v<T, QString>)
        return type == SettingType::Text || type == SettingType::ExtensionList ||
               type == SettingType::BrowserEntry;
    else
        return false;
}

// One key of the table, with the C++ type of its value (bool, int, double or QString) and
// its default rule in the type, so that a screen-relative default cannot be read without a
// screen, nor a key without default without saying what to keep.
template <class T, DefaultRule Rule = DefaultRule::Fixed> class SettingKey {
public:
    constexpr SettingKey(const SettingInfo &info, int number = 0) : info_(&info), number_(number) {}

    const SettingInfo &info() const { return *info_; }
    QString section() const { return TableText(info_->section); }
    // The key's name, with its number for a numbered key: "RecentFile2".
    QString key() const {
        return number_ ? TableText(info_->key) + QString::number(number_) : TableText(info_->key);
    }

private:
    const SettingInfo *info_;
    int number_;
};

// The keys "RecentFile1" to "RecentFile4" and the like: RecentFile(2) is "RecentFile2".
template <class T> class NumberedSettingKey {
public:
    constexpr explicit NumberedSettingKey(const SettingInfo &info) : info_(&info) {}

    const SettingInfo &info() const { return *info_; }
    // The section the numbered keys live in, for reading or replacing them all at once.
    QString section() const { return TableText(info_->section); }
    // `number` counts from 1; the table's last number is not enforced, so that a list
    // written longer by hand can still be read through.
    SettingKey<T> operator()(int number) const { return SettingKey<T>(*info_, number); }

private:
    const SettingInfo *info_;
};

namespace settings_detail {

// The table row of a constant below; a key missing from the table, or one whose type or
// rule differs from the row, stops the build.
consteval const SettingInfo &Row(std::u16string_view section, std::u16string_view key,
                                 bool fits(SettingType), DefaultRule rule, bool numbered) {
    for (const SettingInfo &row : kSettingTable) {
        if (row.section == section && row.key == key) {
            if (!fits(row.type) || row.rule != rule || row.numbered() != numbered)
                throw "the constant does not match the row of the settings table";
            return row;
        }
    }
    throw "no such key in the settings table";
}

template <class T, DefaultRule Rule = DefaultRule::Fixed>
consteval SettingKey<T, Rule> Key(std::u16string_view section, std::u16string_view key) {
    return SettingKey<T, Rule>(Row(section, key, HoldsSettingType<T>, Rule, false));
}

template <class T>
consteval NumberedSettingKey<T> Numbered(std::u16string_view section, std::u16string_view key) {
    return NumberedSettingKey<T>(Row(section, key, HoldsSettingType<T>, DefaultRule::Fixed, true));
}

} // namespace settings_detail

// The keys by name. Sections and keys are as in the table above.
namespace setting {

using settings_detail::Key;
using settings_detail::Numbered;

inline constexpr auto ShowSplash = Key<bool>(u"Options", u"Show Splash");
inline constexpr auto Selection = Key<bool>(u"Options", u"Selection");
inline constexpr auto WordWrap = Key<bool>(u"Options", u"Word Wrap");
inline constexpr auto EditToolbar = Key<bool>(u"Options", u"Edit Toolbar");
inline constexpr auto HtmlToolbar = Key<bool>(u"Options", u"HTML Toolbar");
inline constexpr auto FileListToolbar = Key<bool>(u"Options", u"FileList Toolbar");
inline constexpr auto Statusbar = Key<bool>(u"Options", u"Statusbar");
inline constexpr auto WindowLeft = Key<int>(u"Options", u"Window_Left");
inline constexpr auto WindowTop = Key<int>(u"Options", u"Window_Top");
inline constexpr auto WindowWidth =
    Key<int, DefaultRule::ScreenWidthLess200>(u"Options", u"Window_Width");
inline constexpr auto WindowHeight =
    Key<int, DefaultRule::ScreenHeightLess200>(u"Options", u"Window_Height");
inline constexpr auto WindowState = Key<int>(u"Options", u"Window_State");
inline constexpr auto Uppercase = Key<bool>(u"Options", u"Uppercase");
inline constexpr auto IncludeTemplate = Key<bool>(u"Options", u"Include Template");
inline constexpr auto Documents = Key<QString>(u"Options", u"Documents");
inline constexpr auto Files = Key<QString>(u"Options", u"Files");
inline constexpr auto Ext = Key<QString>(u"Options", u"Ext");
inline constexpr auto StripPath = Key<bool>(u"Options", u"Strip Path");
inline constexpr auto SubSlash = Key<bool>(u"Options", u"Sub\\/");
inline constexpr auto ShortNames = Key<bool>(u"Options", u"Short Names");
inline constexpr auto DateOnly = Key<bool>(u"Options", u"Date Only");
inline constexpr auto Clock = Key<int>(u"Options", u"Clock");
inline constexpr auto DateStyle = Key<int>(u"Options", u"Date Style");

inline constexpr auto ViewColor = Key<bool>(u"View", u"Color");
inline constexpr auto AutoUpdate = Key<bool>(u"View", u"AutoUpdate");
inline constexpr auto AutoOpen = Key<bool>(u"View", u"AutoOpen");
inline constexpr auto ViewRed = Key<int>(u"Colors", u"ViewRed");
inline constexpr auto ViewGreen = Key<int>(u"Colors", u"ViewGreen");
inline constexpr auto ViewBlue = Key<int>(u"Colors", u"ViewBlue");

inline constexpr auto Version = Key<double>(u"Version", u"Version");

inline constexpr auto ExplorerWidth = Key<int>(u"File Explorer", u"Width");
inline constexpr auto ExplorerDrive = Key<QString>(u"File Explorer", u"Drive");
inline constexpr auto ExplorerPath = Key<QString>(u"File Explorer", u"Path");
inline constexpr auto ExplorerFilter = Key<int>(u"File Explorer", u"Filter");

inline constexpr auto RecentFile = Numbered<QString>(u"Recent Files", u"RecentFile");

inline constexpr auto FontName = Key<QString>(u"Screen Font", u"Font Name");
inline constexpr auto FontSize = Key<QString>(u"Screen Font", u"Font Size");
inline constexpr auto FontBold = Key<bool>(u"Screen Font", u"Bold");
inline constexpr auto FontItalic = Key<bool>(u"Screen Font", u"Italic");

inline constexpr auto PersonalName = Key<QString>(u"Personal", u"Name");
inline constexpr auto PersonalEmail = Key<QString>(u"Personal", u"Email");
inline constexpr auto PersonalCompany = Key<QString>(u"Personal", u"Company");
inline constexpr auto IncludePersonal = Key<bool>(u"Personal", u"Include Personal");

inline constexpr auto Browser = Numbered<QString>(u"WWWBrowsers", u"Browser");

inline constexpr auto ColorCodeRed = Key<int, DefaultRule::None>(u"Color Codes", u"Red");
inline constexpr auto ColorCodeGreen = Key<int, DefaultRule::None>(u"Color Codes", u"Green");
inline constexpr auto ColorCodeBlue = Key<int, DefaultRule::None>(u"Color Codes", u"Blue");

inline constexpr auto ImageWizardLess = Key<bool>(u"Inline Image Wizard", u"Less");
inline constexpr auto HyperlinkWizardLess = Key<bool>(u"Remote Hyperlink Wizard", u"Less");

inline constexpr auto RemoteHyperlinkItem = Numbered<QString>(u"Remote Hyperlinks", u"Item");
inline constexpr auto InlineImageItem = Numbered<QString>(u"Inline Images", u"Item");
inline constexpr auto LocalHyperlinkItem = Numbered<QString>(u"Local HyperLinks", u"Item");
inline constexpr auto ServerItem = Numbered<QString>(u"Server", u"Item");
inline constexpr auto PortItem = Numbered<QString>(u"Port", u"Item");
inline constexpr auto DirectoryItem = Numbered<QString>(u"Directory", u"Item");
inline constexpr auto FileItem = Numbered<QString>(u"File", u"Item");
inline constexpr auto TargetItem = Numbered<QString>(u"Target", u"Item");

inline constexpr auto TurnOffColorWarning = Key<bool>(u"Warnings", u"TurnOffColor");

} // namespace setting

} // namespace tarvane
