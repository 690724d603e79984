#include "editor/DocumentMenuTable.h"

namespace tarvane {

namespace {

// The order of the bar; "&HTML", "&Insert" and "&Tools" are filled by the folders that
// register their items, and a menu nobody fills stays off the bar.
constexpr MenuRow kRows[] = {
    {0, "mnuFile", "&File"},
    {1, "mnuFileNew"},
    {1, "mnuFileOpen"},
    {1, "mnuFileProject", "&Open Project...", "Ctrl+J"},
    {1, "", "-"},
    {1, "mnuFileSave"},
    {1, "mnuFileSaveAs"},
    {1, "mnuFileClose"},
    {1, "mnuFileTest", "&Preview"}, // the browsers, filled by the browse folder
    {1, "", "-"},
    {1, "mnuFilePrint"},
    {1, "mnuFileArray0", "-"},
    {1, "mnuFileArray1"},
    {1, "mnuFileArray2"},
    {1, "mnuFileArray3"},
    {1, "mnuFileArray4"},
    {1, "", "-"},
    {1, "mnuFileExit"},

    {0, "mnuEdit", "&Edit"},
    {1, "mnuEditIndex0"},
    {1, "mnuEditIndex1", "-"},
    {1, "mnuEditIndex2"},
    {1, "mnuEditIndex3"},
    {1, "mnuEditIndex4"},
    {1, "mnuEditIndex5"},
    {1, "mnuEditIndex6", "-"},
    {1, "mnuEditIndex7"},
    {1, "mnuEditIndex8"},

    {0, "mnuHtml", "&HTML"},
    {0, "mnuInsert", "&Insert"},
    {0, "mnuTools", "&Tools"},

    {0, "mnuOptions", "&Options"},
    {1, "mnuOptionsView", "&View"},
    {2, "mnuViewColored"},
    {2, "mnuViewPlain"},
    {1, "mnuOptionsRefreshDocument"},
    {1, "mnuOptionsRefreshSelected"},
    {1, "mnuOptionsRefreshParagraph"},
    {1, "", "-"},
    {1, "mnuOptionsIndex0"},
    {1, "mnuOptionsIndex1"},
    {1, "mnuOptionsIndex2"},
    {1, "mnuOptionsIndex3"},
    {1, "", "-"},
    {1, "mnuOptionsPreferences"},
    {1, "mnuOptionsFont"},

    {0, "mnuWindow", "&Window"},
    {1, "mnuWindowIndex0"},
    {1, "mnuWindowIndex1"},
    {1, "mnuWindowIndex2"},
    {1, "mnuWindowIndex3"},

    {0, "mnuHelp", "&Help"},
    {1, "mnuHelpContents"},
    {1, "mnuHelpUsing"},
    {1, "mnuHelpTips"},
    {1, "", "-"},
    {1, "mnuHelpAbout"},
};

} // namespace

std::span<const MenuRow> DocumentMenuRows() {
    return kRows;
}

} // namespace tarvane
