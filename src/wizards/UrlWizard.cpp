/*
 * Composes an address from six combo boxes and hands it back to the caller as text; nothing is
 * inserted here. A change in one of the boxes runs ComposeUrl(), which first adapts the labels and
 * visible fields to the resource and then rewrites the address box. Ok stores that box's text in
 * Last(), shared state that outlives the dialog, and remembers the parts. RunUrlWizard() returns
 * the outcome, and UrlWizardAccepted() and UrlWizardResult() can be asked for it later.
 */
#include "wizards/UrlWizard.h"

#include "core/RememberedEntries.h"
#include "core/SettingsStore.h"
#include "core/UrlParts.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tarvane {

namespace {

struct Outcome {
    bool accepted = false;
    QString result;
};

// Created on first use and kept until the program ends, so the outcome survives the dialog, which
// is destroyed when RunUrlWizard() returns.
Outcome &Last() {
    static Outcome outcome;
    return outcome;
}

// The remembered section of each list after the resource.
const NumberedSettingKey<QString> kSections[5] = {setting::ServerItem, setting::PortItem,
                                                  setting::DirectoryItem, setting::FileItem,
                                                  setting::TargetItem};

// List 0, the resource, has no remembered section, so list i belongs to kSections[i - 1]: the
// port, list 2, uses entry 1.
const char *const kLists[6] = {"cboResource",  "cboServer", "cboPort",
                               "cboDirectory", "cboFile",   "cboTarget"};

// The six lists under their labels, the address, and the buttons below.
FormTable UrlForm() {
    const char *captions[6] = {"Resource:", "Server:", "Port:", "Directory:", "File:", "Target:"};
    FormTable form = {
        {FormKind::Column, "layURL", {}, InOrder()},
        {FormKind::Grid, "layFields", {}, InOrder(), "layURL"},
    };
    for (int i = 0; i < 6; ++i) {
        form.push_back({FormKind::Label, QStringLiteral("lblURL%1").arg(i), captions[i],
                        InCell(i, 0), "layFields"});
        form.push_back({FormKind::ComboBox, kLists[i],
                        i == 0 ? UrlResources().join(QLatin1Char('\n')) : QString(), InCell(i, 1),
                        "layFields"});
    }
    form.insert(form.end(),
                {
                    {FormKind::Label, {}, "URL:", InCell(6, 0), "layFields"},
                    {FormKind::TextBox, "txtURL", "http://", InCell(6, 1), "layFields"},
                    {FormKind::Row, "layButtons", {}, InOrder(), "layURL"},
                    {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
                    {FormKind::Stretch, {}, {}, InOrder(), "layButtons"},
                    {FormKind::CommandButton, "cmdOk", "&Ok", InOrder(), "layButtons"},
                    {FormKind::CommandButton, "cmdCancel", "&Cancel", InOrder(), "layButtons"},
                });
    return form;
}

} // namespace

UrlWizard::UrlWizard(QWidget *parent) : QDialog(parent ? parent : MainWindow()) {
    setObjectName(QStringLiteral("frmURL"));
    setWindowTitle(QStringLiteral("URL Wizard."));
    setWindowFlags(kDialogFlags);
    form_.build(this, UrlForm());

    for (int i = 0; i < 6; ++i) {
        lbl_[i] = form_.get<QLabel>(QStringLiteral("lblURL%1").arg(i));
        QComboBox *combo = form_.get<QComboBox>(QString::fromLatin1(kLists[i]));
        combo->setInsertPolicy(QComboBox::NoInsert);
        CompleteAsTyped(combo);
        combo->setMinimumWidth(220);
        if (i > 0)
            combo->addItems(LoadRememberedEntries(kSections[i - 1].section()));
        // Filling a combo box selects its first entry; this undoes it before the start text is
        // set.
        combo->setCurrentIndex(-1);
        combo->setEditText(i == 0 ? QStringLiteral("http://") : QString());
        cbo_[i] = combo;
    }
    txtURL_ = form_.get<QLineEdit>("txtURL");
    // Connected once the start texts are in, so the labels keep their designed captions
    // until the first change.
    for (QComboBox *combo : cbo_) {
        // One choice can emit both signals and so compose twice, which gives the same address
        // because ComposeUrl() rebuilds it from the boxes each time.
        connect(combo, &QComboBox::editTextChanged, this, [this] { ComposeUrl(); });
        connect(combo, &QComboBox::activated, this, [this] { ComposeUrl(); });
    }

    auto *cmdOk = form_.get<QPushButton>("cmdOk");
    cmdOk->setDefault(true);
    cmdOk->setAutoDefault(true);
    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("URL Wizard")); });
    connect(cmdOk, &QPushButton::clicked, this, &UrlWizard::accept);
    connect(form_.get<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &UrlWizard::reject);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterOnMainWindow(this);
}

void UrlWizard::AdjustUrlFields() {
    // The qualified name picks the free function; the member of the same name hides it here.
    const UrlFieldLayout fields = tarvane::AdjustUrlFields(cbo_[0]->currentText());
    lbl_[1]->setText(fields.serverLabel);
    // The server field is only relabelled; port, directory, file and target, 2 to 5, are shown or
    // hidden together. Hidden ones keep their text.
    for (int i = 2; i < 6; ++i) {
        lbl_[i]->setVisible(fields.showDetails);
        cbo_[i]->setVisible(fields.showDetails);
    }
}

void UrlWizard::ComposeUrl() {
    AdjustUrlFields();
    UrlParts parts;
    parts.resource = cbo_[0]->currentText();
    parts.server = cbo_[1]->currentText();
    parts.port = cbo_[2]->currentText();
    parts.directory = cbo_[3]->currentText();
    parts.file = cbo_[4]->currentText();
    parts.target = cbo_[5]->currentText();
    txtURL_->setText(tarvane::ComposeUrl(parts));
}

void UrlWizard::accept() {
    // The address box is what counts, not the six lists, so text edited there after the last
    // change is returned as it stands.
    Last() = {true, txtURL_->text()};
    // Hidden lists count too.
    ChangeSettings([this](SettingsEdit &edit) {
        // The resource is skipped, having no section, and empty fields are not remembered.
        for (int i = 1; i < 6; ++i) {
            const QString text = cbo_[i]->currentText();
            if (!text.isEmpty())
                AddRememberedEntry(edit, kSections[i - 1].section(), text);
        }
    });
    QDialog::accept();
}

void UrlWizard::reject() {
    Last().accepted = false;
    QDialog::reject();
}

QString RunUrlWizard() {
    // Reset in advance, so that a run ending without accept() cannot return an earlier result.
    Last().accepted = false;
    UrlWizard wizard;
    ModalDialogs().Run(wizard);
    return Last().accepted ? Last().result : QString();
}

bool UrlWizardAccepted() {
    return Last().accepted;
}

// Belongs to the latest run only while UrlWizardAccepted() is true; after a cancel it still gives
// the address of the last Ok, or an empty string when there was none.
QString UrlWizardResult() {
    return Last().result;
}

} // namespace tarvane
