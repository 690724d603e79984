#pragma once
// The "WWW Browsers" page of the preferences: the browsers a document is previewed in,
// added, edited and removed through the browser dialog.

#include "platform/FormTable.h"

#include <QWidget>

class QTreeWidget;

namespace tarvane {

class SettingsEdit;
class SettingsStore;

class PreferencesWwwBrowsersPage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesWwwBrowsersPage(QWidget *parent = nullptr);

    void load(const SettingsStore &store);
    // Replaces the browser section with the list's rows.
    void apply(SettingsEdit &edit) const;

private:
    void addBrowser();
    void editBrowsers();
    void removeBrowsers();

    Form form_;
    QTreeWidget *listViewBrowsers_ = nullptr;
};

} // namespace tarvane
