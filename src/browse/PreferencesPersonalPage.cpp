/*
 * Moves three texts between the settings and the page's text boxes. load puts the stored values in
 * the boxes and apply writes the boxes' text back as it stands, without trimming or checking it.
 * apply writes all three whether they changed or not, so load has to run first, or empty boxes
 * would replace the stored values.
 */
#include "browse/PreferencesPersonalPage.h"

#include "browse/PreferencesFields.h"
#include "core/SettingsStore.h"

#include <QLineEdit>

namespace tarvane {

namespace {

// The helper's rows come first because the grid below names "fraPersonal" as its container. The
// explanation takes row 0 across both columns, and each later row has a label in column 0 and its
// box in column 1. A label's last field names its box, which is listed after it.
FormTable PersonalForm() {
    FormTable form = PreferencesFrameRows("layPersonalPage", "fraPersonal", "Personal Information");
    form.insert(
        form.end(),
        {
            {FormKind::Grid, "layPersonal", {}, InOrder(), "fraPersonal"},
            // "you signature" and "labled" are the explanation's own wording.
            PreferencesExplanationRow(
                "txtpersonal",
                "This information will be used to construct you signature.  Your signature "
                "will appear at the bottom of the document and frames template.  If you do not "
                "want any personal information inserted into your webpages automatically then "
                "uncheck the box labled \"Include Personal Information in Signature.\"",
                InCell(0, 0, 1, 2), "layPersonal"),
            {FormKind::Label, {}, "Name:", InCell(1, 0), "layPersonal", "txtName"},
            {FormKind::TextBox, "txtName", {}, InCell(1, 1), "layPersonal"},
            {FormKind::Label, {}, "Company Name:", InCell(2, 0), "layPersonal", "txtCompany"},
            {FormKind::TextBox, "txtCompany", {}, InCell(2, 1), "layPersonal"},
            {FormKind::Label, {}, "E-Mail:", InCell(3, 0), "layPersonal", "txtEmail"},
            {FormKind::TextBox, "txtEmail", {}, InCell(3, 1), "layPersonal"},
        });
    return form;
}

} // namespace

PreferencesPersonalPage::PreferencesPersonalPage(QWidget *parent) : QWidget(parent) {
    form_.build(this, PersonalForm());
}

void PreferencesPersonalPage::load(const SettingsStore &store) {
    form_.get<QLineEdit>("txtName")->setText(store.ReadSetting(setting::PersonalName));
    form_.get<QLineEdit>("txtCompany")->setText(store.ReadSetting(setting::PersonalCompany));
    form_.get<QLineEdit>("txtEmail")->setText(store.ReadSetting(setting::PersonalEmail));
}

void PreferencesPersonalPage::apply(SettingsEdit &edit) const {
    // An emptied box is stored as an empty text; the key is not removed.
    edit.WriteSetting(setting::PersonalName, form_.get<QLineEdit>("txtName")->text());
    edit.WriteSetting(setting::PersonalEmail, form_.get<QLineEdit>("txtEmail")->text());
    edit.WriteSetting(setting::PersonalCompany, form_.get<QLineEdit>("txtCompany")->text());
}

} // namespace tarvane
