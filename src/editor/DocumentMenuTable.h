#pragma once

#include "editor/MenuTable.h"

namespace tarvane {

// The menu bar of a document window; it replaces the main frame's while the window is active.
std::span<const MenuRow> DocumentMenuRows();

} // namespace tarvane
