#pragma once
// The preferences dialog `frmPreferences`: the user's options on six pages, written to the
// settings store on "&Ok". Closing it in any way re-applies word wrap to every open
// document and refills the frame's browser list.

#include "platform/FormTable.h"

#include <QColor>
#include <QDialog>

class QTabWidget;

namespace tarvane {

// The pages in their order; the index is the page's tab index.
enum class PreferencesPage { General = 0, Personal, Files, WwwBrowsers, DateTime, HtmlTags };

class PreferencesGeneralPage;
class PreferencesPersonalPage;
class PreferencesFilesPage;
class PreferencesWwwBrowsersPage;
class PreferencesDateTimePage;
class PreferencesHtmlTagsPage;

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(PreferencesPage page = PreferencesPage::HtmlTags,
                               QWidget *parent = nullptr);

    // Every page reads its keys into its controls (defaults for missing or unreadable values).
    void LoadPreferences();
    // The run-time colouring values, then every page's keys in one settings change.
    void SavePreferences();

    void accept() override; // "&Ok": SavePreferences, then close
    void done(int result) override;

private:
    QWidget *makeTabs(QWidget *parent);

    Form form_;
    QTabWidget *tabPreferences_ = nullptr;
    PreferencesGeneralPage *general_ = nullptr;
    PreferencesPersonalPage *personal_ = nullptr;
    PreferencesFilesPage *files_ = nullptr;
    PreferencesWwwBrowsersPage *wwwBrowsers_ = nullptr;
    PreferencesDateTimePage *dateTime_ = nullptr;
    PreferencesHtmlTagsPage *htmlTags_ = nullptr;
};

// Opens the preferences modally at a page (the Options menu's item opens "HTML Tags").
void OpenPreferences(PreferencesPage page = PreferencesPage::HtmlTags);

// Word wrap as "Options"/"Word Wrap" says, in every open document window.
void ApplyWordWrapToAll();

// Gives the running program a new tag colour: every open document in the coloured view
// shows its tags in it at once. Nothing is stored.
void ApplyTagColor(const QColor &color);

} // namespace tarvane
