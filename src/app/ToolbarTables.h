#pragma once
// The buttons of the main frame's two toolbars, left to right. A button without a key is
// a separator.

#include <QString>
#include <span>

namespace tarvane {

struct ToolButtonRow {
    const char *key; // "" for a separator
    const char *toolTip;
    const char *description; // shown in the status bar while the pointer rests on it
};

// The File/Wizard toolbar `ToolEdit`.
std::span<const ToolButtonRow> EditToolbarRows();
// The QuickTag toolbar `ToolHtml`.
std::span<const ToolButtonRow> QuickTagRows();

} // namespace tarvane
