#include "browse/GetBrowserDialog.h"

#include "core/BrowserEntry.h"
#include "core/TextHelpers.h"
#include "platform/CommonDialog.h"
#include "platform/CommonHelpers.h"
#include "platform/MessageService.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarvane {

QTreeWidgetItem *AddBrowserListRow(QTreeWidget *list, const BrowserRow &row) {
    auto *item = new QTreeWidgetItem(list);
    SetBrowserListRow(item, row);
    return item;
}

BrowserRow BrowserListRow(const QTreeWidgetItem *item) {
    return {item->text(0), item->text(1), item->text(2)};
}

void SetBrowserListRow(QTreeWidgetItem *item, const BrowserRow &row) {
    item->setText(0, row.name);
    item->setText(1, row.path);
    item->setText(2, row.flag);
}

GetBrowserDialog::GetBrowserDialog(QTreeWidget *list, QWidget *parent)
    : QDialog(parent, kDialogFlags),
      list_(list) {
    build();
}

GetBrowserDialog::GetBrowserDialog(QTreeWidget *list, QTreeWidgetItem *row, QWidget *parent)
    : GetBrowserDialog(list, parent) {
    editing_ = row;
    const BrowserRow shown = BrowserListRow(row);
    txtName_->setText(shown.name);
    txtLocation_->setText(shown.path);
    chkDDE_->setChecked(shown.flag == QLatin1String("Yes"));
}

void GetBrowserDialog::build() {
    setObjectName(QStringLiteral("frmGetBrowser"));
    // The same caption for adding and for editing.
    setWindowTitle(QStringLiteral("Add WWW Browser"));

    auto *frame = new QGroupBox(QStringLiteral("WWW Browser"), this);
    auto *grid = new QGridLayout(frame);
    auto *nameLabel = new QLabel(QStringLiteral("Name:"), frame);
    txtName_ = new QLineEdit(frame);
    txtName_->setObjectName(QStringLiteral("txtName"));
    nameLabel->setBuddy(txtName_);
    auto *locationLabel = new QLabel(QStringLiteral("Location:"), frame);
    txtLocation_ = new QLineEdit(frame);
    txtLocation_->setObjectName(QStringLiteral("txtLocation"));
    locationLabel->setBuddy(txtLocation_);
    auto *cmdBrowse = new QPushButton(QStringLiteral("Browse..."), frame);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setAutoDefault(false);
    chkDDE_ = new QCheckBox(QStringLiteral("Auto reload browser (Use DDE)."), frame);
    chkDDE_->setObjectName(QStringLiteral("chkDDE"));
    chkDDE_->setChecked(true);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(txtName_, 0, 1, 1, 2);
    grid->addWidget(locationLabel, 1, 0);
    grid->addWidget(txtLocation_, 1, 1);
    grid->addWidget(cmdBrowse, 1, 2);
    grid->addWidget(chkDDE_, 2, 0, 1, 3);
    txtLocation_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);

    auto *cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto *cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto *cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto *column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdBrowse, &QPushButton::clicked, this, &GetBrowserDialog::browse);
    connect(cmdOK, &QPushButton::clicked, this, &GetBrowserDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &GetBrowserDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Add Browser Dialog Box")); });
    adjustSize();
    CenterOnMainWindow(this);
}

void GetBrowserDialog::browse() {
    FileDialogRequest request;
    request.title = QStringLiteral("Browser Location.");
    // Programs here have no ".exe": the first filter lists files one may run.
    request.filter = QStringLiteral("Program (*.exe)|*.exe|All Files (*.*)|*.*");
    request.filterIndex = 1;
    request.executableFilter = 1;
    const std::optional<QString> chosen = Dialogs().ShowOpen(request);
    if (chosen)
        txtLocation_->setText(*chosen);
}

void GetBrowserDialog::accept() {
    const QString name = txtName_->text();
    const QString location = txtLocation_->text();
    if (name.isEmpty()) {
        Messages().MsgBox(QStringLiteral("You must enter a browser name."), MsgButtons::Ok,
                          MsgIcon::Exclamation, QStringLiteral("Browser name."));
        return;
    }
    if (location.isEmpty()) {
        Messages().MsgBox(QStringLiteral("You must enter a browser location."), MsgButtons::Ok,
                          MsgIcon::Exclamation, QStringLiteral("Browser Location"));
        return;
    }
    const BrowserRow row{name, location,
                         chkDDE_->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No")};
    if (editing_) {
        SetBrowserListRow(editing_, row);
        QDialog::accept();
        return;
    }
    for (int i = list_->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *item = list_->topLevelItem(i);
        if (item->text(0) != name)
            continue;
        const MsgAnswer answer = Messages().MsgBox(
            QStringLiteral("You already have a browser with that name.") + NewLine +
                QStringLiteral("Do you wish to replace it?"),
            MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("Replace Browser"));
        if (answer == MsgAnswer::Yes) {
            SetBrowserListRow(item, row);
            QDialog::accept();
            return;
        }
    }
    AddBrowserListRow(list_, row);
    QDialog::accept();
}

} // namespace tarvane
