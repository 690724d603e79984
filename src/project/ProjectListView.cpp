/*
 * Shows the project's files as a table or as icons: two stacked views over one four-column model
 * and one selection model. addEntry fills a row, setView picks the view and its icon layout, and
 * the getters read the model by row number. sortColumn_ decides whether new rows are sorted in:
 * keepSorted sets it, while sortOnce and stopSorting put it back to -1. Sorting moves rows, so a
 * row number holds only until the next sort, removal or addition to a sorted list.
 */
#include "project/ProjectListView.h"

#include "platform/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTreeView>

namespace tarvane {

namespace {

// The name item carries its ProjectIcon as a number under this role, so icon() can still give it
// back after the rows have moved.
constexpr int kIconRole = Qt::UserRole + 1;
// The design's widths of the first three columns, in twips.
constexpr int kColumnTwips[] = {1000, 750, 2000};
// 300 pixels at 96 dpi; fitColumns lets the Location column grow no wider.
constexpr int kLongestLocationTwips = 4500;

} // namespace

ProjectListView::ProjectListView(PictureSource picture, QWidget *parent)
    : QStackedWidget(parent), picture_(std::move(picture)) {
    model_ = new QStandardItemModel(0, 4, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"),
                                       QStringLiteral("Location"), QStringLiteral("Added")});
    // Sorting compares the texts as they are, as the list view does.
    model_->setSortRole(Qt::DisplayRole);

    details_ = new QTreeView(this);
    details_->setObjectName(QStringLiteral("lvwDetails"));
    details_->setModel(model_);
    details_->setRootIsDecorated(false);
    details_->setUniformRowHeights(true);
    details_->setItemsExpandable(false);
    details_->setAllColumnsShowFocus(true);
    details_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    details_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    details_->setIconSize(QSize(16, 16));
    details_->header()->setSectionsClickable(true);
    details_->header()->setSortIndicatorShown(false);
    details_->setTextElideMode(Qt::ElideMiddle);
    // The Added column has no entry in kColumnTwips, so the loop must stop at Location. At 96 dpi
    // the widths are 67, 50 and 133 pixels.
    for (int column = NameColumn; column <= LocationColumn; ++column)
        details_->setColumnWidth(column, TwipsToPixels(kColumnTwips[column]));
    // A click sorts in ascending order each time, even on the column already sorted, and ends a
    // keepSorted order.
    connect(details_->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortOnce(static_cast<Column>(column)); });

    icons_ = new QListView(this);
    icons_->setObjectName(QStringLiteral("lvwIcons"));
    icons_->setModel(model_);
    // setModel gives a view a selection model of its own, so the shared one has to be set after
    // it.
    icons_->setSelectionModel(details_->selectionModel());
    icons_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    icons_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    icons_->setResizeMode(QListView::Adjust);
    icons_->setMovement(QListView::Static);
    icons_->setWrapping(true);

    addWidget(details_);
    addWidget(icons_);
    // Mouse events reach a scrolling view through its viewport, so the filter is installed there
    // and not on the view.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(details_),
                                    static_cast<QAbstractItemView *>(icons_)})
        view->viewport()->installEventFilter(this);
    setView(View::Details);
}

void ProjectListView::setView(View view) {
    view_ = view;
    if (view == View::Details) {
        setCurrentWidget(details_);
        return;
    }
    const int side = view == View::LargeIcons ? 32 : 16;
    icons_->setIconSize(QSize(side, side));
    // setViewMode can bring its own flow, wrapping and movement, so these are set after it in both
    // branches.
    if (view == View::LargeIcons) {
        icons_->setViewMode(QListView::IconMode);
        icons_->setFlow(QListView::LeftToRight);
        // At 96 dpi with a font 16 pixels high a cell is 87 by 80 pixels: 32 for the picture and
        // 48 for three text heights.
        icons_->setGridSize(QSize(TwipsToPixels(1300), side + fontMetrics().height() * 3));
        icons_->setWordWrap(true);
    } else {
        // Small icons run left to right, the list top to bottom, both in as many rows or
        // columns as the room takes.
        icons_->setViewMode(QListView::ListMode);
        icons_->setFlow(view == View::SmallIcons ? QListView::LeftToRight
                                                 : QListView::TopToBottom);
        // An empty size turns off the grid that large icons may have left on.
        icons_->setGridSize(QSize());
        icons_->setWordWrap(false);
    }
    icons_->setWrapping(true);
    icons_->setMovement(QListView::Static);
    setCurrentWidget(icons_);
}

QAbstractItemView *ProjectListView::shownView() const {
    return view_ == View::Details ? static_cast<QAbstractItemView *>(details_) : icons_;
}

void ProjectListView::addEntry(const QString &name, const ProjectFileKind &kind,
                               const QString &location, const QString &added) {
    // Both sizes of the picture: each view takes the one of its icon size.
    QIcon &picture = pictures_[static_cast<int>(kind.icon)];
    // The pictures of an icon kind are fetched for its first row and then reused from pictures_.
    if (picture.isNull())
        for (const int side : {16, 32})
            picture.addPixmap(picture_(kind.icon, side));
    auto *nameItem = new QStandardItem(picture, name);
    nameItem->setData(static_cast<int>(kind.icon), kIconRole);
    QList<QStandardItem *> row = {nameItem, new QStandardItem(kind.type),
                                  new QStandardItem(location), new QStandardItem(added)};
    for (QStandardItem *item : row)
        item->setEditable(false);
    model_->appendRow(row);
    // The new row may land anywhere, so a caller must not take it to be the last.
    if (sortColumn_ >= 0)
        model_->sort(sortColumn_, Qt::AscendingOrder);
}

// Fits the columns to their contents within limits: the first three keep at least their design
// width, and Location is also capped. At 96 dpi a Location of 100 pixels becomes 133 and one of
// 400 becomes 300; Added takes just what it needs.
void ProjectListView::fitColumns() {
    for (int column = NameColumn; column <= AddedColumn; ++column) {
        details_->resizeColumnToContents(column);
        int width = details_->columnWidth(column);
        if (column <= LocationColumn)
            width = qMax(width, TwipsToPixels(kColumnTwips[column]));
        if (column == LocationColumn)
            width = qMin(width, TwipsToPixels(kLongestLocationTwips));
        details_->setColumnWidth(column, width);
    }
}

// The rows below move up by one, so several rows have to be removed from the highest number down.
void ProjectListView::removeEntry(int row) {
    model_->removeRow(row);
}

// Removes the rows only; the model's own clear() would take the column headings too. sortColumn_
// also stays, so a kept order applies to the next entries.
void ProjectListView::clear() {
    model_->removeRows(0, model_->rowCount());
}

int ProjectListView::count() const {
    return model_->rowCount();
}

QString ProjectListView::text(int row, Column column) const {
    const QStandardItem *item = model_->item(row, column);
    return item ? item->text() : QString();
}

// A missing row gives OtherFile, so that answer does not prove that the row exists.
ProjectIcon ProjectListView::icon(int row) const {
    const QStandardItem *item = model_->item(row, NameColumn);
    return item ? static_cast<ProjectIcon>(item->data(kIconRole).toInt()) : ProjectIcon::OtherFile;
}

bool ProjectListView::isSelected(int row) const {
    return details_->selectionModel()->isRowSelected(row, QModelIndex());
}

// Selects across the whole row, because isSelected asks whether the entire row is selected.
void ProjectListView::setSelected(int row, bool selected) {
    details_->selectionModel()->select(
        model_->index(row, 0),
        (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
            QItemSelectionModel::Rows);
}

bool ProjectListView::anySelected() const {
    for (int row = 0; row < count(); ++row)
        if (isSelected(row))
            return true;
    return false;
}

// The list follows the rows as they stand now, so an earlier sort decides its order.
QList<ProjectEntry> ProjectListView::entries() const {
    QList<ProjectEntry> list;
    for (int row = 0; row < count(); ++row)
        list.append({text(row, LocationColumn), text(row, AddedColumn)});
    return list;
}

void ProjectListView::sortOnce(Column column) {
    sortColumn_ = -1;
    model_->sort(column, Qt::AscendingOrder);
}

void ProjectListView::keepSorted(Column column) {
    sortColumn_ = column;
    model_->sort(column, Qt::AscendingOrder);
}

void ProjectListView::stopSorting() {
    sortColumn_ = -1;
}

// A right press is announced with its screen position, and the false then passes it on to the view
// as usual.
bool ProjectListView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            emit popupRequested(mouse->globalPosition().toPoint());
            return false;
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}

} // namespace tarvane
