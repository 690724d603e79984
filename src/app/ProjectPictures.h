#pragma once
// The six pictures of the project manager's file list, drawn as the toolbar pictures are,
// and the rest the manager takes from the application (its projects folder, the drives).

#include "core/ProjectFile.h"

#include <QPixmap>

namespace tarvane {

QPixmap ProjectPicture(ProjectIcon icon, int size);

// Gives the project manager its projects folder, pictures and drives.
void ConfigureProjects();

} // namespace tarvane
