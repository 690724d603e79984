/*
 * Lets the user edit the default extension and two extension lists. load splits the stored strings
 * into list items, and apply joins the items again for the settings edit. In between, the list
 * widgets themselves hold the state: adding and removing copy the entries out, let the shared list
 * rules decide, and then change the widget. Until apply runs, no setting is touched.
 */
#include "browse/PreferencesFilesPage.h"

#include "browse/PreferencesFields.h"
#include "core/ExtensionListRules.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "platform/MessageService.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tarvane {

namespace {

FormTable FilesForm() {
    FormTable form = PreferencesFrameRows("layFilesPage", "fraFiles", "Document Extensions");
    form.insert(
        form.end(),
        {
            {FormKind::Grid, "layFiles", {}, InOrder(), "fraFiles"},
            {FormKind::Label, {}, "Default extension for new documents", InCell(0, 0), "layFiles"},
            {FormKind::TextBox, "txtDefaultExt", {}, InCell(0, 1), "layFiles"},
            {FormKind::Label, "lblDoc",
             "Files with these extensions should be considered as Internet Documents.",
             InCell(1, 0, 1, 2), "layFiles"},
            {FormKind::ListBox, "lstDoc", {}, InCell(2, 0), "layFiles"},
            {FormKind::Column, "layDocButtons", {}, InCell(2, 1), "layFiles"},
            {FormKind::CommandButton, "cmdDocAdd", "&Add...", InOrder(), "layDocButtons"},
            {FormKind::CommandButton, "cmdDocRemove", "&Remove", InOrder(), "layDocButtons"},
            {FormKind::Stretch, {}, {}, InOrder(), "layDocButtons"},
            {FormKind::Label, "lblFile",
             "Files with these extensions should be considered as Internet Files.",
             InCell(3, 0, 1, 2), "layFiles"},
            {FormKind::ListBox, "lstFile", {}, InCell(4, 0), "layFiles"},
            {FormKind::Column, "layFileButtons", {}, InCell(4, 1), "layFiles"},
            {FormKind::CommandButton, "cmdFilesAdd", "&Add...", InOrder(), "layFileButtons"},
            {FormKind::CommandButton, "cmdFilesRemove", "&Remove", InOrder(), "layFileButtons"},
            {FormKind::Stretch, {}, {}, InOrder(), "layFileButtons"},
        });
    return form;
}

// Each list with its label, its buttons and the example its prompt gives.
const struct {
    // These names must match rows of FilesForm, as the constructor looks the controls up by them.
    // One entry ties a list to its own two buttons, so both lists share the same handlers.
    const char *label, *list, *add, *remove, *example;
} kLists[] = {
    {"lblDoc", "lstDoc", "cmdDocAdd", "cmdDocRemove", "e.g. HTML"},
    {"lblFile", "lstFile", "cmdFilesAdd", "cmdFilesRemove", "e.g. JPEG"},
};

// Clearing first lets load run again without doubling the entries.
void FillExtensions(QListWidget *list, const QString &stored) {
    list->clear();
    list->addItems(SortedExtensions(SplitExtensionList(stored)));
}

// Copies the texts in the order shown; changing the result does not change the widget.
QStringList Entries(const QListWidget *list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

} // namespace

PreferencesFilesPage::PreferencesFilesPage(QWidget *parent) : QWidget(parent) {
    form_.build(this, FilesForm());

    // The labels wrap; each list shows five lines.
    for (const auto &l : kLists) {
        form_.get<QLabel>(l.label)->setWordWrap(true);
        auto *list = form_.get<QListWidget>(l.list);
        // Five times the line spacing: at 16 pixels a line the list is 80 high.
        list->setFixedHeight(list->fontMetrics().lineSpacing() * 5);
        const QString example = QString::fromUtf8(l.example);
        // The list pointer and the example are captured by value because the loop's variables are
        // gone by the time a button is clicked.
        connect(form_.get<QPushButton>(l.add), &QPushButton::clicked, this,
                [this, list, example] { addExtension(list, example); });
        connect(form_.get<QPushButton>(l.remove), &QPushButton::clicked, this,
                [this, list] { removeExtension(list); });
    }
}

void PreferencesFilesPage::load(const SettingsStore &store) {
    form_.get<QLineEdit>("txtDefaultExt")->setText(store.ReadSetting(setting::Ext));
    FillExtensions(form_.get<QListWidget>("lstDoc"), store.ReadSetting(setting::Documents));
    FillExtensions(form_.get<QListWidget>("lstFile"), store.ReadSetting(setting::Files));
}

// Keys new to the settings file are added in the order written, so the order of these calls shows
// in the file.
void PreferencesFilesPage::apply(SettingsEdit &edit) const {
    // The default extension is stored in capitals: "html" becomes "HTML".
    edit.WriteSetting(setting::Ext, form_.get<QLineEdit>("txtDefaultExt")->text().toUpper());
    edit.WriteSetting(setting::Files,
                      JoinExtensionList(Entries(form_.get<QListWidget>("lstFile"))));
    edit.WriteSetting(setting::Documents,
                      JoinExtensionList(Entries(form_.get<QListWidget>("lstDoc"))));
}

void PreferencesFilesPage::addExtension(QListWidget *list, const QString &example) {
    // "extention" is the prompt's own spelling.
    const std::optional<QString> typed =
        Messages().InputBox(QStringLiteral("Enter a file extention.") + NewLine + NewLine + example,
                            QStringLiteral("File Extensions"));
    // No value means the prompt gave no answer, and the list stays as it is.
    if (!typed)
        return;
    QStringList entries = Entries(list);
    // The rules work on the copy, so a refused extension leaves the widget untouched.
    if (!AddExtensionToList(entries, *typed))
        return;
    // Refilled as a whole, so the widget takes over the order the entries now have.
    list->clear();
    list->addItems(entries);
}

// The copy serves only to ask the rules whether the row may go; the widget's own item is removed
// separately.
void PreferencesFilesPage::removeExtension(QListWidget *list) {
    QStringList entries = Entries(list);
    // takeItem gives up the list's ownership, so the item has to be deleted here. With no current
    // row the index is -1, for which takeItem returns null and the delete does nothing.
    if (RemoveExtensionFromList(entries, list->currentRow()))
        delete list->takeItem(list->currentRow());
}

} // namespace tarvane
