/*
 * Keeps the main frame's menus as one flat constant table in display order, each row marked 0
 * followed by its own rows marked 1.
 */
#include "app/FrameMenuTable.h"

namespace tarvane {

namespace {

constexpr MenuRow kRows[] = {
    {0, "mnuFile", "&File"},
    {1, "mnuFileNew"},
    {1, "mnuFileOpen"},
    {1, "mnuFileProject", "Open &Project..."},
    {1, "mnuFileArray0", "-"},
    {1, "mnuFileArray1"},
    {1, "mnuFileArray2"},
    {1, "mnuFileArray3"},
    {1, "mnuFileArray4"},
    {1, "", "-"},
    {1, "mnuFileExit"},

    {0, "mnuHelp", "&Help"},
    {1, "mnuHelpContents", "Contents..."},
    {1, "mnuHelpUsing", "&Help On Using Help"},
    {1, "", "-"},
    {1, "mnuHelpTips", "Tarvane Tips...", ""},
    {1, "", "-"},
    {1, "mnuHelpAbout"},
};

} // namespace

std::span<const MenuRow> FrameMenuRows() {
    // The table has static storage, so the span never dangles.
    return kRows;
}

} // namespace tarvane
