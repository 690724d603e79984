#pragma once
// What the page and frame wizards share: the title, description and keywords of the page
// they make, and their buttons.

#include "platform/FormTable.h"

#include <QString>

namespace tarvane {

// The rows of the three fields ("txtTitle", "txtDescription", "txtKeywords"), each beside its
// label, in the frame named in; the title's label is titleCaption.
FormTable PageFieldRows(const QString &in, const QString &titleCaption);
// The wizards' row of buttons ("layButtons": Help, then Preview, Ok and Cancel at the right)
// in the layout named in.
FormTable WizardButtonRows(const QString &in);

} // namespace tarvane
