/*
 * Builds a document's window out of a text box, menus and signal connections, and decides whether
 * it may close. An edit in the box marks the document changed; closeEvent then asks through
 * QueryClose, which may save through saveOnClose, and a refusal anywhere on that path keeps the
 * window open. closing_ records that the question is settled, so that a close begun by
 * closeConfirmed does not ask again. An accepted close gives the slot back to the document table.
 */
#include "editor/DocumentWindow.h"

#include "editor/EditorFrame.h"
#include "editor/RecentFiles.h"
#include "platform/EventGuard.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "editor/ColoringCommands.h"
#include "editor/ColoringState.h"
#include "editor/Document.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentMenuTable.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentTable.h"
#include "editor/Documents.h"
#include "editor/EditCommands.h"
#include "editor/RichTextBox.h"
#include "editor/ScreenFont.h"
#include "platform/CommonDialog.h"
#include "platform/MessageService.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvane {

// Members are initialised in the order the header declares them: document_ must stay ahead of
// txtHtml_, whose box is built on document_->text().
DocumentWindow::DocumentWindow(int slot, QWidget *parent)
    : QWidget(parent), document_(std::make_unique<Document>()),
      txtHtml_(new RichTextBox(document_->text(), this)), slot_(slot) {
    setObjectName(QStringLiteral("frmHtml"));
    setProperty("tag", QString::number(slot));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    txtHtml_->setObjectName(QStringLiteral("txtHtml"));
    layout->addWidget(txtHtml_);
    setFocusProxy(txtHtml_);

    // The menus come before setBarChecks, which looks its items up in menus_ and uses them without
    // a null test.
    menus_ = BuildMenus(DocumentMenuRows(), this, this);
    HideRecentFileEntries(menus_);
    ApplyWordWrap();
    setBarChecks();
    connectMenus();
    ConnectColoringCommands(this);
    connect(txtHtml_, &RichTextBox::Change, this, [this] {
        document_->setChanged(true);
        document_->coloring.TextChanged = true;
    });
    connect(document_.get(), &Document::captionChanged, this, &DocumentWindow::showCaption);
}

DocumentWindow::~DocumentWindow() {
    // Left to QWidget's destructor, the child box would go only after the members, document_ among
    // them, were already destroyed.
    delete txtHtml_; // before the text it shows
}

DocumentState &DocumentWindow::state() const {
    return Documents().state(slot_);
}

void DocumentWindow::showCaption() {
    // A title's "[*]" is Qt's place for the modified mark; "[*][*]" shows one "[*]".
    const QString title =
        document_->caption().replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title);
    if (QMdiSubWindow *sub = subWindow())
        sub->setWindowTitle(title);
}

// Null while the parent is not a QMdiSubWindow, as just after CreateDocumentWindow constructs the
// window without a parent; showCaption and closeConfirmed therefore test the result.
QMdiSubWindow *DocumentWindow::subWindow() const {
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void DocumentWindow::ApplyWordWrap() {
    const bool wrap = Settings().ReadSetting(setting::WordWrap);
    txtHtml_->SetRightMargin(wrap ? 0 : 999999);
}

void DocumentWindow::setBarChecks() {
    for (FrameBar bar : kFrameBars) {
        // The bar's enum value is part of the menu id: a bar of value 2 is looked up as
        // mnuOptionsIndex2. FrameBar's values and the ids in the menu table must change together,
        // or the lookup finds no action.
        QAction *item = action(QStringLiteral("mnuOptionsIndex%1").arg(int(bar)));
        item->setCheckable(true);
        item->setChecked(ReadSetting(BarSetting(bar)));
    }
    QAction *colored = action(QStringLiteral("mnuViewColored"));
    QAction *plain = action(QStringLiteral("mnuViewPlain"));
    colored->setCheckable(true);
    plain->setCheckable(true);
    colored->setChecked(Coloring().ColoredView);
    plain->setChecked(!Coloring().ColoredView);
}

void DocumentWindow::connectMenus() {
    ConnectEditCommands(this); // the window's keys and mouse
}

// True means the window may close. No gives true without writing anything; Yes gives whatever
// saveOnClose answers, so a cancelled, declined or failed save keeps the window open just as
// Cancel does.
bool DocumentWindow::QueryClose() {
    if (!document_->isChanged())
        return true;
    const MsgAnswer answer = Messages().MsgBox(
        QStringLiteral("The text in [") + document_->caption() +
            QStringLiteral("] has changed.  Do you want to save the changes?"),
        MsgButtons::YesNoCancel, MsgIcon::Exclamation, QStringLiteral("Save Changes?"));
    if (answer == MsgAnswer::Cancel)
        return false;
    if (answer == MsgAnswer::No)
        return true;
    return saveOnClose();
}

bool DocumentWindow::saveOnClose() {
    // The caption of a document that has a file serves as its path. Otherwise the user is asked
    // for one, and an empty path ends the close.
    const QString path =
        document_->hasFile() ? document_->caption() : AskSavePath(QStringLiteral("Untitled"));
    if (path.isEmpty())
        return false;
    const WriteOutcome outcome = WriteDocument(this, path);
    if (outcome == WriteOutcome::Declined)
        return false; // the user kept the file's character set: nothing was written
    if (outcome != WriteOutcome::Written) {
        // The window stays open so that nothing is lost.
        Messages().MsgBox(QStringLiteral("The file could not be saved.") + NewLine + NewLine +
                              QStringLiteral("[") + path + QStringLiteral("]"),
                          MsgButtons::Ok, MsgIcon::Exclamation,
                          QStringLiteral("Error Saving File"));
        return false;
    }
    // Reached only once the text is written: the returns above leave the changed mark alone, so
    // the next attempt to close asks again.
    document_->setChanged(false);
    document_->setCaption(path);
    return true;
}

void DocumentWindow::closeConfirmed() {
    // Must be set before close(), which leads to closeEvent: there the flag is what skips
    // QueryClose.
    closing_ = true;
    if (QMdiSubWindow *sub = subWindow())
        sub->close();
    else
        close();
}

void DocumentWindow::closeEvent(QCloseEvent *event) {
    if (EditorBusy()) {
        // Work on this window is running events: it closes once that work is over.
        event->ignore();
        // The window may be destroyed before this runs, hence the QPointer. It closes through the
        // subwindow again, so a new closeEvent goes through all the checks from the start.
        RunWhenIdle([self = QPointer<DocumentWindow>(this)] {
            if (self && self->subWindow())
                self->subWindow()->close();
        });
        return;
    }
    if (!closing_ && !QueryClose()) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
    Documents().release(slot_); // the frame's bars and menus follow
}

} // namespace tarvane
