#pragma once
// Opening the preferences dialog at one of its pages, for the items that send the user
// there (missing personal data, the page wizard's date button). The preferences folder
// installs the real opener; until then a short notice stands in for the dialog.

#include <functional>

namespace tarvane {

// Pages of the preferences dialog by tab index.
inline constexpr int kPersonalPage = 1;
inline constexpr int kDateTimePage = 4;

using PreferencesOpener = std::function<void(int tab)>;
// Installs the opener; an empty one restores the notice.
void SetPreferencesOpener(PreferencesOpener opener);
// Shows the preferences modally at page `tab`.
void OpenPreferencesPage(int tab);

} // namespace tarvane
