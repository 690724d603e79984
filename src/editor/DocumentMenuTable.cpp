#include "editor/DocumentMenuTable.h"

namespace tarvane {

namespace {

constexpr MenuRow kRows[] = {
    {0, "mnuFile", "&File", ""},
    {1, "mnuFileNew", "&New", "Ctrl+N"},
    {1, "mnuFileOpen", "&Open...", "Ctrl+O"},
    {1, "mnuFileProject", "&Open Project...", "Ctrl+J"},
    {1, "", "-", ""},
    {1, "mnuFileSave", "&Save", "Ctrl+S"},
    {1, "mnuFileSaveAs", "Save &As...", ""},
    {1, "mnuFileClose", "&Close", ""},
    {1, "", "-", ""},
    {1, "mnuFilePrint", "&Print...", "Ctrl+P"},
    {1, "mnuFileArray0", "-", ""},
    {1, "mnuFileArray1", "", "Ctrl+Shift+F1"},
    {1, "mnuFileArray2", "", "Ctrl+Shift+F2"},
    {1, "mnuFileArray3", "", "Ctrl+Shift+F3"},
    {1, "mnuFileArray4", "", "Ctrl+Shift+F4"},
    {1, "", "-", ""},
    {1, "mnuFileExit", "&Exit", ""},

    {0, "mnuEdit", "&Edit", ""},
    {1, "mnuEditIndex0", "&Undo\tCtrl+Z", ""},
    {1, "mnuEditIndex1", "-", ""},
    {1, "mnuEditIndex2", "Cu&t\tCtrl+X", ""},
    {1, "mnuEditIndex3", "&Copy\tCtrl+C", ""},
    {1, "mnuEditIndex4", "&Paste\tCtrl+V", ""},
    {1, "mnuEditIndex5", "&Delete\tDel", ""},
    {1, "mnuEditIndex6", "-", ""},
    {1, "mnuEditIndex7", "&Select All\tCtrl+A", ""},
    {1, "mnuEditIndex8", "&Find/Change...", ""},

    {0, "mnuOptions", "&Options", ""},
    {1, "mnuOptionsView", "&View", ""},
    {2, "mnuViewColored", "&Colored View", ""},
    {2, "mnuViewPlain", "&Plain View", ""},
    {1, "mnuOptionsRefreshDocument", "Refresh &Document", "F5"},
    {1, "mnuOptionsRefreshSelected", "Refresh &Selected", "F6"},
    {1, "mnuOptionsRefreshParagraph", "Refresh &Paragraph", "F7"},
    {1, "", "-", ""},
    {1, "mnuOptionsIndex0", "&File Explorer", ""},
    {1, "mnuOptionsIndex1", "&File/Wizard ToolBar", ""},
    {1, "mnuOptionsIndex2", "&QuickTag ToolBar", ""},
    {1, "mnuOptionsIndex3", "&Status Bar", ""},
    {1, "", "-", ""},
    {1, "mnuOptionsPreferences", "&Preferences...", ""},
    {1, "mnuOptionsFont", "Screen &Font...", ""},

    {0, "mnuWindow", "&Window", ""},
    {1, "mnuWindowIndex0", "Cascade", ""},
    {1, "mnuWindowIndex1", "Tile &Horizontally", ""},
    {1, "mnuWindowIndex2", "Tile &Vertically", ""},
    {1, "mnuWindowIndex3", "&Arrange Icons", ""},

    {0, "mnuHelp", "&Help", ""},
    {1, "mnuHelpContents", "&Contents...\tF1", ""},
    {1, "mnuHelpUsing", "&How To Use Help...", ""},
    {1, "mnuHelpTips", "Tarvane &Tips...", "F2"},
    {1, "", "-", ""},
    {1, "mnuHelpAbout", "&About...", ""},
};

} // namespace

std::span<const MenuRow> DocumentMenuRows() {
    return kRows;
}

} // namespace tarvane
