#pragma once
// The project manager's file list `ListViewProject`: one entry a file, with the columns
// "Name", "Type", "Location" and "Added", shown in one of four views (large icons, small
// icons, list, details) as the Windows list view does. The entries live in one model; the
// details view and the icon views show it with one selection between them.

#include "core/ProjectFile.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QStackedWidget>
#include <functional>

class QAbstractItemView;
class QListView;
class QStandardItemModel;
class QTreeView;

namespace tarvane {

class ProjectListView : public QStackedWidget {
    Q_OBJECT
public:
    enum class View { LargeIcons, SmallIcons, List, Details };
    enum Column { NameColumn, TypeColumn, LocationColumn, AddedColumn };

    // picture gives an entry's picture at a size (16 or 32 pixels).
    using PictureSource = std::function<QPixmap(ProjectIcon icon, int size)>;
    explicit ProjectListView(PictureSource picture, QWidget *parent = nullptr);

    void setView(View view);
    View view() const { return view_; }
    QAbstractItemView *shownView() const;
    QTreeView *detailsView() const { return details_; }
    QListView *iconsView() const { return icons_; }

    // An entry at the end, or in its sorted place while the list keeps a sort.
    void addEntry(const QString &name, const ProjectFileKind &kind, const QString &location,
                  const QString &added);
    void removeEntry(int row);
    void clear();
    int count() const;
    QString text(int row, Column column) const;
    ProjectIcon icon(int row) const;
    bool isSelected(int row) const;
    void setSelected(int row, bool selected);
    bool anySelected() const;
    // The entries as the file stores them, in the list's order.
    QList<ProjectEntry> entries() const;

    // Widens the columns to their texts: never narrower than the design's widths, the
    // location at most about three inches (longer ones are elided in the middle).
    void fitColumns();

    // Sorts ascending by the column's text once (a column header click).
    void sortOnce(Column column);
    // Sorts by the column and keeps the list so, until stopSorting.
    void keepSorted(Column column);
    void stopSorting();
    // The column the list is kept sorted by, -1 when none.
    int sortColumn() const { return sortColumn_; }

signals:
    // The right mouse button went down over the list, at a point of the screen.
    void popupRequested(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PictureSource picture_;
    QHash<int, QIcon> pictures_; // by ProjectIcon, both sizes
    QStandardItemModel *model_ = nullptr;
    QTreeView *details_ = nullptr;
    QListView *icons_ = nullptr;
    View view_ = View::Details;
    int sortColumn_ = -1; // kept sorted by this column; -1: not sorted
};

} // namespace tarvane
