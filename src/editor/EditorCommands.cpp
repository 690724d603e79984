/*
 * Fills a CommandRegistry with the document windows' commands: each entry gives an item's name and
 * texts, a lambda to run and, in some cases, the HasDocument condition. The lambdas here keep no
 * window or frame but take the window from the context and ask CurrentFrame() when they run;
 * without a frame, the frame's commands do nothing. The open windows are not registered commands:
 * a filler lists them from Documents() and marks its entries so that the next fill can remove
 * them.
 */
#include "editor/EditorCommands.h"

#include "editor/ColoringCommands.h"
#include "editor/CommandRegistry.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentTable.h"
#include "editor/Document.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/EditCommands.h"
#include "editor/Printing.h"
#include "editor/EditorFrame.h"
#include "editor/RecentFiles.h"
#include "editor/RichTextBox.h"
#include "editor/ScreenFont.h"
#include "platform/CommonDialog.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace tarvane {

namespace {

using Context = const CommandContext &;

void RegisterFileCommands(CommandRegistry &r) {
    r.add({"mnuFileNew", "&New", "Ctrl+N", "New", "Start A New File",
           "Opens a blank new document on the desktop"},
          [](Context) { NewDocument(); });
    r.add({"mnuFileOpen", "&Open...", "Ctrl+O", "Open", "Open An Existing File",
           "Opens an existing document on the desktop"},
          [](Context) { OpenWithDialog(); });
    r.add(
        {"mnuFileSave", "&Save", "Ctrl+S", "Save", "Save The Current Document",
         "Saves the current document with its current filename"},
        [](Context c) { SaveDocument(c.window); }, HasDocument);
    r.add({"mnuFileSaveAs", "Save &As..."}, [](Context c) { SaveDocumentAs(c.window); });
    r.add(
        {"mnuFilePrint", "&Print...", "Ctrl+P", "Print", "Print The Current Document",
         "Prints the current document"},
        [](Context c) { PrintDocument(c.window); }, HasDocument);
    r.add({"mnuFileClose", "&Close"}, [](Context c) {
        // Without a window there is nothing to close. close() sends a close event, which can be
        // refused, so the subwindow may still be open afterwards.
        if (QMdiSubWindow *sub = c.window ? c.window->subWindow() : nullptr)
            sub->close();
    });
    const char *const keys[] = {"", "Ctrl+Shift+F1", "Ctrl+Shift+F2", "Ctrl+Shift+F3",
                                "Ctrl+Shift+F4"};
    // Slot 0 is a filler in both arrays, so that i matches the number in the name: 2 gives
    // mnuFileArray2 with Ctrl+Shift+F2. Being static, the bytes outlive this call, and so do the
    // pointers passed to add.
    static const QByteArray ids[] = {"", "mnuFileArray1", "mnuFileArray2", "mnuFileArray3",
                                     "mnuFileArray4"};
    for (int i = 1; i <= 4; ++i)
        r.add({ids[i].constData(), "", keys[i]}, [](Context c) {
            // The file is read from the item's data when it is chosen, so the command serves
            // whichever file the slot holds then.
            OpenRecentFile(c.action->data().toString(), c.menuWindow
                                                            ? RecentMenuOwner::DocumentWindow
                                                            : RecentMenuOwner::MainFrame);
        });
    r.add({"mnuFileExit", "&Exit"}, [](Context) {
        if (EditorFrame *frame = CurrentFrame())
            frame->requestExit();
    });
}

void RegisterOptionsCommands(CommandRegistry &r) {
    // The order follows FrameBar, since the index is cast to it: item 2 becomes
    // FrameBar::QuickTag.
    const char *const bars[] = {"mnuOptionsIndex0", "mnuOptionsIndex1", "mnuOptionsIndex2",
                                "mnuOptionsIndex3"};
    const char *const captions[] = {"&File Explorer", "&File/Wizard ToolBar", "&QuickTag ToolBar",
                                    "&Status Bar"};
    for (int i = 0; i < 4; ++i)
        r.add({bars[i], captions[i]}, [i](Context c) {
            // The item has already flipped its own check mark.
            if (EditorFrame *frame = CurrentFrame())
                frame->setBarVisible(static_cast<FrameBar>(i), c.action->isChecked());
        });
    r.add({"mnuOptionsFont", "Screen &Font..."}, [](Context c) {
        if (c.window)
            ChooseScreenFont(c.window->txtHtml());
    });
}

// The list of open windows below the Window menu's own items, made anew as it opens.
void FillWindowList(DocumentWindow *owner) {
    QMenu *windowMenu = owner ? owner->menu(QStringLiteral("mnuWindow")) : nullptr;
    if (!windowMenu)
        return;
    const char *const kListEntry = "windowListEntry";
    for (QAction *old : windowMenu->actions()) {
        if (old->property(kListEntry).toBool()) {
            windowMenu->removeAction(old);
            // removeAction() does not delete the item. Deletion waits for the event loop, in case
            // the item is still emitting its signal.
            old->deleteLater();
        }
    }
    const QVector<DocumentWindow *> windows = Documents().openWindows();
    if (windows.isEmpty())
        return;
    // The separator is marked too, or one more would stay behind at each fill.
    windowMenu->addSeparator()->setProperty(kListEntry, true);
    DocumentWindow *active = ActiveDocument();
    int number = 1;
    for (DocumentWindow *window : windows) {
        // The caption goes in last, so that a percent sign in it is not taken for a place marker.
        // The third window gets "&3 " and the tenth "&10 ", whose access key is 1 again.
        QAction *item = windowMenu->addAction(
            QStringLiteral("&%1 %2").arg(number++).arg(RecentFileCaption(window->document()->caption())));
        item->setProperty(kListEntry, true);
        item->setCheckable(true);
        item->setChecked(window == active);
        // The window may close while its entry remains; the QPointer is then null and the click
        // does nothing.
        QObject::connect(item, &QAction::triggered, item,
                         [target = QPointer<DocumentWindow>(window)] {
                             if (target)
                                 ActivateDocument(target);
                         });
    }
}

void RegisterWindowAndHelpCommands(CommandRegistry &r) {
    const char *const arrange[] = {"mnuWindowIndex0", "mnuWindowIndex1", "mnuWindowIndex2",
                                   "mnuWindowIndex3"};
    const char *const captions[] = {"Cascade", "Tile &Horizontally", "Tile &Vertically",
                                    "&Arrange Icons"};
    // The index is passed on as the arrangeWindows() code, so both arrays must keep that order: 1
    // tiles horizontally.
    for (int i = 0; i < 4; ++i)
        r.add({arrange[i], captions[i]}, [i](Context) {
            if (EditorFrame *frame = CurrentFrame())
                frame->arrangeWindows(i);
        });
    r.add({"mnuHelpContents", "&Contents...", "F1"},
          [](Context) { Dialogs().ShowHelp(HelpCommand::Contents); });
    // The toolbar's button, like the rest of the strip, needs an open document.
    r.add(
        {"tbHelp", "Help", "", "Help", "Open The Help File",
         "Opens the help file to the contents page"},
        [](Context) { Dialogs().ShowHelp(HelpCommand::Contents); }, HasDocument);
    r.add({"mnuHelpUsing", "&How To Use Help..."},
          [](Context) { Dialogs().ShowHelp(HelpCommand::HelpOnHelp); });
    r.addMenuFiller(QStringLiteral("mnuWindow"), FillWindowList);
}

} // namespace

void RegisterEditorCommands(CommandRegistry &r) {
    RegisterFileCommands(r);
    RegisterEditCommands(r);
    RegisterColoringCommands(r);
    RegisterOptionsCommands(r);
    RegisterWindowAndHelpCommands(r);
}

} // namespace tarvane
