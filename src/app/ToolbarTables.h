#pragma once
// The buttons of the main frame's two toolbars, left to right, by command id; "" is a
// separator. A button shows its command's picture, tool tip and description.

#include <span>

namespace tarvane {

// The File/Wizard toolbar `ToolEdit`.
std::span<const char *const> EditToolbarIds();
// The QuickTag toolbar `ToolHtml`.
std::span<const char *const> QuickTagIds();

} // namespace tarvane
