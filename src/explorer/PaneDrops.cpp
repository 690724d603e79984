/*
 * Sorts drag events by where they land and what they carry, and turns a drop into a link or an
 * opened document. eventFilter passes a drag on to onBackground or onDocumentText, and both test
 * for the pane's own data before they look for local file URLs. The pane's data holds a process
 * number but no path, so the path is read from Pane() at the moment of the drop. Enter and move
 * events get the same yes or no as the drop would, but only the drop acts.
 */
#include "explorer/PaneDrops.h"

#include "core/FilePaths.h"
#include "core/TextHelpers.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/LocalFiles.h"
#include "editor/RichTextBox.h"
#include "explorer/ExplorerPane.h"
#include "explorer/FileInsertions.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace tarvane {

namespace {

// The document window whose text box's view area this is, or null.
DocumentWindow *DocumentOfTextArea(QObject *watched) {
    DocumentWindow *window = nullptr;
    for (QObject *up = watched->parent(); up && !window; up = up->parent())
        window = qobject_cast<DocumentWindow *>(up);
    // Other descendants of the same window get this far too; only the text box's view area counts.
    if (!window || window->txtHtml()->ViewArea() != watched)
        return nullptr;
    return window;
}

bool IsDragEvent(QEvent::Type type) {
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

void Take(QDropEvent *event) {
    // Copy is set whatever the source proposed, so a source that offered a move is not told its
    // file was moved away.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace

QMimeData *PaneFileDragData() {
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(PaneFileMimeType),
                  QByteArray::number(QCoreApplication::applicationPid()));
    return data;
}

bool IsPaneFileDrag(const QMimeData *data) {
    return data && data->data(QString::fromLatin1(PaneFileMimeType)) ==
                       QByteArray::number(QCoreApplication::applicationPid());
}

QStringList DroppedLocalFiles(const QMimeData *data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        // Web addresses are skipped, so a drag of nothing else gives an empty list, which the
        // callers treat as bringing no files.
        if (url.isLocalFile())
            paths.append(UserFilePath(url.toLocalFile())); // "file:x" names a relative path
    }
    return paths;
}

void DropPaneFileOnDocument(DocumentWindow *window) {
    ExplorerPane *pane = Pane();
    if (!window || !pane)
        return;
    // LinkToFile is given no window, so the target is made the active document first.
    ActivateDocument(window);
    LinkToFile(pane->filePath());
    window->txtHtml()->SetFocus();
}

void DropFilesOnBackground(const QStringList &paths) {
    for (const QString &path : paths) {
        if (QFileInfo(path).isFile() && IsInternetDocument(GetExtension(path)))
            OpenFileForEditing(path);
    }
}

void PaneDropTargets::setBackground(QWidget *background) {
    background_ = background;
    if (background)
        background->setAcceptDrops(true);
}

bool PaneDropTargets::eventFilter(QObject *watched, QEvent *event) {
    if (!IsDragEvent(event->type()))
        return false;
    // background_ becomes null when its widget is destroyed, and then this no longer matches.
    if (watched == background_)
        return onBackground(event);
    if (DocumentWindow *window = DocumentOfTextArea(watched))
        return onDocumentText(window, event);
    return false;
}

bool PaneDropTargets::onBackground(QEvent *event) {
    // The cast holds for enter and move events as well, since their classes derive from
    // QDropEvent.
    auto *drop = static_cast<QDropEvent *>(event);
    // A drag a document window left alone comes on to its parents, the background among
    // them: only the empty background itself takes it.
    if (background_->childAt(drop->position().toPoint())) {
        drop->ignore();
        return true;
    }
    const bool fromPane = IsPaneFileDrag(drop->mimeData());
    const QStringList files = fromPane ? QStringList() : DroppedLocalFiles(drop->mimeData());
    if (!fromPane && files.isEmpty()) {
        // Ignored but reported as handled: the drag is refused, and the widget's own handler does
        // not get to accept it.
        drop->ignore();
        return true;
    }
    Take(drop);
    if (event->type() != QEvent::Drop)
        return true;
    if (fromPane) {
        if (ExplorerPane *pane = Pane())
            DropFilesOnBackground({pane->filePath()});
    } else {
        DropFilesOnBackground(files);
    }
    return true;
}

bool PaneDropTargets::onDocumentText(DocumentWindow *window, QEvent *event) {
    auto *drop = static_cast<QDropEvent *>(event);
    if (IsPaneFileDrag(drop->mimeData())) {
        Take(drop);
        if (event->type() == QEvent::Drop)
            DropPaneFileOnDocument(window);
        return true;
    }
    if (!DroppedLocalFiles(drop->mimeData()).isEmpty()) {
        drop->ignore(); // a file from outside is not text to insert
        return true;
    }
    return false; // text dragged about keeps its own handling
}

} // namespace tarvane
