/*
 * Keeps the list of browsers in a tree widget, which is the only copy of the data while the page
 * is open. load turns stored entries into rows, the three buttons change the rows, and apply turns
 * the rows back into entries. Nothing reaches the store before apply, and the order of the rows at
 * that moment becomes the numbering of the stored browsers.
 */
#include "browse/PreferencesWwwBrowsersPage.h"

#include "browse/GetBrowserDialog.h"
#include "browse/PreferencesFields.h"
#include "core/BrowserEntry.h"
#include "core/SettingsStore.h"
#include "platform/ModalDialogRunner.h"
#include "platform/Twips.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace tarvane {

namespace {

// The list has a Custom row with a function that makes the widget, and the constructor fetches it
// by its name as a QTreeWidget.
FormTable BrowsersForm() {
    FormTable form = PreferencesFrameRows("layBrowsersPage", "fraBrowsers", "WWW Browsers");
    form.insert(
        form.end(),
        {
            {FormKind::Row, "layBrowsers", {}, InOrder(), "fraBrowsers"},
            {FormKind::Custom,
             "listViewBrowsers",
             {},
             InOrder(),
             "layBrowsers",
             {},
             [](QWidget *parent) { return new QTreeWidget(parent); }},
            {FormKind::Column, "layBrowserButtons", {}, InOrder(), "layBrowsers"},
            {FormKind::CommandButton, "cmdAdd", "Add...", InOrder(), "layBrowserButtons"},
            {FormKind::CommandButton, "cmdEdit", "&Edit...", InOrder(), "layBrowserButtons"},
            {FormKind::CommandButton, "cmdRemove", "&Remove...", InOrder(), "layBrowserButtons"},
            {FormKind::Stretch, {}, {}, InOrder(), "layBrowserButtons"},
        });
    return form;
}

} // namespace

PreferencesWwwBrowsersPage::PreferencesWwwBrowsersPage(QWidget *parent) : QWidget(parent) {
    form_.build(this, BrowsersForm());

    listViewBrowsers_ = form_.get<QTreeWidget>("listViewBrowsers");
    listViewBrowsers_->setRootIsDecorated(false);
    // Several rows can be selected at once, and both editBrowsers and removeBrowsers handle the
    // whole selection.
    listViewBrowsers_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listViewBrowsers_->setHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Location"), QStringLiteral("Reload")});
    // The first two columns take 4000 of the 5200 twips set as the least width, which leaves 1200,
    // or 80 pixels at 96 dpi, for "Reload" and the frame.
    listViewBrowsers_->setColumnWidth(0, TwipsToPixels(1500));
    listViewBrowsers_->setColumnWidth(1, TwipsToPixels(2500));
    listViewBrowsers_->setMinimumWidth(TwipsToPixels(5200));
    // A click on a column heading sorts the rows by it once; later rows are not kept sorted.
    listViewBrowsers_->header()->setSectionsClickable(true);
    // Sorting moves the rows themselves, so apply stores the browsers in the sorted order.
    connect(listViewBrowsers_->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { listViewBrowsers_->sortItems(column, Qt::AscendingOrder); });

    connect(form_.get<QPushButton>("cmdAdd"), &QPushButton::clicked, this,
            &PreferencesWwwBrowsersPage::addBrowser);
    connect(form_.get<QPushButton>("cmdEdit"), &QPushButton::clicked, this,
            &PreferencesWwwBrowsersPage::editBrowsers);
    connect(form_.get<QPushButton>("cmdRemove"), &QPushButton::clicked, this,
            &PreferencesWwwBrowsersPage::removeBrowsers);
}

void PreferencesWwwBrowsersPage::load(const SettingsStore &store) {
    listViewBrowsers_->clear();
    // Empty entries get no row, so the next apply closes the gap: with "Browser2" empty, the old
    // "Browser3" is stored as "Browser2".
    for (const QString &entry : ReadBrowserEntries(store)) {
        if (!entry.isEmpty())
            AddBrowserListRow(listViewBrowsers_, ParseBrowserRow(entry));
    }
}

void PreferencesWwwBrowsersPage::apply(SettingsEdit &edit) const {
    QList<BrowserRow> rows;
    for (int i = 0; i < listViewBrowsers_->topLevelItemCount(); ++i)
        rows << BrowserListRow(listViewBrowsers_->topLevelItem(i));
    WriteBrowserRows(edit, rows);
}

// The browser dialog belongs to the preferences dialog, not to the page.
void PreferencesWwwBrowsersPage::addBrowser() {
    // The dialog is handed the list itself, and nothing is read back from it after it has run.
    GetBrowserDialog dialog(listViewBrowsers_, window());
    ModalDialogs().Run(dialog);
}

void PreferencesWwwBrowsersPage::editBrowsers() {
    // Each selected row, from the last to the first, in a dialog of its own.
    QList<QTreeWidgetItem *> selected;
    // The selection is noted before a dialog opens, so a change of selection meanwhile does not
    // alter which rows are edited. The pointers are used across several dialogs, so these rows
    // must not be deleted until the loop ends.
    for (int i = 0; i < listViewBrowsers_->topLevelItemCount(); ++i) {
        if (listViewBrowsers_->topLevelItem(i)->isSelected())
            selected << listViewBrowsers_->topLevelItem(i);
    }
    // With rows 0, 2 and 3 selected, the dialogs come for 3, then 2, then 0.
    for (qsizetype i = selected.size() - 1; i >= 0; --i) {
        GetBrowserDialog dialog(listViewBrowsers_, selected.at(i), window());
        ModalDialogs().Run(dialog);
    }
}

void PreferencesWwwBrowsersPage::removeBrowsers() {
    // Going backwards keeps the indexes still to be visited valid. Going forwards with rows 1 and
    // 2 selected, taking row 1 would move row 2 into its place and the loop would step over it.
    // takeTopLevelItem hands the item to the caller, hence the delete.
    for (int i = listViewBrowsers_->topLevelItemCount() - 1; i >= 0; --i) {
        if (listViewBrowsers_->topLevelItem(i)->isSelected())
            delete listViewBrowsers_->takeTopLevelItem(i);
    }
}

} // namespace tarvane
