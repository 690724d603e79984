#include "editor/EditCommands.h"

#include "app/MainFrame.h"
#include "authoring/HtmlMenuTable.h"
#include "authoring/TagInsertion.h"
#include "core/TextHelpers.h"
#include "editor/Colorize.h"
#include "editor/DocumentWindow.h"
#include "editor/FindDialog.h"
#include "editor/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>

namespace tarvane {

namespace {

// The Tools menu: the selected-text tools; the wizards join it as they are written.
constexpr MenuRow kToolsRows[] = {
    {0, "mnuTools", "&Tools", ""},
    {1, "mnuToolsSelected", "&Selected Text", ""},
    {2, "mnuToolsSelectedRemove", "&Remove HTML Tags", ""},
    {2, "mnuToolsSelectedChange", "&Convert \\ to /", ""},
    {2, "mnuToolsSelectedUpper", "Make &Uppercase", ""},
    {2, "mnuToolsSelectedLower", "Make &Lowercase", ""},
};

void Merge(BuiltMenus &into, const BuiltMenus &from, int at) {
    for (int i = 0; i < from.menus.size(); ++i)
        into.menus.insert(at + i, from.menus.at(i));
    into.actions.insert(from.actions);
    into.submenus.insert(from.submenus);
}

int IndexOfMenu(const BuiltMenus &menus, const QString &id) {
    for (int i = 0; i < menus.menus.size(); ++i)
        if (menus.menus.at(i)->objectName() == id)
            return i;
    return static_cast<int>(menus.menus.size());
}

// Ctrl+A, Ctrl+C and Ctrl+X belong to the window: it runs them and the box never sees them.
void TakeWindowKeys(DocumentWindow *window, KeyDownArgs &args) {
    const Qt::KeyboardModifiers mods = args.modifiers & ~Qt::KeypadModifier;
    if (!(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier)))
        return;
    const int index = args.key == Qt::Key_A   ? 7
                      : args.key == Qt::Key_C ? 3
                      : args.key == Qt::Key_X ? 2
                                              : -1;
    if (index < 0)
        return;
    RunEditCommand(window, index);
    args.handled = true;
}

// Undo is the box's own Ctrl+Z, whoever handles that key.
void SendUndoKey(RichTextBox *box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    QApplication::sendEvent(box, &release);
}

void OnMouseDown(DocumentWindow *window, Qt::MouseButton button, const QPoint &pos) {
    RichTextBox *box = window->txtHtml();
    if (button != Qt::RightButton) {
        window->ClickPosition = box->SelStart();
        return;
    }
    window->ClickPosition = -1;
    if (QMenu *html = window->menu(QStringLiteral("mnuHtml")))
        html->popup(box->mapToGlobal(pos));
}

void ConnectTools(DocumentWindow *window) {
    const struct {
        const char *id;
        SelectedTextTool tool;
    } tools[] = {
        {"mnuToolsSelectedRemove", SelectedTextTool::RemoveTags},
        {"mnuToolsSelectedChange", SelectedTextTool::Slashes},
        {"mnuToolsSelectedUpper", SelectedTextTool::Uppercase},
        {"mnuToolsSelectedLower", SelectedTextTool::Lowercase},
    };
    for (const auto &t : tools) {
        const SelectedTextTool tool = t.tool;
        QObject::connect(window->action(QString::fromUtf8(t.id)), &QAction::triggered, window,
                         [window, tool] { RunSelectedTextTool(window->txtHtml(), tool); });
    }
    QObject::connect(window->menu(QStringLiteral("mnuTools")), &QMenu::aboutToShow, window,
                     [window] { UpdateToolsMenu(window); });
}

} // namespace

void AddAuthoringMenus(BuiltMenus &menus, QWidget *window) {
    const int at = IndexOfMenu(menus, QStringLiteral("mnuOptions"));
    const BuiltMenus tools = BuildMenus(kToolsRows, window);
    Merge(menus, tools, at);
    const std::vector<MenuRow> htmlRows = HtmlMenuRows();
    const BuiltMenus html = BuildMenus(htmlRows, window);
    ConnectHtmlMenu(html);
    Merge(menus, html, at);
}

void ConnectEditCommands(DocumentWindow *window) {
    for (int index : {0, 2, 3, 4, 5, 7, 8}) {
        QAction *item = window->action(QStringLiteral("mnuEditIndex%1").arg(index));
        QObject::connect(item, &QAction::triggered, window,
                         [window, index] { RunEditCommand(window, index); });
    }
    QObject::connect(window->menu(QStringLiteral("mnuEdit")), &QMenu::aboutToShow, window,
                     [window] { UpdateEditMenu(window); });
    RichTextBox *box = window->txtHtml();
    QObject::connect(box, &RichTextBox::KeyDown, window,
                     [window](KeyDownArgs &args) { TakeWindowKeys(window, args); });
    QObject::connect(
        box, &RichTextBox::MouseDown, window,
        [window](Qt::MouseButton button, const QPoint &pos) { OnMouseDown(window, button, pos); });
    // The side pane's splitter may have changed the frame's pointer: back to the arrow.
    QObject::connect(box, &RichTextBox::MouseMove, window, [] {
        if (MainFrame *frame = Frame())
            frame->unsetCursor();
    });
    ConnectTools(window);
}

void RunEditCommand(DocumentWindow *window, int index) {
    RichTextBox *box = window->txtHtml();
    QClipboard *clipboard = QApplication::clipboard();
    switch (index) {
    case 0:
        box->SetFocus();
        SendUndoKey(box);
        break;
    case 2:
        if (box->SelText().isEmpty())
            break;
        clipboard->setText(box->SelText());
        box->SetSelText(QString());
        break;
    case 3:
        clipboard->setText(box->SelText());
        break;
    case 4:
        ReplaceSelection(clipboard->text());
        break;
    case 5:
        box->SetSelText(QString());
        break;
    case 7:
        SetSelectionRange(box, 0, box->TextLength());
        break;
    case 8:
        ShowFindDialog();
        break;
    default:
        break;
    }
}

void UpdateEditMenu(DocumentWindow *window) {
    const bool selected = !window->txtHtml()->SelText().isEmpty();
    const bool clip = !QApplication::clipboard()->text().isEmpty();
    auto enable = [window](int index, bool on) {
        window->action(QStringLiteral("mnuEditIndex%1").arg(index))->setEnabled(on);
    };
    enable(0, true);
    enable(2, selected);
    enable(3, selected);
    enable(4, clip);
    enable(5, selected);
    enable(7, true);
    enable(8, true);
}

void UpdateToolsMenu(DocumentWindow *window) {
    window->action(QStringLiteral("mnuToolsSelected"))
        ->setEnabled(window->txtHtml()->SelLength() != 0);
}

QString RemoveTags(const QString &text) {
    // One pass: copy up to each "<", skip through the next ">"; a "<" without one ends it.
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'<', from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'>', open + 1);
        if (close < 0)
            break;
        out.append(QStringView(text).sliced(from, open - from));
        from = close + 1;
    }
    out.append(QStringView(text).sliced(from));
    return out;
}

void RunSelectedTextTool(RichTextBox *box, SelectedTextTool tool) {
    if (!box)
        return;
    QString text = box->SelText();
    switch (tool) {
    case SelectedTextTool::RemoveTags:
        box->SetSelColor(Qt::black);
        text = RemoveTags(text);
        break;
    case SelectedTextTool::Uppercase:
        text = text.toUpper();
        break;
    case SelectedTextTool::Lowercase:
        text = text.toLower();
        break;
    case SelectedTextTool::Slashes:
        ReplaceAll(text, QStringLiteral("\\"), QStringLiteral("/"));
        break;
    }
    box->SetSelText(text);
}

} // namespace tarvane
