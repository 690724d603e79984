#pragma once
// Remembered entry lists: the last ten texts entered in a kind of field, kept in a section
// of the settings store under "Item1" (the newest) to "Item10", and offered in the field's
// list the next time.

#include "core/SettingsStore.h"

#include <QString>
#include <QStringList>

namespace tarvane {

// The entries of a section's keys, newest first. Nothing when "Item1" is missing or empty;
// else "Item1" up to "Item" + the number of keys in the section (at most ten), leaving out
// missing, empty and "None" values.
QStringList RememberedEntries(const SettingList &section);
QStringList LoadRememberedEntries(const SettingsStore &store, const QString &section);
QStringList LoadRememberedEntries(const QString &section); // from Settings()

// Makes `text` the newest entry: an equal entry among Item9 to Item1 (searched from Item9
// and only down to the first missing key) moves to the front, else all move down one and
// the oldest is lost. After the first addition all ten keys exist.
void AddRememberedEntry(SettingsEdit &edit, const QString &section, const QString &text);
// The same as one change of Settings(); false when it could not be saved.
bool AddRememberedEntry(const QString &section, const QString &text);

} // namespace tarvane
