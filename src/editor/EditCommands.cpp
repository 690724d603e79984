#include "editor/EditCommands.h"

#include "editor/Colorize.h"
#include "editor/CommandRegistry.h"
#include "editor/Document.h"
#include "editor/DocumentWindow.h"
#include "editor/EditorFrame.h"
#include "editor/FindDialog.h"
#include "editor/RichTextBox.h"
#include "editor/TagInsertion.h"
#include "platform/Clipboard.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace tarvane {

namespace {

// Ctrl+A, Ctrl+C and Ctrl+X belong to the window: it runs them and the box never sees them.
void TakeWindowKeys(DocumentWindow *window, KeyDownArgs &args) {
    const Qt::KeyboardModifiers mods = args.modifiers & ~Qt::KeypadModifier;
    if (!(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier)))
        return;
    const char *id = args.key == Qt::Key_A   ? "mnuEditIndex7"
                     : args.key == Qt::Key_C ? "mnuEditIndex3"
                     : args.key == Qt::Key_X ? "mnuEditIndex2"
                                             : nullptr;
    if (!id)
        return;
    CommandContext context;
    context.window = window;
    context.menuWindow = window;
    Commands().run(QString::fromLatin1(id), context);
    args.handled = true;
}

void OnMouseDown(DocumentWindow *window, Qt::MouseButton button, const QPoint &pos) {
    RichTextBox *box = window->txtHtml();
    if (button != Qt::RightButton) {
        window->document()->coloring.ClickPosition = box->SelStart();
        return;
    }
    window->document()->coloring.ClickPosition = -1;
    if (QMenu *html = window->menu(QStringLiteral("mnuHtml")))
        html->popup(box->mapToGlobal(pos));
}

bool HasSelection(const CommandContext &c) {
    return c.window && !c.window->txtHtml()->SelText().isEmpty();
}

bool ClipboardHasText(const CommandContext &) {
    return !Clipboard().Text().isEmpty();
}

// A command on the text box of the window it acts on.
CommandAction OnBox(void (*edit)(RichTextBox *)) {
    return [edit](const CommandContext &c) {
        if (c.window)
            edit(c.window->txtHtml());
    };
}

} // namespace

void EditUndo(RichTextBox *box) {
    // Undo is the box's own Ctrl+Z, whoever handles that key.
    box->SetFocus();
    box->PressKey(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
}

// Every way of cutting or copying (the keys, the Edit menu, the toolbar) puts the same text
// on the clipboard.
void EditCut(RichTextBox *box) {
    if (box->SelText().isEmpty())
        return;
    Clipboard().SetText(box->ClipboardText());
    box->SetSelText(QString());
}

void EditCopy(RichTextBox *box) {
    Clipboard().SetText(box->ClipboardText());
}

void EditPaste(RichTextBox *box) {
    Q_UNUSED(box); // the insertion acts on the active document's box
    ReplaceSelection(Clipboard().Text());
}

void EditDelete(RichTextBox *box) {
    box->SetSelText(QString());
}

void EditSelectAll(RichTextBox *box) {
    SetSelectionRange(box, 0, box->TextLength());
    // Like any selection made with the mouse or the keys, it becomes the primary one.
    Clipboard().SetSelectionText(box->ClipboardText());
}

void RegisterEditCommands(CommandRegistry &r) {
    // The text box handles these keys itself (ConnectEditCommands): the menu only shows them.
    const auto boxKey = [](const char *id, const char *caption, const char *key) {
        return CommandRow{id, caption, key, "", "", "", KeyUse::ShownOnly};
    };
    r.add(boxKey("mnuEditIndex0", "&Undo", "Ctrl+Z"), OnBox(EditUndo));
    r.add(boxKey("mnuEditIndex2", "Cu&t", "Ctrl+X"), OnBox(EditCut), HasSelection);
    r.add(boxKey("mnuEditIndex3", "&Copy", "Ctrl+C"), OnBox(EditCopy), HasSelection);
    r.add(boxKey("mnuEditIndex4", "&Paste", "Ctrl+V"), OnBox(EditPaste), ClipboardHasText);
    r.add(boxKey("mnuEditIndex5", "&Delete", "Del"), OnBox(EditDelete), HasSelection);
    r.add(boxKey("mnuEditIndex7", "&Select All", "Ctrl+A"), OnBox(EditSelectAll));
    r.add(
        {"mnuEditIndex8", "&Find/Change...", "", "Find", "Find/Change Text",
         "Opens the Find/Change dialog box"},
        [](const CommandContext &) { ShowFindDialog(); }, HasDocument);

    // The toolbar's buttons hand the box its own keys' work.
    const auto toBox = [](void (*work)(RichTextBox *)) {
        return [work](const CommandContext &c) {
            if (!c.window)
                return;
            c.window->txtHtml()->SetFocus();
            work(c.window->txtHtml());
        };
    };
    r.add({"tbCut", "Cut", "", "Cut", "Cut", "Cut selected text and copy it to the clipboard"},
          toBox(EditCut), HasDocument);
    r.add({"tbCopy", "Copy", "", "Copy", "Copy", "Copy selected text to clipboard"},
          toBox(EditCopy), HasDocument);
    r.add({"tbPaste", "Paste", "", "Paste", "Paste",
           "Paste text from the clipboard to the current document"},
          toBox([](RichTextBox *box) { box->Paste(); }), HasDocument);
    r.add({"tbUndo", "Undo", "", "Undo", "Undo", "Undo the last change to the current document"},
          toBox([](RichTextBox *box) { box->Undo(); }), HasDocument);
}

void ConnectEditCommands(DocumentWindow *window) {
    RichTextBox *box = window->txtHtml();
    // A right click opens the "&HTML" pop-up (OnMouseDown); the box's own Undo/Cut/Copy/
    // Paste menu must not follow it, nor may the request go on to the window around it.
    box->PreventContextMenu();
    QObject::connect(box, &RichTextBox::KeyDown, window,
                     [window](KeyDownArgs &args) { TakeWindowKeys(window, args); });
    QObject::connect(
        box, &RichTextBox::MouseDown, window,
        [window](Qt::MouseButton button, const QPoint &pos) { OnMouseDown(window, button, pos); });
    // The side pane's splitter may have changed the frame's pointer: back to the arrow.
    QObject::connect(box, &RichTextBox::MouseMove, window, [] {
        if (EditorFrame *frame = CurrentFrame())
            frame->frameWindow()->unsetCursor();
    });
}

void UpdateEditMenu(DocumentWindow *window) {
    if (QMenu *edit = window->menu(QStringLiteral("mnuEdit")))
        Commands().updateEnabled(edit->actions());
}

} // namespace tarvane
