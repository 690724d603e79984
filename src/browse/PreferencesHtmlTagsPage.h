#pragma once
// The "HTML Tags" page of the preferences: the coloured or plain view, when tags are
// coloured, and the colour of tags, which "Get Color..." gives the running program at once.

#include "platform/FormTable.h"

#include <QWidget>

namespace tarvane {

class SettingsEdit;
class SettingsStore;

class PreferencesHtmlTagsPage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesHtmlTagsPage(QWidget *parent = nullptr);

    // The view and the boxes from the store (the coloured view while its key is missing);
    // the sample shows the running program's tag colour.
    void load(const SettingsStore &store);
    // The running program's colouring takes the view and the boxes, and the active
    // document's View menu follows. Done before the settings change is made.
    void applyColoring() const;
    // The running program's colouring, tag colour included, into the store.
    void apply(SettingsEdit &edit) const;

private:
    void setColorView(bool colored);
    void getColor();
    void showTagColor();

    Form form_;
};

} // namespace tarvane
