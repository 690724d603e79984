/*
 * Turns the selected text into a hyperlink through a modal dialog. RunHyperlinkWizard() hands the
 * selection to the constructor, which builds the form, fills the address lists from the remembered
 * entries and opens or folds the options panel as it was last left. options() collects the
 * controls into one HyperlinkOptions for both the preview and apply(). Only apply(), run after Ok,
 * writes settings and replaces the selection, so cancelling leaves both alone.
 */
#include "wizards/HyperlinkWizard.h"

#include "authoring/CodePreview.h"
#include "core/RememberedEntries.h"
#include "core/SettingsStore.h"
#include "editor/LocalFiles.h"
#include "editor/RichTextBox.h"
#include "editor/TagInsertion.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"
#include "wizards/PageFields.h"
#include "wizards/UrlWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tarvane {

namespace {

// These captions are more than display text: optionsShown() compares the button with kLess to
// learn the panel's state, so the two must differ and the button must carry no other text.
const QString kMore = QStringLiteral("More >>");
const QString kLess = QStringLiteral("<< Less");

// Must stay below kMore, which it copies: objects at namespace scope in one source file are
// initialised from top to bottom.
const FormTable kHyperlinkForm = {
    {FormKind::Column, "layHyperlink", {}, InOrder()},
    {FormKind::Frame, "fraProperties", "Hyperlink Properties", InOrder(), "layHyperlink"},
    {FormKind::Grid, "layProperties", {}, InOrder(), "fraProperties"},
    {FormKind::Label, {}, "Link to URL:", InCell(0, 0), "layProperties", "cboLink"},
    {FormKind::ComboBox, "cboLink", {}, InCell(0, 1), "layProperties"},
    {FormKind::CommandButton, "cmdURL", "URL...", InCell(0, 2), "layProperties"},
    {FormKind::CommandButton, "cmdBrowse", "&Browse...", InCell(0, 3), "layProperties"},
    {FormKind::Label, {}, "Highlighted Text:", InCell(1, 0), "layProperties", "txtHighlight"},
    {FormKind::TextBox, "txtHighlight", {}, InCell(1, 1, 1, 3), "layProperties"},
    {FormKind::Frame, "fraOptions", "Hyperlink Options (optional)", InOrder(), "layHyperlink"},
    {FormKind::Grid, "layOptions", {}, InOrder(), "fraOptions"},
    {FormKind::Label, {}, "Target:", InCell(0, 0), "layOptions", "cboTarget"},
    {FormKind::ComboBox, "cboTarget", "_top\n_parent\n_blank\n_self", InCell(0, 1), "layOptions"},
    {FormKind::CheckBox, "chkBold", "Link in Bold", InCell(0, 2, 1, 2), "layOptions"},
    {FormKind::Label, {}, "Image URL:", InCell(1, 0), "layOptions", "cboImage"},
    {FormKind::ComboBox, "cboImage", {}, InCell(1, 1), "layOptions"},
    {FormKind::CommandButton, "cmdImageURL", "URL...", InCell(1, 2), "layOptions"},
    {FormKind::CommandButton, "cmdImageBrowse", "&Browse...", InCell(1, 3), "layOptions"},
    {FormKind::Row, "layButtons", {}, InOrder(), "layHyperlink"},
    {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
    {FormKind::Stretch, {}, {}, InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdPreview", "&Preview", InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdMore", kMore, InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdOk", "&Ok", InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdCancel", "&Cancel", InOrder(), "layButtons"},
};

} // namespace

HyperlinkWizard::HyperlinkWizard(const QString &text, QWidget *parent)
    : QDialog(parent ? parent : MainWindow()) {
    setObjectName(QStringLiteral("frmHyperlink"));
    setWindowTitle(QStringLiteral("Remote Hyperlink Wizard."));
    setWindowFlags(kDialogFlags);
    form_.build(this, kHyperlinkForm);

    // These pointers are valid only once the form is built, and showOptions() at the end of the
    // constructor already needs the first two.
    fraOptions_ = form_.get<QGroupBox>("fraOptions");
    cmdMore_ = form_.get<QPushButton>("cmdMore");
    cboLink_ = form_.get<QComboBox>("cboLink");
    cboImage_ = form_.get<QComboBox>("cboImage");
    PrepareRememberedList(cboLink_, LoadRememberedEntries(setting::RemoteHyperlinkItem.section()));
    PrepareRememberedList(cboImage_, LoadRememberedEntries(setting::InlineImageItem.section()));
    auto *cboTarget = form_.get<QComboBox>("cboTarget");
    // With NoInsert, pressing Return on a typed frame name does not add it to the list. Clearing
    // the selection and text makes the target start blank instead of at "_top".
    cboTarget->setInsertPolicy(QComboBox::NoInsert);
    cboTarget->setCurrentIndex(-1);
    cboTarget->setEditText(QString());
    form_.get<QLineEdit>("txtHighlight")->setText(text);

    // Shared by both URL buttons. The connections below capture this helper by value, because the
    // local one is gone once the constructor returns; an empty address leaves the box unchanged.
    const auto urlInto = [](QComboBox *combo) {
        const QString address = RunUrlWizard();
        if (!address.isEmpty())
            combo->setEditText(address);
    };
    const auto browseInto = [](QComboBox *combo, int kind) {
        const QString path = BrowseForFile(kind);
        if (!path.isEmpty())
            combo->setEditText(MakeFileReference(path));
    };
    connect(form_.get<QPushButton>("cmdURL"), &QPushButton::clicked, this,
            [this, urlInto] { urlInto(cboLink_); });
    connect(form_.get<QPushButton>("cmdImageURL"), &QPushButton::clicked, this,
            [this, urlInto] { urlInto(cboImage_); });
    // The link is browsed for with the document kind, the image below with the general file kind.
    connect(form_.get<QPushButton>("cmdBrowse"), &QPushButton::clicked, this,
            [this, browseInto] { browseInto(cboLink_, BrowseDocuments); });
    connect(form_.get<QPushButton>("cmdImageBrowse"), &QPushButton::clicked, this,
            [this, browseInto] { browseInto(cboImage_, BrowseFiles); });
    connect(cmdMore_, &QPushButton::clicked, this, &HyperlinkWizard::ToggleOptions);
    connect(form_.get<QPushButton>("cmdPreview"), &QPushButton::clicked, this, [this] {
        ShowCodePreview(BuildHyperlink(options(), PreferredTagCase()),
                        QStringLiteral("Hyperlink Preview."));
    });
    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Remote Hyperlink Wizard")); });
    auto *cmdOk = form_.get<QPushButton>("cmdOk");
    // Makes Return in the dialog act as Ok.
    cmdOk->setDefault(true);
    cmdOk->setAutoDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(form_.get<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
    // Ties the dialog to its layout's size hint, so the user cannot resize it and it follows the
    // panel as that opens and folds.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The setting holds the folded state, hence the negation: a stored false opens the panel.
    showOptions(!ReadSetting(setting::HyperlinkWizardLess));
}

// Asks the button and not the panel, because a widget's isVisible() is false while its window is
// hidden. options() runs again after the dialog has closed, when the panel would always seem
// folded.
bool HyperlinkWizard::optionsShown() const {
    return cmdMore_->text() == kLess;
}

// Panel and caption change together here and nowhere else, which keeps optionsShown() right. The
// size is adjusted before centring, so that the position fits the new size.
void HyperlinkWizard::showOptions(bool shown) {
    fraOptions_->setVisible(shown);
    cmdMore_->setText(shown ? kLess : kMore);
    adjustSize();
    CenterOnMainWindow(this);
}

void HyperlinkWizard::ToggleOptions() {
    showOptions(!optionsShown());
}

// The panel's fields are copied even while it is folded; showOptions travels with them, so that
// BuildHyperlink() can tell the two cases apart.
HyperlinkOptions HyperlinkWizard::options() const {
    HyperlinkOptions options;
    options.link = cboLink_->currentText();
    options.text = form_.get<QLineEdit>("txtHighlight")->text();
    options.target = form_.get<QComboBox>("cboTarget")->currentText();
    options.image = cboImage_->currentText();
    options.bold = form_.get<QCheckBox>("chkBold")->isChecked();
    options.showOptions = optionsShown();
    return options;
}

// Takes the options once, so the remembered addresses and the inserted link come from the same
// values. Blank addresses are not remembered, while an image address typed before the panel was
// folded still is.
void HyperlinkWizard::apply() const {
    const HyperlinkOptions link = options();
    ChangeSettings([&](SettingsEdit &edit) {
        if (!link.link.isEmpty())
            AddRememberedEntry(edit, setting::RemoteHyperlinkItem.section(), link.link);
        if (!link.image.isEmpty())
            AddRememberedEntry(edit, setting::InlineImageItem.section(), link.image);
        edit.WriteSetting(setting::HyperlinkWizardLess, !link.showOptions);
    });
    ReplaceSelection(BuildHyperlink(link, PreferredTagCase()));
}

// Without a text box to insert into, the wizard does not open. The selected text is read before
// the dialog runs and may be edited there; apply() puts the finished link in its place.
void RunHyperlinkWizard() {
    RichTextBox *box = InsertionTarget();
    if (!box)
        return;
    HyperlinkWizard wizard(box->SelText());
    if (ModalDialogs().Run(wizard) == QDialog::Accepted)
        wizard.apply();
}

} // namespace tarvane
