/*
 * Collects a page's title, meta texts, colours and signature choice in a dialog and turns them
 * into a whole HTML page. scheme_ holds the current colours: a defined style or a picked colour
 * changes it, and showScheme() then copies it to the labels, which are never read back. options()
 * gathers the scheme and the fields each time it is called, for the preview and again for the
 * final page. Ok only closes the dialog; RunPageWizard() then calls apply(), which opens a new
 * document or wraps the active one.
 */
#include "wizards/PageWizard.h"

#include "wizards/PageFields.h"

#include "authoring/CodePreview.h"
#include "authoring/ColorWizard.h"
#include "authoring/PreferencesLink.h"
#include "core/SettingsStore.h"
#include "editor/DocumentWindow.h"
#include "editor/DocumentWrap.h"
#include "editor/Documents.h"
#include "editor/TagInsertion.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarvane {

namespace {

QColor ToColor(const Rgb &rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Per entry of the scheme: its sample on the area, its value, caption and button.
const char *const kSamples[kSchemeEntries] = {"", "lblText", "lblUnvisited", "lblVisited",
                                              "lblActive"};
// The three name tables and scheme_ share one index: 0 is the background, 1 the text, 2 to 4 the
// unvisited, visited and active links. A new entry needs a place in each of them and in the
// captions of PageForm().
const char *const kValues[kSchemeEntries] = {"lblBackSet", "lblTextSet", "lblUnvisitset",
                                             "lblVisitset", "lblActiveset"};
const char *const kPickButtons[kSchemeEntries] = {"cmdBack", "cmdText", "cmdUnvisited",
                                                  "cmdVisited", "cmdActive"};

// Joins the shared field and button rows with the rows made here. The colour rows come from a
// loop, so entry i sits in grid row i with its caption, value and button in columns 0 to 2.
FormTable PageForm() {
    FormTable form = {
        {FormKind::Column, "layPage", {}, InOrder()},
        {FormKind::Frame, "fraSpecifics", "Page Specifics", InOrder(), "layPage"},
    };
    const FormTable fields = PageFieldRows("fraSpecifics", "Title:");
    form.insert(form.end(), fields.begin(), fields.end());
    form.insert(form.end(),
                {
                    {FormKind::Frame, "fraScheme", "Color Scheme", InOrder(), "layPage"},
                    {FormKind::Row, "layScheme", {}, InOrder(), "fraScheme"},
                    {FormKind::Picture, "lblBackground", {}, InOrder(1), "layScheme"},
                    {FormKind::Column, "laySamples", {}, InOrder(), "lblBackground"},
                    {FormKind::Label, kSamples[1], "Text", InOrder(), "laySamples"},
                    {FormKind::Label, kSamples[2], "Unvisited Links", InOrder(), "laySamples"},
                    {FormKind::Label, kSamples[3], "Visited Links", InOrder(), "laySamples"},
                    {FormKind::Label, kSamples[4], "Active Links", InOrder(), "laySamples"},
                    {FormKind::Grid, "layEntries", {}, InOrder(), "layScheme"},
                });
    const char *captions[kSchemeEntries] = {
        "Background:", "Text:", "Unvisited Links:", "Visited Links:", "Active Links:"};
    for (int i = 0; i < kSchemeEntries; ++i) {
        form.insert(form.end(), {
                                    {FormKind::Label, {}, captions[i], InCell(i, 0), "layEntries"},
                                    {FormKind::Label, kValues[i], {}, InCell(i, 1), "layEntries"},
                                    {FormKind::CommandButton, kPickButtons[i], "Color...",
                                     InCell(i, 2), "layEntries"},
                                });
    }
    // The styles follow the last entry: with five entries in rows 0 to 4 they land in row 5, and
    // the list spans the value and button columns.
    form.insert(
        form.end(),
        {
            {FormKind::Label,
             {},
             "Defined Styles:",
             InCell(kSchemeEntries, 0),
             "layEntries",
             "cboStyles"},
            {FormKind::DropDownList, "cboStyles", DefinedStyleNames().join(QLatin1Char('\n')),
             InCell(kSchemeEntries, 1, 1, 2), "layEntries"},
            {FormKind::Row, "layLower", {}, InOrder(), "layPage"},
            {FormKind::Frame, "fraSignature", "Signature", InOrder(), "layLower"},
            {FormKind::Column, "laySignature", {}, InOrder(), "fraSignature"},
            {FormKind::OptionButton, "optSigPersonal", "Include Signature.", InOrder(),
             "laySignature"},
            {FormKind::OptionButton, "optSigNo", "Do Not Include Signature.", InOrder(),
             "laySignature"},
            {FormKind::CommandButton, "Command1", "Time/Date Preferences", InOrder(),
             "laySignature"},
            {FormKind::Frame, "fraOptions", "Options", InOrder(), "layLower"},
            {FormKind::Column, "layOptions", {}, InOrder(), "fraOptions"},
            {FormKind::CheckBox, "chkNew", "Start New Document", InOrder(), "layOptions"},
        });
    const FormTable buttons = WizardButtonRows("layPage");
    form.insert(form.end(), buttons.begin(), buttons.end());
    return form;
}

} // namespace

PageWizard::PageWizard(QWidget *parent)
    : QDialog(parent ? parent : MainWindow()), scheme_(DefaultPageScheme()) {
    setObjectName(QStringLiteral("frmDocument"));
    setWindowTitle(QStringLiteral("Page Wizard"));
    setWindowFlags(kDialogFlags);
    form_.build(this, PageForm());

    lblBackground_ = form_.get<QLabel>("lblBackground");
    // A label does not fill its own background by default; without this the Window colour set in
    // showScheme() would not show.
    lblBackground_->setAutoFillBackground(true);
    // Entry 0 has no sample label, so its name in kSamples is empty and the loop starts at 1.
    for (int i = 1; i < kSchemeEntries; ++i) {
        QLabel *label = form_.get<QLabel>(QString::fromLatin1(kSamples[i]));
        label->setAlignment(Qt::AlignCenter);
        // Entries 2 to 4 stand for links and are underlined; the plain text sample is not.
        if (i > 1) {
            QFont font = label->font();
            font.setUnderline(true);
            label->setFont(font);
        }
        samples_[i] = label;
    }
    // A label's size hints are those of its own (empty) text, never of the layout inside it:
    // without this the area is as narrow as the entries leave it, and cuts the samples.
    lblBackground_->setMinimumSize(lblBackground_->layout()->totalMinimumSize());
    for (int i = 0; i < kSchemeEntries; ++i) {
        values_[i] = form_.get<QLabel>(QString::fromLatin1(kValues[i]));
        values_[i]->setMinimumWidth(70);
        connect(form_.get<QPushButton>(QString::fromLatin1(kPickButtons[i])), &QPushButton::clicked,
                this, [this, i] { PickSchemeColor(static_cast<SchemeEntry>(i)); });
    }
    cboStyles_ = form_.get<QComboBox>("cboStyles");
    // Cleared before the signal is connected, so that choosing index 0 at the end of the
    // constructor is a real change. Were 0 already current, currentIndexChanged would not fire and
    // showScheme() would not fill the labels.
    cboStyles_->setCurrentIndex(-1);
    connect(cboStyles_, &QComboBox::currentIndexChanged, this, [this](int index) {
        scheme_ = ApplyDefinedStyle(scheme_, index);
        showScheme();
    });

    optSigNo_ = form_.get<QRadioButton>("optSigNo");
    auto *optSigPersonal = form_.get<QRadioButton>("optSigPersonal");
    // Checking the button in code does not emit clicked, so opening the wizard leaves the
    // IncludePersonal setting as it is; only a click writes it.
    optSigPersonal->setChecked(true);
    connect(optSigPersonal, &QRadioButton::clicked, this,
            [] { WriteSetting(setting::IncludePersonal, true); });
    connect(form_.get<QPushButton>("Command1"), &QPushButton::clicked, this,
            [] { OpenPreferencesPage(kDateTimePage); });
    chkNew_ = form_.get<QCheckBox>("chkNew");
    chkNew_->setChecked(true);

    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Page Wizard")); });
    connect(form_.get<QPushButton>("cmdPreview"), &QPushButton::clicked, this,
            [this] { GeneratePage(true); });
    connect(form_.get<QPushButton>("cmdOk"), &QPushButton::clicked, this,
            [this] { GeneratePage(false); });
    connect(form_.get<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Has to come after samples_ and values_ are filled, because the handler it triggers writes to
    // those labels.
    cboStyles_->setCurrentIndex(0); // "Default" resets the scheme
    adjustSize();
    CenterOnMainWindow(this);
}

// Entry 0 colours the area behind the samples, the others colour their sample's text. Each palette
// is changed as a copy and set back, since the widget takes the new colour only from setPalette().
void PageWizard::showScheme() {
    for (int i = 0; i < kSchemeEntries; ++i)
        values_[i]->setText(scheme_[i].value);
    QPalette background = lblBackground_->palette();
    background.setColor(QPalette::Window, ToColor(scheme_[0].sample));
    lblBackground_->setPalette(background);
    for (int i = 1; i < kSchemeEntries; ++i) {
        QPalette text = samples_[i]->palette();
        text.setColor(QPalette::WindowText, ToColor(scheme_[i].sample));
        samples_[i]->setPalette(text);
    }
}

void PageWizard::PickSchemeColor(SchemeEntry entry) {
    const PickedColor picked = PickColor();
    if (picked.cancelled())
        return;
    const Rgb rgb{picked.red, picked.green, picked.blue};
    // The new entry has to be in scheme_ before the style list changes, since the list's handler
    // computes the next scheme from scheme_.
    scheme_[int(entry)] = {ColorCodeText(rgb), rgb};
    // Called directly because the next line emits nothing when "Custom" is already current, as on
    // a second pick in a row.
    showScheme();
    cboStyles_->setCurrentIndex(1); // "Custom" changes no entry
}

PageOptions PageWizard::options() const {
    PageOptions options;
    options.title = form_.get<QLineEdit>("txtTitle")->text();
    options.description = form_.get<QLineEdit>("txtDescription")->text();
    options.keywords = form_.get<QLineEdit>("txtKeywords")->text();
    for (int i = 0; i < kSchemeEntries; ++i)
        options.colors[i] = scheme_[i].value;
    options.includeSignature = !optSigNo_->isChecked();
    // The signature block is fetched per call, so a preview and the page made after it each ask
    // for their own. When no signature is wanted, the field keeps its default.
    if (options.includeSignature)
        options.signature = CurrentSignatureBlock();
    return options;
}

void PageWizard::GeneratePage(bool preview) {
    if (preview) {
        ShowCodePreview(PagePreviewText(options(), PreferredTagCase()),
                        QStringLiteral("Page Preview"));
        return;
    }
    accept();
}

void PageWizard::apply() const {
    const PageOptions page = options();
    const TagCase tagCase = PreferredTagCase();
    if (chkNew_->isChecked()) {
        OpenTextInNewDocument(NewPageText(page, tagCase));
        return;
    }
    // With the box unticked and no document active, Ok has no effect.
    if (DocumentWindow *window = ActiveDocument())
        WrapDocumentText(window->txtHtml(), PageWrapPieces(page, tagCase));
}

void RunPageWizard() {
    PageWizard wizard;
    if (ModalDialogs().Run(wizard) == QDialog::Accepted)
        wizard.apply();
}

} // namespace tarvane
