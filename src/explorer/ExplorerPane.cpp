#include "explorer/ExplorerPane.h"

#include "platform/CommonHelpers.h"

#include "core/ExtensionLists.h"
#include "core/FilePaths.h"
#include "core/PanePaths.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "editor/DocumentOpen.h"
#include "editor/LocalFiles.h"
#include "explorer/DragCursors.h"
#include "explorer/ExplorerCommands.h"
#include "explorer/PaneDrops.h"
#include "platform/MessageService.h"
#include "platform/Twips.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

namespace tarvane {

namespace {

ExplorerPane *g_pane = nullptr;
ExplorerPane::DragRunner g_dragRunner;
ExplorerPane::DriveSource g_driveSource;

const QString kInitialPattern = QStringLiteral("*.htm*");

// The width of the strip at the pane's right edge that drags it, in twips: the whole margin
// right of the lists, so that it is easy to find and to take.
constexpr int kGrabStrip = 105;
// A drag puts the edge this far right of the pointer, in twips: inside the strip.
constexpr int kEdgeBeyondPointer = 50;
constexpr int kMinimumWidth = 1000;
// The frame keeps at least this much beside the pane.
constexpr int kFrameMargin = 1000;

// Icons and types without reading any file. Qt's own provider looks each file's type up
// from its first bytes, in the window's thread: a folder of 20,000 files held the window
// up for seconds, the folder tree's model too (it learns of every file before it leaves
// them out). Folders get the folder picture, files none: the file list shows names only,
// as it always has.
class PlainIcons : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override { return type == Folder ? folder_ : QIcon(); }
    QIcon icon(const QFileInfo &info) const override { return info.isDir() ? folder_ : QIcon(); }
    // Never empty: the model takes a file without a type for one it knows nothing of yet.
    QString type(const QFileInfo &info) const override {
        return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
    }

private:
    QIcon folder_ = QAbstractFileIconProvider().icon(QAbstractFileIconProvider::Folder);
};

QAbstractFileIconProvider *Icons() {
    static PlainIcons icons;
    return &icons;
}

QList<DriveEntry> MountedUserDrives() {
    QList<MountedVolume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes())
        volumes.append({storage.rootPath(), storage.name()});
    return UserDrives(volumes, QStorageInfo(QDir::homePath()).rootPath());
}

// The file model's name filters for a pattern. "*.*" lists every file, with or without a
// dot; an empty pattern lists none ("/" is in no file's name).
QStringList NameFilters(const QString &pattern) {
    if (pattern.isEmpty())
        return {QStringLiteral("/")};
    QStringList filters;
    for (const QString &part : pattern.split(u';', Qt::SkipEmptyParts)) {
        if (part == u"*.*" || part == u"*")
            return {};
        filters.append(part);
    }
    return filters;
}

} // namespace

ExplorerPane *Pane() {
    return g_pane;
}

ExplorerPane::DragRunner ExplorerPane::setDragRunner(DragRunner runner) {
    return std::exchange(g_dragRunner, std::move(runner));
}

ExplorerPane::DriveSource ExplorerPane::setDriveSource(DriveSource source) {
    return std::exchange(g_driveSource, std::move(source));
}

ExplorerPane::ExplorerPane(QWidget *parent) : QWidget(parent) {
    g_pane = this;
    setObjectName(QStringLiteral("picSideBox"));
    setMouseTracking(true);
    buildControls();
    treeScroll_ = new QTimer(this);
    treeScroll_->setSingleShot(true);
    treeScroll_->setInterval(0);
    connect(treeScroll_, &QTimer::timeout, this, [this] {
        if (treeFollowsFolder_)
            bringFolderIntoView();
    });
    makeFolderModel();
    makeFileModel();
    loadDrives();
    pattern_ = kInitialPattern;
    fileModel_->setNameFilters(NameFilters(pattern_));
    if (!setDirectoryPath(QDir::currentPath()))
        setDirectoryPath(QDir::homePath());
    setWidthTwips(widthTwips_);
    dropTargets_ = new PaneDropTargets(this);
    qApp->installEventFilter(dropTargets_);
}

ExplorerPane::~ExplorerPane() {
    if (g_pane == this)
        g_pane = nullptr;
}

// ---- Controls -------------------------------------------------------------------------

void ExplorerPane::buildControls() {
    drvFiles_ = new QComboBox(this);
    drvFiles_->setObjectName(QStringLiteral("drvFiles"));
    connect(drvFiles_, &QComboBox::activated, this, &ExplorerPane::chooseDrive);

    dirFiles_ = new QTreeView(this);
    dirFiles_->setObjectName(QStringLiteral("dirFiles"));
    dirFiles_->setHeaderHidden(true);
    dirFiles_->setUniformRowHeights(true);
    dirFiles_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dirFiles_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Names are never cut: the column is as wide as the widest name shown with its indent,
    // and the tree scrolls sideways to the open folder's name.
    dirFiles_->setTextElideMode(Qt::ElideNone);
    dirFiles_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    dirFiles_->setIndentation(dirFiles_->fontMetrics().height());
    dirFiles_->header()->setStretchLastSection(false);
    connect(dirFiles_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (treeFollowsFolder_)
            showFolderName();
    });
    dirFiles_->installEventFilter(this);
    dirFiles_->viewport()->installEventFilter(this);
    dirFiles_->verticalScrollBar()->installEventFilter(this);
    dirFiles_->horizontalScrollBar()->installEventFilter(this);

    cboFileType_ = new QComboBox(this);
    cboFileType_->setObjectName(QStringLiteral("cboFileType"));
    for (int i = 0; i < FileTypeCount; ++i)
        cboFileType_->addItem(FileTypeName(i));
    cboFileType_->model()->sort(0);
    cboFileType_->setCurrentIndex(-1);
    connect(cboFileType_, &QComboBox::activated, this, &ExplorerPane::chooseFileType);

    filFiles_ = new QListView(this);
    filFiles_->setObjectName(QStringLiteral("filFiles"));
    filFiles_->setSelectionMode(QAbstractItemView::SingleSelection);
    filFiles_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    filFiles_->setDragEnabled(false);
    filFiles_->setUniformItemSizes(true);
    // The right button shows the file menu from the pane's own handler (filterFileListEvent),
    // the menu key too.
    filFiles_->setContextMenuPolicy(Qt::DefaultContextMenu);
    filFiles_->viewport()->installEventFilter(this);
    connect(filFiles_, &QListView::doubleClicked, this, [this] { openSelectedFile(); });
}

void ExplorerPane::layoutControls() {
    const int innerHeight = PixelsToTwips(height());
    if (innerHeight > 3000)
        fileListHeightTwips_ = innerHeight - 2865;
    const int width = widthTwips_ - 210;
    drvFiles_->setGeometry(TwipsRect(105, 105, width, 315));
    dirFiles_->setGeometry(TwipsRect(105, 525, width, 1830));
    cboFileType_->setGeometry(TwipsRect(105, 2415, width, 315));
    filFiles_->setGeometry(TwipsRect(105, 2835, width, fileListHeightTwips_));
}

// ---- Models ---------------------------------------------------------------------------

void ExplorerPane::makeFileModel() {
    auto *model = new QFileSystemModel(this);
    model->setIconProvider(Icons());
    // Without QDir::CaseSensitive the patterns match regardless of case: "*.HTM" lists
    // "index.htm". Hidden files are left out, as from every list of the editor.
    model->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    model->setNameFilterDisables(false);
    model->setReadOnly(true);
    model->setNameFilters(NameFilters(pattern_));
    connect(model, &QFileSystemModel::directoryLoaded, this, &ExplorerPane::onFilesLoaded);
    QItemSelectionModel *oldSelection = filFiles_->selectionModel();
    filFiles_->setModel(model);
    delete oldSelection;
    if (fileModel_)
        fileModel_->deleteLater();
    fileModel_ = model;
}

void ExplorerPane::makeFolderModel() {
    auto *model = new QFileSystemModel(this);
    model->setIconProvider(Icons());
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model->setReadOnly(true);
    QItemSelectionModel *oldSelection = dirFiles_->selectionModel();
    dirFiles_->setModel(model);
    delete oldSelection;
    for (int column = 1; column < model->columnCount(); ++column)
        dirFiles_->hideColumn(column);
    dirFiles_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(dirFiles_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { onFolderChosen(current); });
    // Folders on the way down come in later, each moving the rows below it: the tree keeps
    // the folder in view as they come, until the user takes the tree in hand.
    connect(model, &QFileSystemModel::directoryLoaded, this, &ExplorerPane::followFolderInTree);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ExplorerPane::followFolderInTree);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ExplorerPane::followFolderInTree);
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent) {
        if (parent == dirFiles_->rootIndex())
            hideOtherMounts(parent);
    });
    if (folderModel_)
        folderModel_->deleteLater();
    folderModel_ = model;
}

void ExplorerPane::loadDrives() {
    drives_ = g_driveSource ? g_driveSource() : MountedUserDrives();
    const QSignalBlocker quiet(drvFiles_);
    drvFiles_->clear();
    for (const DriveEntry &drive : drives_)
        drvFiles_->addItem(drive.text);
    selectDriveOfFolder();
}

void ExplorerPane::selectDriveOfFolder() {
    const QSignalBlocker quiet(drvFiles_);
    drvFiles_->setCurrentIndex(DriveOfPath(drives_, directory_));
}

// The tree shows the folder's drive from its root down to the folder, opened.
void ExplorerPane::showFolderInTree() {
    const int drive = DriveOfPath(drives_, directory_);
    const QString mount = drive >= 0 ? drives_[drive].mountPoint : QStringLiteral("/");
    folderModel_->setRootPath(mount);
    const QModelIndex root = folderModel_->index(mount).parent();
    const QModelIndex oldRoot = dirFiles_->rootIndex();
    if (oldRoot != root) {
        // Another drive: what was hidden beside the last one shows again inside this one.
        for (int row = 0; row < folderModel_->rowCount(oldRoot); ++row)
            dirFiles_->setRowHidden(row, oldRoot, false);
    }
    dirFiles_->setRootIndex(root);
    hideOtherMounts(root);
    const QModelIndex folder = folderModel_->index(directory_);
    settingFolder_ = true;
    dirFiles_->setCurrentIndex(folder);
    settingFolder_ = false;
    dirFiles_->expand(folder);
    treeFollowsFolder_ = true;
    bringFolderIntoView();
}

void ExplorerPane::bringFolderIntoView() {
    dirFiles_->scrollTo(folderModel_->index(directory_));
    showFolderName();
}

// The tree scrolls sideways so that the open folder's name shows whole, and as much of its
// parents' names beside it as the width allows; a name wider than the tree shows from its
// start.
void ExplorerPane::showFolderName() {
    const QModelIndex folder = folderModel_->index(directory_);
    const QRect cell = dirFiles_->visualRect(folder);
    if (!cell.isValid())
        return;
    QScrollBar *sideways = dirFiles_->horizontalScrollBar();
    const int start = cell.left() + sideways->value() - dirFiles_->indentation(); // its arrow
    const int end = cell.left() + sideways->value() + dirFiles_->sizeHintForIndex(folder).width();
    sideways->setValue(std::min(start, std::max(0, end - dirFiles_->viewport()->width())));
}

void ExplorerPane::followFolderInTree() {
    if (treeFollowsFolder_)
        treeScroll_->start(); // once the model has done with what came in
}

// Beside the drive's root the tree shows nothing of the folder that holds it.
void ExplorerPane::hideOtherMounts(const QModelIndex &parent) {
    const int drive = DriveOfPath(drives_, directory_);
    const QModelIndex mount =
        folderModel_->index(drive >= 0 ? drives_[drive].mountPoint : QStringLiteral("/"));
    for (int row = 0; row < folderModel_->rowCount(parent); ++row)
        dirFiles_->setRowHidden(row, parent, folderModel_->index(row, 0, parent) != mount);
}

void ExplorerPane::onFolderChosen(const QModelIndex &current) {
    if (settingFolder_ || !current.isValid())
        return;
    const QString path = folderModel_->filePath(current);
    if (path == directory_)
        return;
    directory_ = path;
    dirFiles_->expand(current);
    showFolderName();
    selectDriveOfFolder();
    listFolder();
}

void ExplorerPane::listFolder() {
    fileModel_->setRootPath(directory_);
    filFiles_->setRootIndex(fileModel_->index(directory_));
    filFiles_->selectionModel()->clear();
}

void ExplorerPane::onFilesLoaded(const QString &path) {
    if (QDir::cleanPath(path) != directory_)
        return;
    // The model may not have known the folder yet when the list was pointed at it: the
    // list would show the model's top ("/") instead of the folder's files.
    if (const QModelIndex root = fileModel_->index(directory_);
        root.isValid() && filFiles_->rootIndex() != root)
        filFiles_->setRootIndex(root);
    if (!pendingSelection_.isEmpty()) {
        selectFile(pendingSelection_);
        pendingSelection_.clear();
    }
    emit filesListed();
}

void ExplorerPane::applyPattern(const QString &pattern) {
    pattern_ = pattern;
    fileModel_->setNameFilters(NameFilters(pattern));
    filFiles_->selectionModel()->clear();
}

// ---- Folder, files and selection -----------------------------------------------------

bool ExplorerPane::setDirectoryPath(const QString &named) {
    const QString path = UserFilePath(named); // a stored ":name" is a folder, not a resource
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    directory_ = path;
    selectDriveOfFolder();
    showFolderInTree();
    listFolder();
    return true;
}

QString ExplorerPane::selectedFileName() const {
    // The list shows the model's first column only, and that is what a click selects.
    const QModelIndexList selected = filFiles_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : fileModel_->fileName(selected.first());
}

bool ExplorerPane::selectFile(const QString &name) {
    const QModelIndex index = fileModel_->index(PaneFilePath(directory_, name));
    if (!index.isValid() || index.parent() != filFiles_->rootIndex())
        return false;
    filFiles_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    filFiles_->scrollTo(index);
    return true;
}

QStringList ExplorerPane::listedFiles() const {
    QStringList names;
    const QModelIndex root = filFiles_->rootIndex();
    const int rows = fileModel_->rowCount(root);
    names.reserve(rows);
    for (int row = 0; row < rows; ++row)
        names.append(fileModel_->fileName(fileModel_->index(row, 0, root)));
    return names;
}

QString ExplorerPane::filePath() const {
    return PaneFilePath(directory_, selectedFileName());
}

void ExplorerPane::chooseDrive(int index) {
    if (index < 0 || index >= drives_.size())
        return;
    const QString mount = drives_[index].mountPoint;
    if (AskUntilDriveOpens(mount, QStringLiteral("Error Opening Drive")))
        setDirectoryPath(mount);
    else // the folder list never left its folder: the drive list shows its drive again
        selectDriveOfFolder();
}

void ExplorerPane::chooseFileType(int index) {
    {
        const QSignalBlocker quiet(cboFileType_);
        cboFileType_->setCurrentIndex(index);
    }
    applyPattern(FileTypePattern(index, DocumentExtensions(), FileExtensions()));
}

void ExplorerPane::refreshFiles() {
    pendingSelection_ = selectedFileName();
    makeFileModel();
    listFolder();
}

void ExplorerPane::refreshDirectories() {
    loadDrives();
    makeFolderModel();
    showFolderInTree();
}

void ExplorerPane::openSelectedFile() {
    if (!hasSelectedFile())
        return;
    const QString path = filePath();
    if (IsInternetDocument(GetExtension(path)))
        OpenFileForEditing(path);
}

QMenu *ExplorerPane::showFileMenu(const QPoint &globalPos) {
    QMenu *menu = FileMenu();
    if (menu)
        menu->popup(globalPos);
    return menu;
}

// ---- Width and the edge drag ----------------------------------------------------------

int ExplorerPane::frameWidthTwips() const {
    const QWidget *frame = window();
    if (frame == this || !frame->isVisible())
        return 0; // not laid out in a shown frame yet: no upper limit
    return PixelsToTwips(frame->width());
}

void ExplorerPane::setWidthTwips(int twips) {
    int width = twips;
    const int frame = frameWidthTwips();
    if (width < kMinimumWidth) {
        width = kMinimumWidth;
        splitterDragging_ = false;
    } else if (frame > 0 && width > frame - kFrameMargin) {
        width = frame - kFrameMargin;
        splitterDragging_ = false;
    }
    widthTwips_ = width;
    setFixedWidth(TwipsToPixels(width));
    layoutControls();
}

bool ExplorerPane::inGrabStrip(int xPixels) const {
    const int x = PixelsToTwips(xPixels);
    return widthTwips_ - kGrabStrip <= x && x < widthTwips_;
}

QRect ExplorerPane::grabStripRect() const {
    int left = width();
    while (left > 0 && inGrabStrip(left - 1))
        --left;
    return QRect(left, 0, width() - left, height());
}

// The strip is drawn as the handle of a splitter: a shade of its own between a light line
// where it begins and a dark one where the pane ends, with a column of grip dots halfway
// down.
void ExplorerPane::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    const QRect strip = grabStripRect();
    painter.fillRect(strip, palette().color(QPalette::Button).darker(106));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(strip.topLeft(), strip.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(strip.topRight(), strip.bottomRight());
    const int dots = 9;
    const int step = 4;
    const int x = strip.center().x();
    const int top = strip.center().y() - dots * step / 2;
    for (int dot = 0; dot < dots; ++dot) {
        const int y = top + dot * step;
        painter.fillRect(x, y, 2, 2, palette().color(QPalette::Dark));
        painter.fillRect(x + 1, y + 1, 1, 1, palette().color(QPalette::Light));
    }
}

void ExplorerPane::mousePressEvent(QMouseEvent *event) {
    if (inGrabStrip(qRound(event->position().x())))
        splitterDragging_ = true;
    QWidget::mousePressEvent(event);
}

void ExplorerPane::mouseMoveEvent(QMouseEvent *event) {
    const int x = qRound(event->position().x());
    if (splitterDragging_) {
        setWidthTwips(PixelsToTwips(x) + kEdgeBeyondPointer);
        if (!splitterDragging_)
            setCursor(Qt::ArrowCursor); // held at a limit: the drag is over
        return;
    }
    setCursor(inGrabStrip(x) ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void ExplorerPane::mouseReleaseEvent(QMouseEvent *event) {
    if (splitterDragging_) {
        splitterDragging_ = false;
        setCursor(Qt::ArrowCursor);
    }
    QWidget::mouseReleaseEvent(event);
}

void ExplorerPane::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    setWidthTwips(widthTwips_);
}

void ExplorerPane::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (window() != this && watchedWindow_ != window()) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    setWidthTwips(widthTwips_);
    // A tree that was not shown could not scroll: the folder comes into view now.
    QTimer::singleShot(0, this, [this] { bringFolderIntoView(); });
}

// ---- The file list's mouse ------------------------------------------------------------

bool ExplorerPane::eventFilter(QObject *watched, QEvent *event) {
    if (watched == watchedWindow_ && event->type() == QEvent::Resize)
        setWidthTwips(widthTwips_);
    else if ((watched == dirFiles_->viewport() || watched == dirFiles_ ||
              watched == dirFiles_->verticalScrollBar() ||
              watched == dirFiles_->horizontalScrollBar()) &&
             (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel ||
              event->type() == QEvent::KeyPress))
        treeFollowsFolder_ = false;
    else if (watched == filFiles_->viewport())
        return filterFileListEvent(event);
    return QWidget::eventFilter(watched, event);
}

bool ExplorerPane::filterFileListEvent(QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            // The menu acts on the selection as it is, not on the file under the pointer.
            showFileMenu(mouse->globalPosition().toPoint());
            return true;
        }
        // Any other button may drag the file it selected.
        dragButton_ = mouse->button();
        pressPos_ = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (dragButton_ == Qt::NoButton || !(mouse->buttons() & dragButton_))
            return false;
        if ((mouse->position().toPoint() - pressPos_).manhattanLength() >=
                QApplication::startDragDistance() &&
            hasSelectedFile()) {
            dragButton_ = Qt::NoButton;
            startFileDrag();
        }
        return true; // the selection stays on the file pressed
    }
    case QEvent::MouseButtonRelease:
        dragButton_ = Qt::NoButton;
        return false;
    case QEvent::ContextMenu: {
        // The press has shown it already; from the keyboard it shows by the current file.
        auto *request = static_cast<QContextMenuEvent *>(event);
        if (request->reason() != QContextMenuEvent::Mouse) {
            const QRect current = filFiles_->visualRect(filFiles_->currentIndex());
            const QPoint at = current.isValid() ? current.bottomLeft() : QPoint(0, 0);
            showFileMenu(filFiles_->viewport()->mapToGlobal(at));
        }
        return true;
    }
    default:
        return false;
    }
}

void ExplorerPane::startFileDrag() {
    QPointer<QDrag> drag = new QDrag(filFiles_);
    drag->setMimeData(PaneFileDragData());
    drag->setDragCursor(CarryCursorPicture(), Qt::IgnoreAction);
    drag->setDragCursor(DropCursorPicture(), Qt::CopyAction);
    if (g_dragRunner)
        g_dragRunner(*drag);
    else
        drag->exec(Qt::CopyAction);
    if (drag)
        drag->deleteLater();
}

// ---- Start-up and exit ----------------------------------------------------------------

void ExplorerPane::restoreState() {
    const int width = ReadSetting(setting::ExplorerWidth);
    if (width > 0)
        setWidthTwips(width);
    const QString drive = ReadSetting(setting::ExplorerDrive);
    if (!drive.isEmpty()) {
        const int index = FindDrive(drives_, drive);
        if (index >= 0) {
            {
                const QSignalBlocker quiet(drvFiles_);
                drvFiles_->setCurrentIndex(index);
            }
            chooseDrive(index);
        }
    }
    const QString path = ReadSetting(setting::ExplorerPath);
    if (!path.isEmpty())
        setDirectoryPath(path); // a folder that is gone is skipped
    const int filter = ReadSetting(setting::ExplorerFilter);
    if (filter >= 0 && filter < FileTypeCount)
        chooseFileType(filter);
}

void ExplorerPane::saveState() const {
    ChangeSettings([&](SettingsEdit &edit) {
        edit.WriteSetting(setting::ExplorerWidth, widthTwips_);
        edit.WriteSetting(setting::ExplorerDrive, drvFiles_->currentText());
        edit.WriteSetting(setting::ExplorerPath, directory_);
        edit.WriteSetting(setting::ExplorerFilter, cboFileType_->currentIndex());
    });
}

void ExplorerPane::setFrameBackground(QWidget *background) {
    dropTargets_->setBackground(background);
}

} // namespace tarvane
