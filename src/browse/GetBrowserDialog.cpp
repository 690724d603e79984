/*
 * Edits one browser entry as a name, a location and a DDE tick, and puts the result into a row of
 * the caller's tree list. Three free functions carry a BrowserRow to and from the row's columns.
 * One constructor builds an empty form for adding; the other builds the same form and then fills
 * it from a row, and accept tells the two modes apart by whether editing_ is null. The list
 * changes only after accept's checks have passed. The dialog holds plain pointers to the list and
 * the row, so both must live as long as it is used.
 */
#include "browse/GetBrowserDialog.h"

#include "core/BrowserEntry.h"
#include "core/TextHelpers.h"
#include "platform/CommonDialog.h"
#include "platform/CommonHelpers.h"
#include "platform/MessageService.h"

#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace tarvane {

namespace {

// The name and the location in a frame above the buttons.
const FormTable kBrowserForm = {
    {FormKind::Column, "layGetBrowser", {}, InOrder()},
    {FormKind::Frame, "fraBrowser", "WWW Browser", InOrder(), "layGetBrowser"},
    {FormKind::Grid, "layBrowser", {}, InOrder(), "fraBrowser"},
    {FormKind::Label, {}, "Name:", InCell(0, 0), "layBrowser", "txtName"},
    {FormKind::TextBox, "txtName", {}, InCell(0, 1, 1, 2), "layBrowser"},
    {FormKind::Label, {}, "Location:", InCell(1, 0), "layBrowser", "txtLocation"},
    {FormKind::TextBox, "txtLocation", {}, InCell(1, 1), "layBrowser"},
    {FormKind::CommandButton, "cmdBrowse", "Browse...", InCell(1, 2), "layBrowser"},
    {FormKind::CheckBox, "chkDDE", "Auto reload browser (Use DDE).", InCell(2, 0, 1, 3),
     "layBrowser"},
    {FormKind::Row, "layButtons", {}, InOrder(), "layGetBrowser"},
    {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
    {FormKind::Stretch, {}, {}, InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdOK", "&Ok", InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdCancel", "&Cancel", InOrder(), "layButtons"},
};

} // namespace

// Making the item with the list as its parent also inserts it, and the list then owns it. The
// returned pointer is good only while the row stays in the list.
QTreeWidgetItem *AddBrowserListRow(QTreeWidget *list, const BrowserRow &row) {
    auto *item = new QTreeWidgetItem(list);
    SetBrowserListRow(item, row);
    return item;
}

// The braces fill BrowserRow by position, so its members must keep the order in which
// SetBrowserListRow fills columns 0, 1 and 2: name, path, flag.
BrowserRow BrowserListRow(const QTreeWidgetItem *item) {
    return {item->text(0), item->text(1), item->text(2)};
}

void SetBrowserListRow(QTreeWidgetItem *item, const BrowserRow &row) {
    item->setText(0, row.name);
    item->setText(1, row.path);
    item->setText(2, row.flag);
}

GetBrowserDialog::GetBrowserDialog(QTreeWidget *list, QWidget *parent)
    : QDialog(parent, kDialogFlags), list_(list) {
    build();
}

// Delegating first means the controls exist before they are filled. The row must not be null, as
// its columns are read at once.
GetBrowserDialog::GetBrowserDialog(QTreeWidget *list, QTreeWidgetItem *row, QWidget *parent)
    : GetBrowserDialog(list, parent) {
    editing_ = row;
    const BrowserRow shown = BrowserListRow(row);
    txtName_->setText(shown.name);
    txtLocation_->setText(shown.path);
    // Only the exact text "Yes" ticks the box; a row with any other flag shows it clear and gets
    // "No" on Ok unless the user ticks it.
    chkDDE_->setChecked(shown.flag == QLatin1String("Yes"));
}

void GetBrowserDialog::build() {
    setObjectName(QStringLiteral("frmGetBrowser"));
    // The same caption for adding and for editing.
    setWindowTitle(QStringLiteral("Add WWW Browser"));
    // Creates the controls that the get calls below look up by name, so it has to come first.
    form_.build(this, kBrowserForm);

    txtName_ = form_.get<QLineEdit>("txtName");
    txtLocation_ = form_.get<QLineEdit>("txtLocation");
    txtLocation_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    chkDDE_ = form_.get<QCheckBox>("chkDDE");
    // The start value for adding; the editing constructor sets the box again from its row after
    // this.
    chkDDE_->setChecked(true);
    // Help, Ok and Cancel become the default button while they have the focus; Ok is it
    // otherwise. Browse never is.
    for (const char *name : {"cmdHelp", "cmdOK", "cmdCancel"})
        form_.get<QPushButton>(QString::fromLatin1(name))->setAutoDefault(true);
    auto *cmdOK = form_.get<QPushButton>("cmdOK");
    cmdOK->setDefault(true);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(form_.get<QPushButton>("cmdBrowse"), &QPushButton::clicked, this,
            &GetBrowserDialog::browse);
    connect(cmdOK, &QPushButton::clicked, this, &GetBrowserDialog::accept);
    connect(form_.get<QPushButton>("cmdCancel"), &QPushButton::clicked, this,
            &GetBrowserDialog::reject);
    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Add Browser Dialog Box")); });
    // The size is settled before the dialog is centred, since the centred position depends on it.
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
    // An empty result leaves the location already typed as it is.
    const std::optional<QString> chosen = Dialogs().ShowOpen(request);
    if (chosen)
        txtLocation_->setText(*chosen);
}

void GetBrowserDialog::accept() {
    const QString name = txtName_->text();
    const QString location = txtLocation_->text();
    // Each refusal returns before QDialog::accept, so the dialog stays open with the typed text
    // for another try.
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
    // The target row is already known here, so the search for an equal name below serves adding
    // only.
    if (editing_) {
        SetBrowserListRow(editing_, row);
        QDialog::accept();
        return;
    }
    // Runs from the last row to the first and compares names with regard to case. Each match is
    // offered for replacement: "Yes" overwrites that row and ends, "No" goes on to the next match.
    // With rows A, B, A and a new A, rows 2 and 0 are asked about in turn, and two "No" answers
    // add a fourth row.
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
