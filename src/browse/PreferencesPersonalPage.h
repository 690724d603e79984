#pragma once
// The "Personal" page of the preferences: the name, company and e-mail address the
// signature is made of.

#include "platform/FormTable.h"

#include <QWidget>

namespace tarvane {

class SettingsEdit;
class SettingsStore;

class PreferencesPersonalPage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesPersonalPage(QWidget *parent = nullptr);

    void load(const SettingsStore &store);
    void apply(SettingsEdit &edit) const;

private:
    Form form_;
};

} // namespace tarvane
