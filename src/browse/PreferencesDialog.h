#pragma once
// The preferences dialog `frmPreferences`: the user's options on six pages, written to the
// settings store on "&Ok". Closing it in any way re-applies word wrap to every open
// document and refills the frame's browser list.

#include <QColor>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace tarvane {

// The pages in their order; the index is the page's tab index.
enum class PreferencesPage { General = 0, Personal, Files, WwwBrowsers, DateTime, HtmlTags };

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(PreferencesPage page = PreferencesPage::HtmlTags,
                               QWidget *parent = nullptr);

    QTreeWidget *listViewBrowsers() const { return listViewBrowsers_; }

    // Reads every key into the controls (defaults for missing or unreadable values).
    void LoadPreferences();
    // The run-time colouring values, then every key, then the browser section.
    void SavePreferences();

    void accept() override; // "&Ok": SavePreferences, then close
    void done(int result) override;

private:
    void buildGeneralPage();
    void buildPersonalPage();
    void buildFilesPage();
    void buildBrowsersPage();
    void buildDateTimePage();
    void buildTagsPage();
    void setColorView(bool colored);
    void addExtension(QListWidget *list, const QString &example);
    void removeExtension(QListWidget *list);
    void addBrowser();
    void editBrowsers();
    void removeBrowsers();
    void getColor();
    void showTagColor();

    QTabWidget *tabPreferences_ = nullptr;
    // General
    QCheckBox *chkWordWrap_ = nullptr;
    QCheckBox *chkUppercase_ = nullptr;
    QCheckBox *chkPersonal_ = nullptr;
    QCheckBox *chkShortNames_ = nullptr;
    QCheckBox *chkStrip_ = nullptr;
    QCheckBox *chkSub_ = nullptr;
    QCheckBox *chkSplash_ = nullptr;
    QCheckBox *chkSelection_ = nullptr;
    QCheckBox *chkDocTemp_ = nullptr;
    // Personal
    QLineEdit *txtName_ = nullptr;
    QLineEdit *txtCompany_ = nullptr;
    QLineEdit *txtEmail_ = nullptr;
    // Files
    QLineEdit *txtDefaultExt_ = nullptr;
    QListWidget *lstDoc_ = nullptr;
    QListWidget *lstFile_ = nullptr;
    // WWW Browsers
    QTreeWidget *listViewBrowsers_ = nullptr;
    // Date/Time
    QCheckBox *chkDateOnly_ = nullptr;
    QRadioButton *opt12hr_ = nullptr;
    QRadioButton *opt24hr_ = nullptr;
    QComboBox *cboDateFormat_ = nullptr;
    // HTML Tags
    QRadioButton *optColor_ = nullptr;
    QRadioButton *optPlain_ = nullptr;
    QCheckBox *chkAutoUpdate_ = nullptr;
    QCheckBox *chkAutoOpen_ = nullptr;
    QLabel *lblTagColor_ = nullptr;
};

// Opens the preferences modally at a page (the Options menu's item opens "HTML Tags").
void OpenPreferences(PreferencesPage page = PreferencesPage::HtmlTags);

// Word wrap as "Options"/"Word Wrap" says, in every open document window.
void ApplyWordWrapToAll();

// Gives the running program a new tag colour: every open document in the coloured view
// shows its tags in it at once. Nothing is stored.
void ApplyTagColor(const QColor &color);

} // namespace tarvane
