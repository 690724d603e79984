#include "app/ToolbarTables.h"

namespace tarvane {

namespace {

constexpr ToolButtonRow kEditRows[] = {
    {"", "", ""},
    {"Preview", "Preview Current Document",
     "Previews the current document in your default browser."},
    {"", "", ""},
    {"New", "Start A New File", "Opens a blank new document on the desktop"},
    {"Open", "Open An Existing File", "Opens an existing document on the desktop"},
    {"Save", "Save The Current Document", "Saves the current document with its current filename"},
    {"", "", ""},
    {"Print", "Print The Current Document", "Prints the current document"},
    {"", "", ""},
    {"Cut", "Cut", "Cut selected text and copy it to the clipboard"},
    {"Copy", "Copy", "Copy selected text to clipboard"},
    {"Paste", "Paste", "Paste text from the clipboard to the current document"},
    {"Undo", "Undo", "Undo the last change to the current document"},
    {"", "", ""},
    {"Find", "Find/Change Text", "Opens the Find/Change dialog box"},
    {"Color", "Color Codes", "Opens the Color Dialog Box"},
    {"", "", ""},
    {"PageWiz", "Page Wizard", "Opens the Page Wizard"},
    {"FrameWiz", "Frame Wizard", "Opens the frame wizard"},
    {"", "", ""},
    {"ListWiz", "List Wizard", "Opens the List Wizard"},
    {"", "", ""},
    {"ImageWiz", "Inline Image Wizard", "Opens the Inline Image Wizard"},
    {"RemoteWiz", "Remote Hyperlink Wizard", "Opens the Remote Hyperlink Wizard"},
    {"LocalWiz", "Local Hyperlink Wizard", "Opens the Local Hyperlink Wizard"},
    {"TargetWiz", "Target Wizard", "Opens the Taget Wizard"},
    {"", "", ""},
    {"Help", "Open The Help File", "Opens the help file to the contents page"},
};

constexpr ToolButtonRow kQuickTagRows[] = {
    {"Head1", "Header 1 Tags", "Inserts a level 1 heading"},
    {"Head2", "Header 2 Tags", "Inserts a level 2 heading"},
    {"Head3", "Header 3 Tags", "Inserts a level 3 heading"},
    {"Head4", "Header 4 Tags", "Inserts a level 4 heading"},
    {"Head5", "Header 5 Tags", "Inserts a level 5 heading"},
    {"Head6", "Header 6 Tags", "Inserts a level 6 heading"},
    {"", "", ""},
    {"Bold", "Bold Tags", "Inserts the Bold Tags"},
    {"Italic", "Italic Tags", "Inserts the Italic Tags"},
    {"Underline", "Underline Tags", "Inserts the Underline Tags"},
    {"Center", "Center Tags", "Inserts the Center Tags"},
    {"Address", "Address Tags", "Inserts the Address tags"},
    {"", "", ""},
    {"Hr", "Hotizontal Rule", ""},
    {"Preformatted", "Preformated Text", ""},
    {"Comment", "Comment", ""},
    {"Break", "Line Break", ""},
    {"Paragraph", "Paragraph", ""},
    {"", "", ""},
    {"Table", "Table", ""},
    {"TableRow", "Table Row", ""},
    {"TableData", "Table Data", ""},
    {"", "", ""},
    {"ListItem", "List Item", ""},
    {"Number", "Numbered List", ""},
    {"Bullet", "Buleted List", ""},
    {"Definition", "Definition List", ""},
    {"", "", ""},
};

} // namespace

std::span<const ToolButtonRow> EditToolbarRows() {
    return kEditRows;
}
std::span<const ToolButtonRow> QuickTagRows() {
    return kQuickTagRows;
}

} // namespace tarvane
