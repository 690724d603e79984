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
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvane {

namespace {

QColor ToColor(const Rgb &rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

PageWizard::PageWizard(QWidget *parent)
    : QDialog(parent ? parent : MainWindow()), scheme_(DefaultPageScheme()) {
    setObjectName(QStringLiteral("frmDocument"));
    setWindowTitle(QStringLiteral("Page Wizard"));
    setWindowFlags(kDialogFlags);

    auto *specifics = new QGroupBox(QStringLiteral("Page Specifics"), this);
    const PageFields fields = AddPageFields(specifics, QStringLiteral("Title:"));
    txtTitle_ = fields.title;
    txtDescription_ = fields.description;
    txtKeywords_ = fields.keywords;

    auto *scheme = new QGroupBox(QStringLiteral("Color Scheme"), this);
    lblBackground_ = new QLabel(scheme);
    lblBackground_->setObjectName(QStringLiteral("lblBackground"));
    lblBackground_->setFrameShape(QFrame::Box);
    lblBackground_->setAutoFillBackground(true);
    auto *sampleLayout = new QVBoxLayout(lblBackground_);
    const char *sampleNames[kSchemeEntries] = {"", "lblText", "lblUnvisited", "lblVisited",
                                               "lblActive"};
    const char *sampleTexts[kSchemeEntries] = {"", "Text", "Unvisited Links", "Visited Links",
                                               "Active Links"};
    for (int i = 1; i < kSchemeEntries; ++i) {
        auto *label = new QLabel(QString::fromLatin1(sampleTexts[i]), lblBackground_);
        label->setObjectName(QString::fromLatin1(sampleNames[i]));
        label->setAlignment(Qt::AlignCenter);
        if (i > 1) {
            QFont font = label->font();
            font.setUnderline(true);
            label->setFont(font);
        }
        samples_[i] = label;
        sampleLayout->addWidget(label);
    }
    // A label's size hints are those of its own (empty) text, never of the layout inside it:
    // without this the area is as narrow as the entries leave it, and cuts the samples.
    lblBackground_->setMinimumSize(sampleLayout->totalMinimumSize());
    const char *valueNames[kSchemeEntries] = {"lblBackSet", "lblTextSet", "lblUnvisitset",
                                              "lblVisitset", "lblActiveset"};
    const char *captions[kSchemeEntries] = {
        "Background:", "Text:", "Unvisited Links:", "Visited Links:", "Active Links:"};
    const char *buttons[kSchemeEntries] = {"cmdBack", "cmdText", "cmdUnvisited", "cmdVisited",
                                           "cmdActive"};
    auto *entries = new QGridLayout;
    for (int i = 0; i < kSchemeEntries; ++i) {
        values_[i] = new QLabel(scheme);
        values_[i]->setObjectName(QString::fromLatin1(valueNames[i]));
        values_[i]->setMinimumWidth(70);
        QPushButton *pick = DialogButton("Color...", buttons[i], scheme);
        connect(pick, &QPushButton::clicked, this,
                [this, i] { PickSchemeColor(static_cast<SchemeEntry>(i)); });
        entries->addWidget(new QLabel(QString::fromLatin1(captions[i]), scheme), i, 0);
        entries->addWidget(values_[i], i, 1);
        entries->addWidget(pick, i, 2);
    }
    cboStyles_ = new QComboBox(scheme);
    cboStyles_->setObjectName(QStringLiteral("cboStyles"));
    cboStyles_->addItems(DefinedStyleNames());
    cboStyles_->setCurrentIndex(-1);
    connect(cboStyles_, &QComboBox::currentIndexChanged, this, [this](int index) {
        scheme_ = ApplyDefinedStyle(scheme_, index);
        showScheme();
    });
    entries->addWidget(new QLabel(QStringLiteral("Defined Styles:"), scheme), kSchemeEntries, 0);
    entries->addWidget(cboStyles_, kSchemeEntries, 1, 1, 2);
    auto *schemeLayout = new QHBoxLayout(scheme);
    schemeLayout->addWidget(lblBackground_, 1);
    schemeLayout->addLayout(entries);

    auto *signature = new QGroupBox(QStringLiteral("Signature"), this);
    optSigPersonal_ = new QRadioButton(QStringLiteral("Include Signature."), signature);
    optSigPersonal_->setObjectName(QStringLiteral("optSigPersonal"));
    optSigPersonal_->setChecked(true);
    optSigNo_ = new QRadioButton(QStringLiteral("Do Not Include Signature."), signature);
    optSigNo_->setObjectName(QStringLiteral("optSigNo"));
    QPushButton *dates = DialogButton("Time/Date Preferences", "Command1", signature);
    connect(optSigPersonal_, &QRadioButton::clicked, this,
            [] { WriteSetting(setting::IncludePersonal, true); });
    connect(dates, &QPushButton::clicked, this, [] { OpenPreferencesPage(kDateTimePage); });
    auto *signatureLayout = new QVBoxLayout(signature);
    signatureLayout->addWidget(optSigPersonal_);
    signatureLayout->addWidget(optSigNo_);
    signatureLayout->addWidget(dates);

    auto *optionsBox = new QGroupBox(QStringLiteral("Options"), this);
    chkNew_ = new QCheckBox(QStringLiteral("Start New Document"), optionsBox);
    chkNew_->setObjectName(QStringLiteral("chkNew"));
    chkNew_->setChecked(true);
    (new QVBoxLayout(optionsBox))->addWidget(chkNew_);

    QPushButton *cmdHelp = DialogButton("&Help", "cmdHelp", this);
    QPushButton *cmdPreview = DialogButton("&Preview", "cmdPreview", this);
    QPushButton *cmdOk = DialogButton("&Ok", "cmdOk", this);
    QPushButton *cmdCancel = DialogButton("&Cancel", "cmdCancel", this);
    connect(cmdHelp, &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Page Wizard")); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { GeneratePage(true); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { GeneratePage(false); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cmdHelp);
    buttonRow->addStretch();
    buttonRow->addWidget(cmdPreview);
    buttonRow->addWidget(cmdOk);
    buttonRow->addWidget(cmdCancel);

    auto *lower = new QHBoxLayout;
    lower->addWidget(signature);
    lower->addWidget(optionsBox);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(specifics);
    layout->addWidget(scheme);
    layout->addLayout(lower);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    cboStyles_->setCurrentIndex(0); // "Default" resets the scheme
    adjustSize();
    CenterOnMainWindow(this);
}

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
    scheme_[int(entry)] = {ColorCodeText(rgb), rgb};
    showScheme();
    cboStyles_->setCurrentIndex(1); // "Custom" changes no entry
}

PageOptions PageWizard::options() const {
    PageOptions options;
    options.title = txtTitle_->text();
    options.description = txtDescription_->text();
    options.keywords = txtKeywords_->text();
    for (int i = 0; i < kSchemeEntries; ++i)
        options.colors[i] = scheme_[i].value;
    options.includeSignature = !optSigNo_->isChecked();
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
    if (DocumentWindow *window = ActiveDocument())
        WrapDocumentText(window->txtHtml(), PageWrapPieces(page, tagCase));
}

void RunPageWizard() {
    PageWizard wizard;
    if (ModalDialogs().Run(wizard) == QDialog::Accepted)
        wizard.apply();
}

} // namespace tarvane
