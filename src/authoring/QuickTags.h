#pragma once
// The QuickTag toolbar's buttons: what each inserts in the active document window.

#include <QString>

namespace tarvane {

// Runs the insertion of the button with this key (exact comparison; an unknown key inserts
// nothing), then gives the keyboard focus back to the active document's text.
void RunQuickTag(const QString &key);

} // namespace tarvane
