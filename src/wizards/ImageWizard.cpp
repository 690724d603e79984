/*
 * Builds an image tag in a modal dialog and inserts it before the selection. The constructor lays
 * out the form, fills both image lists from one remembered section and restores the optional
 * panels to their last state. BrowseImage() can fill in the width and height from the chosen file.
 * options() gathers the controls into one ImageTagOptions, used alike by the preview and by
 * apply(). RunImageWizard() calls apply() only after Ok, and that is where addresses, the panel
 * state and the tag are written.
 */
#include "wizards/ImageWizard.h"

#include "authoring/CodePreview.h"
#include "core/FileReferences.h"
#include "core/RememberedEntries.h"
#include "core/SettingsStore.h"
#include "editor/LocalFiles.h"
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

// The button's caption doubles as the record of whether the panels are open, so optionsShown()
// depends on kLess being set exactly as written here.
const QString kMore = QStringLiteral("More >>");
const QString kLess = QStringLiteral("<< Less");

// Gives "1" to "10" joined by line breaks, the form in which the table takes a list's items. Zero
// is not among them.
QString BorderItems() {
    QStringList items;
    for (int i = 1; i <= 10; ++i)
        items << QString::number(i);
    return items.join(QLatin1Char('\n'));
}

// A function and not a constant, so BorderItems() and ImageAlignments() are called when a wizard
// is made and not during static initialisation. Row names are the keys the constructor and
// options() look up, so both sides must change together.
FormTable ImageForm() {
    return {
        {FormKind::Column, "layImage", {}, InOrder()},
        {FormKind::Frame, "fraSpecifics", "Image Specifics", InOrder(), "layImage"},
        {FormKind::Grid, "laySpecifics", {}, InOrder(), "fraSpecifics"},
        {FormKind::Label, {}, "Image URL:", InCell(0, 0), "laySpecifics", "cboImage"},
        {FormKind::ComboBox, "cboImage", {}, InCell(0, 1), "laySpecifics"},
        {FormKind::CommandButton, "cmdURL", "URL...", InCell(0, 2), "laySpecifics"},
        {FormKind::CommandButton, "cmdBrowse", "&Browse...", InCell(0, 3), "laySpecifics"},
        {FormKind::Label, {}, "Alternate Text:", InCell(1, 0), "laySpecifics", "txtAlt"},
        {FormKind::TextBox, "txtAlt", {}, InCell(1, 1, 1, 3), "laySpecifics"},
        {FormKind::Frame, "fraImage", "Image Properties (optional)", InOrder(), "layImage"},
        {FormKind::Row, "layProperties", {}, InOrder(), "fraImage"},
        {FormKind::Label, {}, "Height:", InOrder(), "layProperties", "txtHeight"},
        {FormKind::TextBox, "txtHeight", {}, InOrder(), "layProperties"},
        {FormKind::Label, {}, "Width:", InOrder(), "layProperties", "txtWidth"},
        {FormKind::TextBox, "txtWidth", {}, InOrder(), "layProperties"},
        {FormKind::CheckBox, "chkMap", "Image Map", InOrder(), "layProperties"},
        {FormKind::Stretch, {}, {}, InOrder(), "layProperties"},
        {FormKind::Frame, "fraDisplay", "Display Preferences (optional)", InOrder(), "layImage"},
        {FormKind::Grid, "layDisplay", {}, InOrder(), "fraDisplay"},
        {FormKind::Label, {}, "Border:", InCell(0, 0), "layDisplay", "cboBorder"},
        {FormKind::ComboBox, "cboBorder", BorderItems(), InCell(0, 1), "layDisplay"},
        {FormKind::Label, {}, "Alignment:", InCell(0, 2), "layDisplay", "cboAlign"},
        {FormKind::DropDownList, "cboAlign", ImageAlignments().join(QLatin1Char('\n')),
         InCell(0, 3, 1, 2), "layDisplay"},
        {FormKind::Label, {}, "VSpace:", InCell(1, 0), "layDisplay", "txtVspace"},
        {FormKind::TextBox, "txtVspace", {}, InCell(1, 1), "layDisplay"},
        {FormKind::Label, {}, "HSpace:", InCell(1, 2), "layDisplay", "txtHspace"},
        {FormKind::TextBox, "txtHspace", {}, InCell(1, 3, 1, 2), "layDisplay"},
        {FormKind::Label, {}, "Low Res Image URL:", InCell(2, 0), "layDisplay", "cboLowRes"},
        {FormKind::ComboBox, "cboLowRes", {}, InCell(2, 1, 1, 2), "layDisplay"},
        {FormKind::CommandButton, "cmdLowRes", "URL...", InCell(2, 3), "layDisplay"},
        {FormKind::CommandButton, "cmdLowResBrowse", "&Browse...", InCell(2, 4), "layDisplay"},
        {FormKind::Row, "layButtons", {}, InOrder(), "layImage"},
        {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
        {FormKind::Stretch, {}, {}, InOrder(), "layButtons"},
        {FormKind::CommandButton, "cmdPreview", "&Preview", InOrder(), "layButtons"},
        {FormKind::CommandButton, "cmdMore", kMore, InOrder(), "layButtons"},
        {FormKind::CommandButton, "cmdOk", "&Ok", InOrder(), "layButtons"},
        {FormKind::CommandButton, "cmdCancel", "&Cancel", InOrder(), "layButtons"},
    };
}

} // namespace

ImageWizard::ImageWizard(QWidget *parent) : QDialog(parent ? parent : MainWindow()) {
    setObjectName(QStringLiteral("frmImage"));
    setWindowTitle(QStringLiteral("Inline Image Wizard"));
    setWindowFlags(kDialogFlags);
    form_.build(this, ImageForm());

    fraImage_ = form_.get<QGroupBox>("fraImage");
    fraDisplay_ = form_.get<QGroupBox>("fraDisplay");
    cmdMore_ = form_.get<QPushButton>("cmdMore");
    cboImage_ = form_.get<QComboBox>("cboImage");
    cboLowRes_ = form_.get<QComboBox>("cboLowRes");
    // Loaded once for both boxes, as full and low resolution addresses share one section; apply()
    // writes both back to it.
    const QStringList images = LoadRememberedEntries(setting::InlineImageItem.section());
    PrepareRememberedList(cboImage_, images);
    PrepareRememberedList(cboLowRes_, images);
    auto *cboBorder = form_.get<QComboBox>("cboBorder");
    // Typed widths are not added to the list, and the box starts blank, so a border is passed on
    // only when the user gives one.
    cboBorder->setInsertPolicy(QComboBox::NoInsert);
    cboBorder->setCurrentIndex(-1);
    cboBorder->setEditText(QString());
    // No alignment is chosen at first, and currentText() of a drop-down list without a selection
    // is empty, so options() passes an empty alignment.
    form_.get<QComboBox>("cboAlign")->setCurrentIndex(-1);

    // Serves both URL buttons, whose connections keep their own copies after the constructor ends.
    // An empty result leaves the box's text in place.
    const auto urlInto = [this](QComboBox *combo) {
        const QString address = RunUrlWizard();
        if (!address.isEmpty())
            combo->setEditText(address);
    };
    connect(form_.get<QPushButton>("cmdURL"), &QPushButton::clicked, this,
            [this, urlInto] { urlInto(cboImage_); });
    connect(form_.get<QPushButton>("cmdLowRes"), &QPushButton::clicked, this,
            [this, urlInto] { urlInto(cboLowRes_); });
    connect(form_.get<QPushButton>("cmdBrowse"), &QPushButton::clicked, this,
            &ImageWizard::BrowseImage);
    // Unlike BrowseImage(), this sets only the address: the width and height boxes describe the
    // main image.
    connect(form_.get<QPushButton>("cmdLowResBrowse"), &QPushButton::clicked, this, [this] {
        const QString path = BrowseForFile(BrowseFiles);
        if (!path.isEmpty())
            cboLowRes_->setEditText(MakeFileReference(path));
    });
    connect(cmdMore_, &QPushButton::clicked, this, &ImageWizard::ToggleOptions);
    connect(form_.get<QPushButton>("cmdPreview"), &QPushButton::clicked, this, [this] {
        ShowCodePreview(BuildImageTag(options(), PreferredTagCase()),
                        QStringLiteral("Image Tag Preview."));
    });
    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Inline Image Wizard")); });
    auto *cmdOk = form_.get<QPushButton>("cmdOk");
    // Return in the dialog acts as Ok.
    cmdOk->setDefault(true);
    cmdOk->setAutoDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(form_.get<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
    // The dialog keeps to its layout's size hint: it cannot be dragged larger, and it shrinks when
    // the panels are hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Comes last because it needs the group boxes and the button looked up above. The setting
    // records the folded state, so it is negated: a stored true starts with both panels hidden.
    showOptions(!ReadSetting(setting::ImageWizardLess));
}

// Reads the caption because isVisible() would be false for the panels once the dialog has closed,
// and apply() calls options() just then.
bool ImageWizard::optionsShown() const {
    return cmdMore_->text() == kLess;
}

// The single place where panels and caption change, always together. The dialog takes its new size
// first and is then centred by it.
void ImageWizard::showOptions(bool shown) {
    fraImage_->setVisible(shown);
    fraDisplay_->setVisible(shown);
    cmdMore_->setText(shown ? kLess : kMore);
    adjustSize();
    CenterOnMainWindow(this);
}

void ImageWizard::ToggleOptions() {
    showOptions(!optionsShown());
}

// Cancelling the file dialog gives an empty path and changes nothing. The box receives a reference
// made from the path, while the size is read from the path itself.
void ImageWizard::BrowseImage() {
    const QString path = BrowseForFile(BrowseFiles);
    if (path.isEmpty())
        return;
    cboImage_->setEditText(MakeFileReference(path));
    // When no size can be read, both boxes keep what they hold. When one is read it replaces typed
    // values, even while the panel with the two boxes is folded.
    if (const std::optional<GifSize> size = ReadGifSize(path)) {
        form_.get<QLineEdit>("txtWidth")->setText(size->width);
        form_.get<QLineEdit>("txtHeight")->setText(size->height);
    }
}

// Sizes, spacing and border are passed on as the text in the boxes, with no check that they are
// numbers. Fields in folded panels are copied too, with showOptions beside them to say whether the
// panels were open.
ImageTagOptions ImageWizard::options() const {
    ImageTagOptions options;
    options.image = cboImage_->currentText();
    options.alt = form_.get<QLineEdit>("txtAlt")->text();
    options.lowRes = cboLowRes_->currentText();
    options.border = form_.get<QComboBox>("cboBorder")->currentText();
    options.align = form_.get<QComboBox>("cboAlign")->currentText();
    options.height = form_.get<QLineEdit>("txtHeight")->text();
    options.width = form_.get<QLineEdit>("txtWidth")->text();
    options.hspace = form_.get<QLineEdit>("txtHspace")->text();
    options.vspace = form_.get<QLineEdit>("txtVspace")->text();
    options.imageMap = form_.get<QCheckBox>("chkMap")->isChecked();
    options.showOptions = optionsShown();
    return options;
}

// One snapshot of the options serves the settings and the tag. Blank addresses are skipped, and a
// low resolution address is remembered even if its panel is folded.
void ImageWizard::apply() const {
    const ImageTagOptions image = options();
    ChangeSettings([&](SettingsEdit &edit) {
        const QString section = setting::InlineImageItem.section();
        if (!image.image.isEmpty())
            AddRememberedEntry(edit, section, image.image);
        if (!image.lowRes.isEmpty())
            AddRememberedEntry(edit, section, image.lowRes);
        // Stored negated to match the constructor: Ok with the panels open writes false, and the
        // next wizard opens them again.
        edit.WriteSetting(setting::ImageWizardLess, !image.showOptions);
    });
    InsertBeforeSelection(BuildImageTag(image, PreferredTagCase()));
}

// Checks only that there is somewhere to insert, since the selection is not used to fill the form.
// The wizard object outlives Run(), so apply() can still read its controls, and any result but
// Accepted leaves the settings and the document as they were.
void RunImageWizard() {
    if (!InsertionTarget())
        return;
    ImageWizard wizard;
    if (ModalDialogs().Run(wizard) == QDialog::Accepted)
        wizard.apply();
}

} // namespace tarvane
