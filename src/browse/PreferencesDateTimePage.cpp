/*
 * Shows the stored date-only flag, clock and date style as a check box, two option buttons and a
 * drop-down list, and turns them back into settings. load reads from the store and apply writes to
 * the edit it is given, so the page itself keeps no copy of the values. Both find the controls by
 * name, so the names in DateTimeForm must match theirs.
 */
#include "browse/PreferencesDateTimePage.h"

#include "browse/PreferencesFields.h"
#include "core/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace tarvane {

namespace {

// The position of a format in the drop-down list is what apply stores as the date style, so
// reordering the lines would change the meaning of stored settings.
FormTable DateTimeForm() {
    FormTable form =
        PreferencesFrameRows("layDateTimePage", "fraDateTime", "Date/Time Preferences");
    form.insert(
        form.end(),
        {
            {FormKind::Column, "layDateTime", {}, InOrder(), "fraDateTime"},
            // "availiable" is the explanation's own spelling.
            PreferencesExplanationRow(
                "txtDate",
                "This step allows you to set how you want the time and date to be displayed "
                "when it is inserted into your documents.  Several settings are availiable.",
                InOrder(), "layDateTime"),
            {FormKind::CheckBox, "chkDateOnly", "Include Date Only (not time)", InOrder(),
             "layDateTime"},
            {FormKind::OptionButton, "opt12hr", "Use 12 hr Clock", InOrder(), "layDateTime"},
            {FormKind::OptionButton, "opt24hr", "Use 24 hr Clock", InOrder(), "layDateTime"},
            {FormKind::Row, "layFormat", {}, InOrder(), "layDateTime"},
            {FormKind::Label, {}, "Format:", InOrder(), "layFormat", "cboDateFormat"},
            {FormKind::DropDownList, "cboDateFormat",
             "Saturday, December 7,  1958 - 8:50 PM\n"
             "12/7/58 - 8:50 PM\n"
             "7-Dec-58 - 8:50 PM\n"
             "December 58 - 8:50 PM",
             InOrder(1), "layFormat"},
        });
    return form;
}

} // namespace

PreferencesDateTimePage::PreferencesDateTimePage(QWidget *parent) : QWidget(parent) {
    form_.build(this, DateTimeForm());
}

void PreferencesDateTimePage::load(const SettingsStore &store) {
    form_.get<QCheckBox>("chkDateOnly")->setChecked(store.ReadSetting(setting::DateOnly));
    // Any number but 0 means the 24 hour clock; apply writes back only 1 or 0.
    const bool clock24 = store.ReadSetting(setting::Clock) != 0;
    form_.get<QRadioButton>("opt24hr")->setChecked(clock24);
    form_.get<QRadioButton>("opt12hr")->setChecked(!clock24);
    // Styles 0 to 2 have their own item; any other number is the fourth format.
    const int style = store.ReadSetting(setting::DateStyle);
    form_.get<QComboBox>("cboDateFormat")->setCurrentIndex(style >= 0 && style <= 2 ? style : 3);
}

void PreferencesDateTimePage::apply(SettingsEdit &edit) const {
    // Writes an index from 0 to 3, so a stored style of 7, shown as the fourth format, becomes 3
    // on saving.
    edit.WriteSetting(setting::DateStyle, form_.get<QComboBox>("cboDateFormat")->currentIndex());
    edit.WriteSetting(setting::DateOnly, form_.get<QCheckBox>("chkDateOnly")->isChecked());
    edit.WriteSetting(setting::Clock, form_.get<QRadioButton>("opt24hr")->isChecked() ? 1 : 0);
}

} // namespace tarvane
