#include "browse/PreferencesDialog.h"

#include "browse/BrowserPreview.h"
#include "browse/PreferencesDateTimePage.h"
#include "browse/PreferencesFilesPage.h"
#include "browse/PreferencesGeneralPage.h"
#include "browse/PreferencesHtmlTagsPage.h"
#include "browse/PreferencesPersonalPage.h"
#include "browse/PreferencesWwwBrowsersPage.h"
#include "core/SettingsStore.h"
#include "editor/ColoringState.h"
#include "editor/Colorize.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "platform/CommonDialog.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"

#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

namespace tarvane {

PreferencesDialog::PreferencesDialog(PreferencesPage page, QWidget *parent)
    : QDialog(parent ? parent : DialogParent(), kDialogFlags) {
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    // The tab control is made with its pages, so that they come before the buttons in the
    // order of tabbing.
    form_.build(this,
                {
                    {FormKind::Column, "layPreferences", {}, InOrder()},
                    {FormKind::Custom,
                     "tabPreferences",
                     {},
                     InOrder(),
                     "layPreferences",
                     {},
                     [this](QWidget *owner) { return makeTabs(owner); }},
                    {FormKind::Row, "layButtons", {}, InOrder(), "layPreferences"},
                    {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
                    {FormKind::Stretch, {}, {}, InOrder(), "layButtons"},
                    {FormKind::CommandButton, "cmdOk", "&Ok", InOrder(), "layButtons"},
                    {FormKind::CommandButton, "cmdCancel", "&Cancel", InOrder(), "layButtons"},
                });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(form_.get<QPushButton>("cmdOk"), &QPushButton::clicked, this,
            &PreferencesDialog::accept);
    // Esc rejects too.
    connect(form_.get<QPushButton>("cmdCancel"), &QPushButton::clicked, this,
            &PreferencesDialog::reject);
    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Preferences Dialog Box")); });

    LoadPreferences();
    // The dialog's fixed size follows its contents. The pages' size hints give the room of
    // the largest page; but while the Files page, whose labels wrap, is the current one the
    // tab control would ask for that page's height at its width only, and the dialog would
    // shrink on that tab and grow again on the next. So the control keeps the larger room.
    ensurePolished();
    tabPreferences_->setMinimumHeight(tabPreferences_->sizeHint().height());
    tabPreferences_->setCurrentIndex(static_cast<int>(page));
    adjustSize();
    CenterOnMainWindow(this);
}

// The tab control and its pages in the order of PreferencesPage.
QWidget *PreferencesDialog::makeTabs(QWidget *owner) {
    tabPreferences_ = new QTabWidget(owner);
    tabPreferences_->setUsesScrollButtons(false); // all six tabs in view
    general_ = new PreferencesGeneralPage(tabPreferences_);
    tabPreferences_->addTab(general_, QStringLiteral("General"));
    personal_ = new PreferencesPersonalPage(tabPreferences_);
    tabPreferences_->addTab(personal_, QStringLiteral("Personal"));
    files_ = new PreferencesFilesPage(tabPreferences_);
    tabPreferences_->addTab(files_, QStringLiteral("Files"));
    wwwBrowsers_ = new PreferencesWwwBrowsersPage(tabPreferences_);
    tabPreferences_->addTab(wwwBrowsers_, QStringLiteral("WWW Browsers"));
    dateTime_ = new PreferencesDateTimePage(tabPreferences_);
    tabPreferences_->addTab(dateTime_, QStringLiteral("Date/Time"));
    htmlTags_ = new PreferencesHtmlTagsPage(tabPreferences_);
    tabPreferences_->addTab(htmlTags_, QStringLiteral("HTML Tags"));
    return tabPreferences_;
}

void PreferencesDialog::LoadPreferences() {
    const SettingsStore &store = Settings();
    general_->load(store);
    personal_->load(store);
    files_->load(store);
    wwwBrowsers_->load(store);
    dateTime_->load(store);
    htmlTags_->load(store);
}

void PreferencesDialog::SavePreferences() {
    htmlTags_->applyColoring();
    // The keys go in the order they have always been written in: a key new to the file
    // is added in that order.
    ChangeSettings([&](SettingsEdit &edit) {
        files_->apply(edit);
        personal_->apply(edit);
        dateTime_->apply(edit);
        general_->apply(edit);
        htmlTags_->apply(edit);
        wwwBrowsers_->apply(edit);
    });
}

void PreferencesDialog::accept() {
    SavePreferences();
    QDialog::accept();
}

void PreferencesDialog::done(int result) {
    QDialog::done(result);
    ApplyWordWrapToAll();
    LoadBrowserCombo();
}

void OpenPreferences(PreferencesPage page) {
    PreferencesDialog dialog(page);
    ModalDialogs().Run(dialog);
}

void ApplyWordWrapToAll() {
    for (DocumentWindow *window : Documents().openWindows())
        window->ApplyWordWrap();
}

void ApplyTagColor(const QColor &color) {
    ColoringState &s = Coloring();
    s.TagColorRed = color.red();
    s.TagColorGreen = color.green();
    s.TagColorBlue = color.blue();
    if (!s.ColoredView)
        return;
    for (DocumentWindow *window : Documents().openWindows())
        ColorizeBoxDocument(window->txtHtml());
}

} // namespace tarvane
