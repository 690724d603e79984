#pragma once
// The copy dialog `frmDirectory` ("Directory Explorer") of the project manager: the folder
// to copy the project's files into, which files, and whether existing files are replaced
// without asking. It only collects the choice; the manager copies on "&Ok".

#include "core/Drives.h"
#include "platform/FormTable.h"

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace tarvane {

class DirectoryDialog : public QDialog {
    Q_OBJECT
public:
    // anySelected: "Selected Files" is enabled and chosen; otherwise "All Files" is chosen
    // and "Selected Files" disabled.
    DirectoryDialog(bool anySelected, const QList<DriveEntry> &drives, QWidget *parent = nullptr);

    // The folder of the directory list, which "Copy to:" shows.
    QString directoryPath() const { return directory_; }
    // Moves the directory list to a folder; false (nothing changes) when it is none.
    bool setDirectoryPath(const QString &path);
    bool allFiles() const;
    bool overwrite() const;

    // Choosing a drive: the directory list moves to its root, or the "is not accessable"
    // question repeats until the user gives up (the list keeps its folder).
    void chooseDrive(int index);
    // "Create New Directory...": asks for a name and makes that folder in the current one.
    void CreateDirectory();

private:
    void followTree();
    void showFolderInTree();

    Form form_;
    QTreeView *dirFiles_ = nullptr;
    QComboBox *drvFiles_ = nullptr;
    QLineEdit *txtDirectory_ = nullptr;
    QFileSystemModel *model_ = nullptr;
    QList<DriveEntry> drives_;
    QString directory_;
};

} // namespace tarvane
