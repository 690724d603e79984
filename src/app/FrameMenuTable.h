#pragma once

#include "editor/MenuTable.h"

namespace tarvane {

// The main frame's own menu bar, shown while no document window is open.
std::span<const MenuRow> FrameMenuRows();

} // namespace tarvane
