#pragma once
// Where a file can be dropped: a document's text takes a file from the side pane as a
// link around its selection; the frame's empty background opens internet documents, from
// the pane or from the desktop's file manager. A file from another program dropped on a
// document's text inserts nothing.

#include <QObject>
#include <QPointer>

class QDropEvent;
class QMimeData;
class QWidget;

namespace tarvane {

class DocumentWindow;

class PaneDropTargets : public QObject {
    Q_OBJECT
public:
    explicit PaneDropTargets(QObject *parent = nullptr) : QObject(parent) {}

    // The frame's background; it is made to take drops.
    void setBackground(QWidget *background);

    // Watches the drags over every document's text (installed on the application).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool onBackground(QEvent *event);
    bool onDocumentText(DocumentWindow *window, QEvent *event);

    QPointer<QWidget> background_;
};

// The data of a drag from the side pane's file list: the pane's type with this process's
// number, so that a drag from another running editor is not taken for one of ours.
QMimeData *PaneFileDragData();
// Whether a drag is a file from this editor's side pane.
bool IsPaneFileDrag(const QMimeData *data);
// The local files a drag from another program brings.
QStringList DroppedLocalFiles(const QMimeData *data);

// A file from the pane dropped on a document: its link wraps the document's selection.
void DropPaneFileOnDocument(DocumentWindow *window);
// Files dropped on the frame's background: each internet document opens; others are
// left alone.
void DropFilesOnBackground(const QStringList &paths);

} // namespace tarvane
