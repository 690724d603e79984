#include "app/FrameMenuTable.h"

namespace tarvane {

namespace {

constexpr MenuRow kRows[] = {
    {0, "mnuFile", "&File", ""},
    {1, "mnuFileNew", "&New", "Ctrl+N"},
    {1, "mnuFileOpen", "&Open...", "Ctrl+O"},
    {1, "mnuFileProject", "Open &Project...", "Ctrl+J"},
    {1, "mnuFileArray0", "-", ""},
    {1, "mnuFileArray1", "", "Ctrl+Shift+F1"},
    {1, "mnuFileArray2", "", "Ctrl+Shift+F2"},
    {1, "mnuFileArray3", "", "Ctrl+Shift+F3"},
    {1, "mnuFileArray4", "", "Ctrl+Shift+F4"},
    {1, "", "-", ""},
    {1, "mnuFileExit", "&Exit", ""},

    {0, "mnuHelp", "&Help", ""},
    {1, "mnuHelpContents", "Contents...\tF1", ""},
    {1, "mnuHelpUsing", "&Help On Using Help", ""},
    {1, "", "-", ""},
    {1, "mnuHelpTips", "Tarvane Tips...", ""},
    {1, "", "-", ""},
    {1, "mnuHelpAbout", "&About...", ""},
};

} // namespace

std::span<const MenuRow> FrameMenuRows() {
    return kRows;
}

} // namespace tarvane
