#pragma once
// What the page and frame wizards share: the title, description and keywords of the page
// they make.

#include "platform/FormTable.h"

#include <QString>

namespace tarvane {

// The rows of the three fields ("txtTitle", "txtDescription", "txtKeywords"), each beside its
// label, in the frame named in; the title's label is titleCaption.
FormTable PageFieldRows(const QString &in, const QString &titleCaption);

} // namespace tarvane
