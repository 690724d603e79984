/*
 * Shows nine yes-or-no settings as check boxes. GeneralForm lays the boxes out, while kBoxes pairs
 * each with its settings key; load and apply both walk that table, so a box is read and written
 * through the same key. A new option needs a row in the form and an entry in the table.
 */
#include "browse/PreferencesGeneralPage.h"

#include "browse/PreferencesFields.h"
#include "core/SettingsStore.h"

#include <QCheckBox>

namespace tarvane {

namespace {

// The order here is only the order on screen; it may differ from that of kBoxes, since the boxes
// are found by name.
FormTable GeneralForm() {
    FormTable form = PreferencesFrameRows("layGeneralPage", "fraGeneral", "General Preferences");
    form.insert(
        form.end(),
        {
            {FormKind::Column, "layGeneral", {}, InOrder(), "fraGeneral"},
            {FormKind::CheckBox, "chkWordWrap", "Word wrap", InOrder(), "layGeneral"},
            {FormKind::CheckBox, "chkUppercase", "Uppercase HTML tags", InOrder(), "layGeneral"},
            {FormKind::CheckBox, "chkPersonal", "Include personal information in signature",
             InOrder(), "layGeneral"},
            {FormKind::CheckBox, "chkShortNames", "Use short, 8 character, filenames", InOrder(),
             "layGeneral"},
            {FormKind::CheckBox, "chkStrip", "Strip local file pathnames", InOrder(), "layGeneral"},
            {FormKind::CheckBox, "chkSub", "Substitute / for \\ in local pathnames", InOrder(),
             "layGeneral"},
            {FormKind::CheckBox, "chkSplash", "Show splash screen on startup", InOrder(),
             "layGeneral"},
            {FormKind::CheckBox, "chkSelection", "Show selection screen on startup", InOrder(),
             "layGeneral"},
            {FormKind::CheckBox, "chkDocTemp",
             "Automatically insert page template into new documents", InOrder(), "layGeneral"},
        });
    return form;
}

// Each box and the key it shows, in the order the keys are written.
const struct {
    // Must equal the name of a check box in GeneralForm, or the lookup in load and apply has no
    // box to find.
    const char *box;
    SettingKey<bool> key;
} kBoxes[] = {
    {"chkPersonal", setting::IncludePersonal}, {"chkUppercase", setting::Uppercase},
    {"chkSplash", setting::ShowSplash},        {"chkWordWrap", setting::WordWrap},
    {"chkStrip", setting::StripPath},          {"chkSub", setting::SubSlash},
    {"chkSelection", setting::Selection},      {"chkDocTemp", setting::IncludeTemplate},
    {"chkShortNames", setting::ShortNames},
};

} // namespace

PreferencesGeneralPage::PreferencesGeneralPage(QWidget *parent) : QWidget(parent) {
    form_.build(this, GeneralForm());
}

void PreferencesGeneralPage::load(const SettingsStore &store) {
    for (const auto &b : kBoxes)
        form_.get<QCheckBox>(b.box)->setChecked(store.ReadSetting(b.key));
}

// Follows the table from "chkPersonal" to "chkShortNames", so moving an entry changes where a key
// new to the settings file is added.
void PreferencesGeneralPage::apply(SettingsEdit &edit) const {
    for (const auto &b : kBoxes)
        edit.WriteSetting(b.key, form_.get<QCheckBox>(b.box)->isChecked());
}

} // namespace tarvane
