/*
 * Edits how HTML tags are coloured, with the running program's ColoringState, reached through
 * Coloring(), standing between the page and the settings. load fills the view and the boxes from
 * the store but takes the sample's colour from that state. On the way out applyColoring copies the
 * widgets into the state and apply writes the state to the store without looking at the widgets.
 * So applyColoring has to run before apply, or the old choices are stored again.
 */
#include "browse/PreferencesHtmlTagsPage.h"

#include "authoring/ColorWizard.h"
#include "browse/PreferencesDialog.h"
#include "core/SettingsStore.h"
#include "editor/ColoringState.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "platform/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tarvane {

namespace {

// A row names its container in its last field, and a container stands above the rows placed in it.
// The names are also the keys for form_.get, so renaming a row means changing its lookups too.
const FormTable kHtmlTagsForm = {
    {FormKind::Column, "layHtmlTagsPage", {}, InOrder()},
    {FormKind::Frame, "fraOptions", "Options", InOrder(), "layHtmlTagsPage"},
    {FormKind::Column, "layOptions", {}, InOrder(), "fraOptions"},
    {FormKind::OptionButton, "optColor", "Color HTML View", InOrder(), "layOptions"},
    {FormKind::OptionButton, "optPlain", "Plain View", InOrder(), "layOptions"},
    {FormKind::CheckBox, "chkAutoUpdate", "Automatically update HTML Tag Color", InOrder(),
     "layOptions"},
    {FormKind::CheckBox, "chkAutoOpen", "Auto Color HTML Tags when opening Document", InOrder(),
     "layOptions"},
    {FormKind::Frame, "fraColors", "Colors", InOrder(), "layHtmlTagsPage"},
    {FormKind::Row, "layColors", {}, InOrder(), "fraColors"},
    {FormKind::Label, {}, "HTML Tag Color", InOrder(), "layColors"},
    {FormKind::Picture, "lblTagColor", {}, InOrder(), "layColors"},
    {FormKind::CommandButton, "cmdGetColor", "Get Color...", InOrder(), "layColors"},
    {FormKind::Stretch, {}, {}, InOrder(), "layColors"},
    {FormKind::Stretch, {}, {}, InOrder(), "layHtmlTagsPage"},
};

} // namespace

PreferencesHtmlTagsPage::PreferencesHtmlTagsPage(QWidget *parent) : QWidget(parent) {
    form_.build(this, kHtmlTagsForm);

    // The sample is a box of the tag colour, of the design's size.
    auto *lblTagColor = form_.get<QLabel>("lblTagColor");
    // At 96 dpi, where 15 twips make a pixel, the box is 41 by 21 pixels.
    lblTagColor->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblTagColor->setFixedSize(TwipsToPixels(615), TwipsToPixels(315));
    // Without this the label would not paint its palette's Window colour, which is the role
    // showTagColor sets.
    lblTagColor->setAutoFillBackground(true);

    // clicked comes only from the user: the setChecked calls in setColorView do not emit it, so
    // these handlers do not call themselves again.
    connect(form_.get<QRadioButton>("optColor"), &QRadioButton::clicked, this,
            [this] { setColorView(true); });
    connect(form_.get<QRadioButton>("optPlain"), &QRadioButton::clicked, this,
            [this] { setColorView(false); });
    connect(form_.get<QPushButton>("cmdGetColor"), &QPushButton::clicked, this,
            &PreferencesHtmlTagsPage::getColor);
}

// The auto boxes keep their ticks but can be changed only in the coloured view.
void PreferencesHtmlTagsPage::setColorView(bool colored) {
    form_.get<QRadioButton>("optColor")->setChecked(colored);
    form_.get<QRadioButton>("optPlain")->setChecked(!colored);
    form_.get<QCheckBox>("chkAutoUpdate")->setEnabled(colored);
    form_.get<QCheckBox>("chkAutoOpen")->setEnabled(colored);
}

void PreferencesHtmlTagsPage::load(const SettingsStore &store) {
    // This also settles whether the two boxes below are enabled. Their ticks are set even while
    // they are disabled, so a stored choice still shows in the plain view.
    setColorView(store.FindSetting(setting::ViewColor).value_or(true));
    form_.get<QCheckBox>("chkAutoUpdate")->setChecked(store.ReadSetting(setting::AutoUpdate));
    form_.get<QCheckBox>("chkAutoOpen")->setChecked(store.ReadSetting(setting::AutoOpen));
    showTagColor();
}

void PreferencesHtmlTagsPage::showTagColor() {
    const ColoringState &s = Coloring();
    auto *lblTagColor = form_.get<QLabel>("lblTagColor");
    // A changed copy of the label's own palette is set, so its other colours stay as they are.
    QPalette palette = lblTagColor->palette();
    palette.setColor(QPalette::Window, QColor(s.TagColorRed, s.TagColorGreen, s.TagColorBlue));
    lblTagColor->setPalette(palette);
}

void PreferencesHtmlTagsPage::applyColoring() const {
    ColoringState &s = Coloring();
    // isChecked does not depend on the box being enabled, so in the plain view the kept ticks are
    // carried over too.
    s.AutoOpen = form_.get<QCheckBox>("chkAutoOpen")->isChecked();
    s.AutoUpdate = form_.get<QCheckBox>("chkAutoUpdate")->isChecked();
    s.ColoredView = form_.get<QRadioButton>("optColor")->isChecked();
    // There may be no active document, and either action may be missing from it; the state above
    // is set in any case. setChecked does not emit triggered, so the menu marks change without the
    // command being run.
    if (DocumentWindow *active = ActiveDocument()) {
        if (QAction *colored = active->action(QStringLiteral("mnuViewColored")))
            colored->setChecked(s.ColoredView);
        if (QAction *plain = active->action(QStringLiteral("mnuViewPlain")))
            plain->setChecked(!s.ColoredView);
    }
}

void PreferencesHtmlTagsPage::apply(SettingsEdit &edit) const {
    const ColoringState &s = Coloring();
    edit.WriteSetting(setting::ViewColor, s.ColoredView);
    edit.WriteSetting(setting::AutoUpdate, s.AutoUpdate);
    edit.WriteSetting(setting::AutoOpen, s.AutoOpen);
    edit.WriteSetting(setting::ViewRed, s.TagColorRed);
    edit.WriteSetting(setting::ViewGreen, s.TagColorGreen);
    edit.WriteSetting(setting::ViewBlue, s.TagColorBlue);
}

// A picked colour shows at once in every coloured document; it is stored only on "&Ok".
void PreferencesHtmlTagsPage::getColor() {
    const PickedColor picked = PickColor();
    if (picked.cancelled())
        return;
    // showTagColor reads the shared state and not the picked colour, so it has to come after this
    // call.
    ApplyTagColor(QColor(picked.red, picked.green, picked.blue));
    showTagColor();
}

} // namespace tarvane
