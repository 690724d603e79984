/*
 * Gives the program's title and version as shared text constants.
 */
#pragma once

#include <QString>

namespace tarvane {

inline const QString AppTitle = QStringLiteral("Tarvane Web Editor");
inline const QString AppVersion = QStringLiteral("0.8");

} // namespace tarvane
