/*
 * Keeps the command ids of two toolbars in constant arrays and lends them out as read-only spans.
 */
#include "app/ToolbarTables.h"

namespace tarvane {

namespace {

// An entry has to match the registered id letter for letter; "tbColor", for one, is added by
// RegisterInsertMenu.
constexpr const char *kEditIds[] = {
    "",           "tbPreview",   "",         "mnuFileNew",    "mnuFileOpen", "mnuFileSave",
    "",           "mnuFilePrint", "",        "tbCut",         "tbCopy",      "tbPaste",
    "tbUndo",     "",            "mnuEditIndex8", "tbColor",  "",            "tbPageWiz",
    "tbFrameWiz", "",            "tbListWiz", "",             "tbImageWiz",  "tbRemoteWiz",
    "tbLocalWiz", "tbTargetWiz", "",         "tbHelp",
};

constexpr const char *kQuickTagIds[] = {
    "qtHead1", "qtHead2", "qtHead3", "qtHead4", "qtHead5", "qtHead6", "",
    "qtBold", "qtItalic", "qtUnderline", "qtCenter", "qtAddress", "",
    "qtHr", "qtPreformatted", "qtComment", "qtBreak", "qtParagraph", "",
    "qtTable", "qtTableRow", "qtTableData", "",
    "qtListItem", "qtNumber", "qtBullet", "qtDefinition", "",
};

} // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const char *const> EditToolbarIds() {
    return kEditIds;
}
std::span<const char *const> QuickTagIds() {
    return kQuickTagIds;
}

} // namespace tarvane
