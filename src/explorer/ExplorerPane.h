#pragma once
// The side pane picSideBox of the main frame: the drive list drvFiles, the folder tree
// dirFiles, the file type list cboFileType and the file list filFiles, laid out in twips
// like the rest of the frame. Its right edge can be dragged; its width, drive, folder and
// file type are kept in "File Explorer" between runs.
//
// The lists read the disk through Qt's file-system models in a thread of their own, so a
// folder of many thousands of files lists without holding up the window; filesListed()
// tells when the file list has read its folder.

#include "core/Drives.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QComboBox;
class QDrag;
class QFileSystemModel;
class QListView;
class QMenu;
class QModelIndex;
class QTimer;
class QTreeView;

namespace tarvane {

class PaneDropTargets;

class ExplorerPane : public QWidget {
    Q_OBJECT
public:
    explicit ExplorerPane(QWidget *parent = nullptr);
    ~ExplorerPane() override;

    QComboBox *drvFiles() const { return drvFiles_; }
    QTreeView *dirFiles() const { return dirFiles_; }
    QComboBox *cboFileType() const { return cboFileType_; }
    QListView *filFiles() const { return filFiles_; }

    // The folder of the tree and of the file list.
    QString directoryPath() const { return directory_; }
    // Moves both lists to a folder; false (and nothing changes) when it is not one.
    bool setDirectoryPath(const QString &path);
    // The file list's pattern: "*.htm;*.html", "*.*" for every file, "" for none.
    QString pattern() const { return pattern_; }

    // The selected file's name, "" when none is selected.
    QString selectedFileName() const;
    bool hasSelectedFile() const { return !selectedFileName().isEmpty(); }
    // Selects a listed file by name; false when it is not listed (yet).
    bool selectFile(const QString &name);
    // The names the file list shows, in its order.
    QStringList listedFiles() const;
    // The selected file's full path; the folder and "/" when none is selected.
    QString filePath() const;

    // The drives listed, in order.
    const QList<DriveEntry> &drives() const { return drives_; }
    // Choosing a drive: the lists move to its root, or the "is not accessable" question
    // repeats until the user gives up, and the list goes back to the folder's drive.
    void chooseDrive(int index);
    // Choosing a file type (0 to 3; -1 is none and lists every file).
    void chooseFileType(int index);

    // Rereads the folder's files (a file made meanwhile shows), keeping the selection.
    void refreshFiles();
    // Rereads the drives and the folder tree.
    void refreshDirectories();

    // Double-click: an internet document opens in the editor; any other file is left.
    void openSelectedFile();
    // The file menu at a point of the screen: the active document's copy while one is
    // open, else the frame's. Returns the menu shown.
    QMenu *showFileMenu(const QPoint &globalPos);

    // The pane's width in twips, and setting it within its limits: at least 1000, at most
    // the frame's width less 1000. A width held at a limit ends an edge drag. The edge is
    // dragged by the strip right of the lists, which is drawn as a splitter's handle.
    int widthTwips() const { return widthTwips_; }
    void setWidthTwips(int twips);
    bool splitterDragging() const { return splitterDragging_; }

    // Start-up and exit: "File Explorer"/"Width", "Drive", "Path" and "Filter".
    void restoreState();
    void saveState() const;

    // The frame's empty background, where files dropped open as documents.
    void setFrameBackground(QWidget *background);

    // How a drag from the file list runs; tests replace it to drop where they like.
    using DragRunner = std::function<Qt::DropAction(QDrag &)>;
    static DragRunner setDragRunner(DragRunner runner);
    // The source of the drive list; tests give their own. Returns the previous one.
    using DriveSource = std::function<QList<DriveEntry>()>;
    static DriveSource setDriveSource(DriveSource source);

signals:
    // The file list has read its folder.
    void filesListed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void layoutControls();
    void makeFileModel();
    void makeFolderModel();
    void showFolderInTree();
    void hideOtherMounts(const QModelIndex &parent);
    void followFolderInTree();
    void bringFolderIntoView();
    void showFolderName();
    void onFolderChosen(const QModelIndex &current);
    void onFilesLoaded(const QString &path);
    void listFolder();
    void applyPattern(const QString &pattern);
    void selectDriveOfFolder();
    void loadDrives();
    bool inGrabStrip(int xPixels) const;
    QRect grabStripRect() const;
    int frameWidthTwips() const;
    void startFileDrag();
    bool filterFileListEvent(QEvent *event);

    QComboBox *drvFiles_ = nullptr;
    QTreeView *dirFiles_ = nullptr;
    QComboBox *cboFileType_ = nullptr;
    QListView *filFiles_ = nullptr;
    QFileSystemModel *folderModel_ = nullptr;
    QFileSystemModel *fileModel_ = nullptr;
    PaneDropTargets *dropTargets_ = nullptr;
    QList<DriveEntry> drives_;
    QString directory_;
    QString pattern_;
    QString pendingSelection_; // reselected once a reread lists it
    int widthTwips_ = 2565;
    int fileListHeightTwips_ = 2010;
    bool splitterDragging_ = false;
    bool settingFolder_ = false;
    bool treeFollowsFolder_ = false; // keeps the folder in view until the user scrolls
    QTimer *treeScroll_ = nullptr;
    QPoint pressPos_;
    Qt::MouseButton dragButton_ = Qt::NoButton; // held since a press on the file list
    QPointer<QWidget> watchedWindow_;
};

// The running side pane, or null.
ExplorerPane *Pane();

// The MIME type of a drag from the side pane's file list. It carries no file: the place it
// is dropped on reads the pane's selection.
inline constexpr const char *PaneFileMimeType = "application/x-tarvane-pane-file";

} // namespace tarvane
