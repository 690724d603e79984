/*
 * Supplies form rows and combo box set-up to the wizards. The two row functions return tables that
 * a caller adds to its own form, placed in the container it names; PrepareRememberedList() works
 * on a combo box that is already built.
 */
#include "wizards/PageFields.h"

#include "platform/CommonHelpers.h"

#include <QComboBox>

namespace tarvane {

FormTable PageFieldRows(const QString &in, const QString &titleCaption) {
    return {
        {FormKind::Fields, "layPageFields", {}, InOrder(), in},
        {FormKind::Label, {}, titleCaption, InOrder(), "layPageFields", "txtTitle"},
        {FormKind::TextBox, "txtTitle", {}, InOrder(), "layPageFields"},
        {FormKind::Label, {}, "Description:", InOrder(), "layPageFields", "txtDescription"},
        {FormKind::TextBox, "txtDescription", {}, InOrder(), "layPageFields"},
        {FormKind::Label, {}, "Keywords:", InOrder(), "layPageFields", "txtKeywords"},
        {FormKind::TextBox, "txtKeywords", {}, InOrder(), "layPageFields"},
    };
}

FormTable WizardButtonRows(const QString &in) {
    return {
        {FormKind::Row, "layButtons", {}, InOrder(), in},
        {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
        {FormKind::Stretch, {}, {}, InOrder(), "layButtons"},
        {FormKind::CommandButton, "cmdPreview", "&Preview", InOrder(), "layButtons"},
        {FormKind::CommandButton, "cmdOk", "&Ok", InOrder(), "layButtons"},
        {FormKind::CommandButton, "cmdCancel", "&Cancel", InOrder(), "layButtons"},
    };
}

void PrepareRememberedList(QComboBox *combo, const QStringList &entries) {
    // Keeps Enter from adding the typed text to the list; remembering it is left to the caller.
    combo->setInsertPolicy(QComboBox::NoInsert);
    CompleteAsTyped(combo);
    combo->setMinimumWidth(240);
    combo->addItems(entries);
    // Adding to an empty combo box selects its first entry, so the choice is undone after
    // addItems(), not before.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

} // namespace tarvane
