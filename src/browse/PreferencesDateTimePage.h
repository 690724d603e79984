#pragma once
// The "Date/Time" page of the preferences: how an inserted date and time are written.

#include "platform/FormTable.h"

#include <QWidget>

namespace tarvane {

class SettingsEdit;
class SettingsStore;

class PreferencesDateTimePage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesDateTimePage(QWidget *parent = nullptr);

    void load(const SettingsStore &store);
    void apply(SettingsEdit &edit) const;

private:
    Form form_;
};

} // namespace tarvane
