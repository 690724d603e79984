#pragma once
// The "General" page of the preferences: word wrap, tag case, the signature, file names,
// the start-up screens and the page template of new documents.

#include "platform/FormTable.h"

#include <QWidget>

namespace tarvane {

class SettingsEdit;
class SettingsStore;

class PreferencesGeneralPage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesGeneralPage(QWidget *parent = nullptr);

    void load(const SettingsStore &store);
    void apply(SettingsEdit &edit) const;

private:
    Form form_;
};

} // namespace tarvane
