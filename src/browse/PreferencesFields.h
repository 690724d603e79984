#pragma once
// What the pages of the preferences dialog share: the framed group that fills the head of
// a page, and the grey read-only explanation some pages open with.

#include "platform/FormTable.h"

#include <QString>

namespace tarvane {

// The page's column (named column) holding the frame named frame, titled title, with
// empty space below it. The page's rows sit in the frame.
FormTable PreferencesFrameRows(const QString &column, const QString &frame, const QString &title);

// The grey read-only explanation named name, showing text, at place in in.
FormRow PreferencesExplanationRow(const QString &name, const QString &text, FormPlace place,
                                  const QString &in);

} // namespace tarvane
