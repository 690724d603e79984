#pragma once
// The "Files" page of the preferences: the extension of new documents and the two lists of
// extensions, of Internet documents and of Internet files.

#include "platform/FormTable.h"

#include <QWidget>

class QListWidget;

namespace tarvane {

class SettingsEdit;
class SettingsStore;

class PreferencesFilesPage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesFilesPage(QWidget *parent = nullptr);

    void load(const SettingsStore &store);
    void apply(SettingsEdit &edit) const;

private:
    // Asks for an extension, showing example, and lists it when the list's rules allow.
    void addExtension(QListWidget *list, const QString &example);
    void removeExtension(QListWidget *list);

    Form form_;
};

} // namespace tarvane
