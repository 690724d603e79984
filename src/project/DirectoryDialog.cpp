/*
 * Builds the copy dialog from a form table and keeps the folder tree, the "Copy to:" box and the
 * drive list on the same folder. Changes of folder go through setDirectoryPath, whether they come
 * from the tree (followTree), a chosen drive (chooseDrive) or a caller; it checks the folder,
 * stores it in directory_ and updates the widgets. The file model reads folders in the background,
 * so showFolderInTree runs again as they arrive, with directory_ as its goal. CreateDirectory
 * makes a folder but does not move into it.
 */
#include "project/DirectoryDialog.h"

#include "core/AppInfo.h"
#include "core/FilePaths.h"
#include "core/FolderNames.h"
#include "core/PanePaths.h"
#include "core/TextHelpers.h"
#include "platform/CommonHelpers.h"
#include "platform/MessageService.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeView>

namespace tarvane {

namespace {

// A row's fifth value names the row it sits in, and that row comes earlier in the table. The
// constructor and the getters look widgets up by these names, so a renamed row needs its get calls
// changed too.
const FormTable kDirectoryForm = {
    {FormKind::Column, "layDirectory", {}, InOrder()},
    {FormKind::Label, "lblDirectory", "Directory/Drives", InOrder(), "layDirectory"},
    {FormKind::Custom, "dirFiles", {}, InOrder(1), "layDirectory", {},
     [](QWidget *owner) { return new QTreeView(owner); }},
    {FormKind::DropDownList, "drvFiles", {}, InOrder(), "layDirectory"},
    {FormKind::Fields, "layCopyTo", {}, InOrder(), "layDirectory"},
    {FormKind::Label, "lblCopyTo", "Copy to:", InOrder(), "layCopyTo", "txtDirectory"},
    {FormKind::TextBox, "txtDirectory", {}, InOrder(), "layCopyTo"},
    {FormKind::Frame, "fraFiles", "Files", InOrder(), "layDirectory"},
    {FormKind::Row, "layFiles", {}, InOrder(), "fraFiles"},
    {FormKind::OptionButton, "optSelected", "Selected Files", InOrder(), "layFiles"},
    {FormKind::OptionButton, "optAll", "All Files", InOrder(), "layFiles"},
    {FormKind::CheckBox, "chkOverwrite", "Overwrite existing files", InOrder(), "layDirectory"},
    {FormKind::Row, "layCreate", {}, InOrder(), "layDirectory"},
    {FormKind::CommandButton, "cmdCreate", "Create New Directory...", InOrder(), "layCreate"},
    {FormKind::Stretch, {}, {}, InOrder(1), "layCreate"},
    {FormKind::Row, "layButtons", {}, InOrder(), "layDirectory"},
    {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
    {FormKind::Stretch, {}, {}, InOrder(1), "layButtons"},
    {FormKind::CommandButton, "cmdOK", "&Ok", InOrder(), "layButtons"},
    {FormKind::CommandButton, "cmdCancel", "&Cancel", InOrder(), "layButtons"},
};

} // namespace

DirectoryDialog::DirectoryDialog(bool anySelected, const QList<DriveEntry> &drives,
                                 QWidget *parent)
    : QDialog(parent, kDialogFlags), drives_(drives) {
    setObjectName(QStringLiteral("frmDirectory"));
    setWindowTitle(QStringLiteral("Directory Explorer"));
    form_.build(this, kDirectoryForm);
    dirFiles_ = form_.get<QTreeView>("dirFiles");
    drvFiles_ = form_.get<QComboBox>("drvFiles");
    txtDirectory_ = form_.get<QLineEdit>("txtDirectory");
    txtDirectory_->setReadOnly(true);

    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dirFiles_->setModel(model_);
    // Column 0, the name, stays; the model's size, type and date columns are hidden.
    for (int column = 1; column < model_->columnCount(); ++column)
        dirFiles_->hideColumn(column);
    dirFiles_->header()->hide();
    dirFiles_->setMinimumSize(TwipsToPixels(4200), TwipsToPixels(3000));
    // The view gets its selection model from setModel, so this connection has to come after it.
    connect(dirFiles_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { followTree(); });
    // The model reads folders in a thread of its own: the folder comes into view as the
    // folders on its way are read.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString &path) {
        if (directory_ == path || directory_.startsWith(path))
            showFolderInTree();
    });

    // The items stand in the order of drives_, so an index of the combo box is also an index into
    // drives_; chooseDrive and setDirectoryPath rely on this.
    for (const DriveEntry &drive : drives_)
        drvFiles_->addItem(drive.text);
    // The activated signal comes from the user's choice alone, so the setCurrentIndex in
    // setDirectoryPath does not run chooseDrive.
    connect(drvFiles_, &QComboBox::activated, this, &DirectoryDialog::chooseDrive);

    auto *optSelected = form_.get<QRadioButton>("optSelected");
    auto *optAll = form_.get<QRadioButton>("optAll");
    optSelected->setEnabled(anySelected);
    (anySelected ? optSelected : optAll)->setChecked(true);
    form_.get<QCheckBox>("chkOverwrite")->setChecked(true);

    // With autoDefault, Enter presses the button that has the focus; from elsewhere it goes to the
    // default, cmdOK.
    for (const char *name : {"cmdHelp", "cmdOK", "cmdCancel", "cmdCreate"})
        form_.get<QPushButton>(QString::fromLatin1(name))->setAutoDefault(true);
    form_.get<QPushButton>("cmdOK")->setDefault(true);
    connect(form_.get<QPushButton>("cmdOK"), &QPushButton::clicked, this, &QDialog::accept);
    connect(form_.get<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
    connect(form_.get<QPushButton>("cmdCreate"), &QPushButton::clicked, this,
            &DirectoryDialog::CreateDirectory);
    connect(form_.get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Directory Explorer")); });

    // The list starts at the current folder.
    if (!setDirectoryPath(QDir::currentPath()))
        setDirectoryPath(QDir::homePath());
    // The layout now holds the dialog at its size hint, so the user cannot resize it. The size has
    // to be settled before the dialog is centred.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterOnMainWindow(this);
}

// The folder is checked before anything is touched, so a false return leaves the widgets and
// directory_ as they were. directory_ is set ahead of setRootPath because the directoryLoaded
// handler compares the loaded paths with it.
bool DirectoryDialog::setDirectoryPath(const QString &path) {
    const QString folder = UserFilePath(path);
    if (!QFileInfo(folder).isDir())
        return false;
    directory_ = folder;
    txtDirectory_->setText(directory_);
    // The model reads the folders on the way to it (the tree shows them as they come).
    model_->setRootPath(directory_);
    showFolderInTree();
    const int drive = DriveOfPath(drives_, directory_);
    // A negative answer leaves the drive list on its old entry.
    if (drive >= 0)
        drvFiles_->setCurrentIndex(drive);
    return true;
}

// Opens the folders above directory_ and then the folder itself, makes it current and centres it.
// This can run several times for one folder as the parts of its path are read; while the model has
// no index for it, nothing happens.
void DirectoryDialog::showFolderInTree() {
    const QModelIndex index = model_->index(directory_);
    if (!index.isValid())
        return;
    // Quiet, so that setCurrentIndex does not call followTree, which would take the program's own
    // move for the user's.
    const QSignalBlocker quiet(dirFiles_->selectionModel());
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        dirFiles_->expand(above);
    dirFiles_->expand(index);
    dirFiles_->setCurrentIndex(index);
    dirFiles_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// Follows keyboard moves as well as clicks, since both change the current index. The comparison
// with directory_ stops a second move to the same folder.
void DirectoryDialog::followTree() {
    const QString path = model_->filePath(dirFiles_->currentIndex());
    if (!path.isEmpty() && path != directory_)
        setDirectoryPath(path);
}

bool DirectoryDialog::allFiles() const {
    return form_.get<QRadioButton>("optAll")->isChecked();
}

bool DirectoryDialog::overwrite() const {
    return form_.get<QCheckBox>("chkOverwrite")->isChecked();
}

void DirectoryDialog::chooseDrive(int index) {
    if (index < 0 || index >= drives_.size())
        return;
    const QString mount = drives_[index].mountPoint;
    // Cancelled: the list keeps its folder; the drive list shows the drive chosen.
    if (AskUntilDriveOpens(mount, AppTitle + QStringLiteral("  Error Opening Drive")))
        setDirectoryPath(mount);
}

// Cancel and an empty answer both end it quietly. The name check comes first, so mkdir is not
// tried with a refused name; mkdir makes a single level and also fails when the folder already
// exists, and either case leads to the same message box.
void DirectoryDialog::CreateDirectory() {
    const std::optional<QString> answer = Messages().InputBox(
        QStringLiteral("Enter the new directory name.") + NewLine + NewLine +
            QStringLiteral("Current directory is:") + NewLine + u'[' + directory_ + u']',
        QStringLiteral("Create Directory."));
    if (!answer || answer->isEmpty())
        return;
    const QString folder = NewFolderPath(directory_, *answer);
    // One folder inside the current one: no "/" reaching elsewhere, no "." or "..".
    if (!IsSingleFolderName(*answer) || !QDir().mkdir(folder)) {
        Messages().MsgBox(QStringLiteral("An error occured while attempting to create the "
                                         "directory,") +
                              NewLine + NewLine + u'[' + folder + u']',
                          MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Mkdir Error."));
        return;
    }
    // The list shows the new folder under the current one.
    const QModelIndex index = model_->index(directory_);
    // The current folder is merely opened: directory_ and "Copy to:" stay on it, so the new folder
    // still has to be chosen before files can go into it.
    if (index.isValid())
        dirFiles_->expand(index);
}

} // namespace tarvane
