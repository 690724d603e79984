#include "wizards/UrlWizard.h"

#include "core/RememberedEntries.h"
#include "core/SettingsStore.h"
#include "core/UrlParts.h"
#include "platform/CommonHelpers.h"
#include "platform/ModalDialogRunner.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvane {

namespace {

struct Outcome {
    bool accepted = false;
    QString result;
};

Outcome &Last() {
    static Outcome outcome;
    return outcome;
}

// The remembered section of each list after the resource.
const NumberedSettingKey<QString> kSections[5] = {setting::ServerItem, setting::PortItem,
                                                  setting::DirectoryItem, setting::FileItem,
                                                  setting::TargetItem};

} // namespace

UrlWizard::UrlWizard(QWidget *parent) : QDialog(parent ? parent : MainWindow()) {
    setObjectName(QStringLiteral("frmURL"));
    setWindowTitle(QStringLiteral("URL Wizard."));
    setWindowFlags(kDialogFlags);

    const char *names[6] = {"cboResource",  "cboServer", "cboPort",
                            "cboDirectory", "cboFile",   "cboTarget"};
    const char *captions[6] = {"Resource:", "Server:", "Port:", "Directory:", "File:", "Target:"};
    auto *grid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        lbl_[i] = new QLabel(QString::fromLatin1(captions[i]), this);
        lbl_[i]->setObjectName(QStringLiteral("lblURL%1").arg(i));
        auto *combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(names[i]));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        CompleteAsTyped(combo);
        combo->setMinimumWidth(220);
        if (i == 0)
            combo->addItems(UrlResources());
        else
            combo->addItems(LoadRememberedEntries(kSections[i - 1].section()));
        combo->setCurrentIndex(-1);
        combo->setEditText(i == 0 ? QStringLiteral("http://") : QString());
        cbo_[i] = combo;
        grid->addWidget(lbl_[i], i, 0);
        grid->addWidget(combo, i, 1);
    }
    txtURL_ = new QLineEdit(QStringLiteral("http://"), this);
    txtURL_->setObjectName(QStringLiteral("txtURL"));
    grid->addWidget(new QLabel(QStringLiteral("URL:"), this), 6, 0);
    grid->addWidget(txtURL_, 6, 1);
    // Connected once the start texts are in, so the labels keep their designed captions
    // until the first change.
    for (QComboBox *combo : cbo_) {
        connect(combo, &QComboBox::editTextChanged, this, [this] { ComposeUrl(); });
        connect(combo, &QComboBox::activated, this, [this] { ComposeUrl(); });
    }

    auto *cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto *cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    auto *cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    cmdOk->setDefault(true);
    connect(cmdHelp, &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("URL Wizard")); });
    connect(cmdOk, &QPushButton::clicked, this, &UrlWizard::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &UrlWizard::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterOnMainWindow(this);
}

void UrlWizard::AdjustUrlFields() {
    const UrlFieldLayout fields = tarvane::AdjustUrlFields(cbo_[0]->currentText());
    lbl_[1]->setText(fields.serverLabel);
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
    Last() = {true, txtURL_->text()};
    // Hidden lists count too.
    ChangeSettings([this](SettingsEdit &edit) {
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
    Last().accepted = false;
    UrlWizard wizard;
    ModalDialogs().Run(wizard);
    return Last().accepted ? Last().result : QString();
}

bool UrlWizardAccepted() {
    return Last().accepted;
}

QString UrlWizardResult() {
    return Last().result;
}

} // namespace tarvane
