#pragma once
// What the wizards share: the title, description and keywords of the page the page and
// frame wizards make, their buttons, and the lists of remembered addresses.

#include "platform/FormTable.h"

#include <QString>
#include <QStringList>

class QComboBox;

namespace tarvane {

// The rows of the three fields ("txtTitle", "txtDescription", "txtKeywords"), each beside its
// label, in the frame named in; the title's label is titleCaption.
FormTable PageFieldRows(const QString &in, const QString &titleCaption);
// The wizards' row of buttons ("layButtons": Help, then Preview, Ok and Cancel at the right)
// in the layout named in.
FormTable WizardButtonRows(const QString &in);
// An editable list offering the remembered entries, its text empty and completed as typed.
void PrepareRememberedList(QComboBox *combo, const QStringList &entries);

} // namespace tarvane
