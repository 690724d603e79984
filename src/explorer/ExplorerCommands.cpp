/*
 * Ties the file menu's entries to actions on the side pane and hands out the menu copy that suits
 * the moment. RegisterExplorerCommands gives the registry an action for each id in the two row
 * tables, some with a condition built on the pane's selection. FileMenu picks a copy, and
 * BuildFileMenu makes it from its table if the window does not hold one yet. The commands keep no
 * state here: they ask Pane() anew, so without a pane they do nothing.
 */
#include "explorer/ExplorerCommands.h"

#include "core/TextHelpers.h"
#include "editor/CommandRegistry.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/EditorFrame.h"
#include "editor/LocalFiles.h"
#include "explorer/ExplorerPane.h"
#include "explorer/FileCommands.h"
#include "explorer/FileInsertions.h"

#include <QAction>
#include <QMenu>

namespace tarvane {

namespace {

using Context = const CommandContext &;

// The two copies differ in the id of New Folder only.
constexpr MenuRow kFrameRows[] = {
    {0, "mnuToolBox", "ToolBox"},
    {1, "mnuToolBoxView"},
    {1, "mnuToolBoxOpen"},
    {1, "", "-"},
    {1, "mnuToolBoxLink"},
    {1, "mnuToolBoxImage"},
    {1, "mnuToolBoxEmbed"},
    {1, "", "-"},
    {1, "mnuToolBoxNewFolder"},
    {1, "mnuToolBoxDelete"},
    {1, "", "-"},
    {1, "mnuToolBoxRefresh"},
};
constexpr MenuRow kDocumentRows[] = {
    {0, "mnuToolBox", "ToolBox"},
    {1, "mnuToolBoxView"},
    {1, "mnuToolBoxOpen"},
    {1, "", "-"},
    {1, "mnuToolBoxLink"},
    {1, "mnuToolBoxImage"},
    {1, "mnuToolBoxEmbed"},
    {1, "", "-"},
    {1, "mnuToolBoxNewfolder"},
    {1, "mnuToolBoxDelete"},
    {1, "", "-"},
    {1, "mnuToolBoxRefresh"},
};

// Both the key of the submenu in what BuildMenus returns and the object name by which a copy made
// earlier is found again, so it must match the first row of both tables.
const QString kMenuName = QStringLiteral("mnuToolBox");

QString SelectedExtension() {
    ExplorerPane *pane = Pane();
    return pane ? GetExtension(pane->selectedFileName()) : QString();
}

bool FileSelected(Context) {
    ExplorerPane *pane = Pane();
    return pane && pane->hasSelectedFile();
}

// The insertions need the document whose menu it is: the frame's copy has none.
bool FileAndDocument(Context c) {
    return c.menuWindow && FileSelected(c);
}

bool PictureAndDocument(Context c) {
    const QString extension = SelectedExtension();
    // The comparison is exact: it counts on GetExtension giving the extension in lower case and
    // without its dot.
    return FileAndDocument(c) &&
           (extension == u"gif" || extension == u"jpg" || extension == u"jpeg");
}

bool InternetDocumentSelected(Context) {
    return IsInternetDocument(SelectedExtension());
}

// Runs a command on the pane's chosen file.
template <class Body> CommandAction OnChosenFile(Body body) {
    // The body is captured by value because the action outlives this call.
    return [body](Context) {
        if (ExplorerPane *pane = Pane())
            body(*pane);
    };
}

void NewFolder(ExplorerPane &pane) {
    CreateFolderPrompt(pane.directoryPath());
    pane.refreshDirectories();
}

void Delete(ExplorerPane &pane) {
    if (!pane.hasSelectedFile())
        return;
    // Any outcome but Failed lists the folder afresh. refreshFiles notes the selected name first
    // and selects it again after loading, if the file is still there.
    if (DeleteFileAsked(pane.filePath()) != DeleteOutcome::Failed)
        pane.refreshFiles();
}

QMenu *BuildFileMenu(std::span<const MenuRow> rows, QWidget *parent, DocumentWindow *owner) {
    const BuiltMenus built = BuildMenus(rows, parent, owner);
    QMenu *menu = built.submenus.value(kMenuName);
    if (menu)
        menu->setDefaultAction(built.actions.value(QStringLiteral("mnuToolBoxOpen")));
    return menu;
}

QMenu *FrameFileMenu() {
    EditorFrame *frame = CurrentFrame();
    QWidget *window = frame ? frame->frameWindow() : nullptr;
    if (!window)
        return nullptr;
    // Direct children only, so that a menu of the same name deeper in the window, such as a
    // document's copy, is not taken for the frame's.
    if (auto *menu = window->findChild<QMenu *>(kMenuName, Qt::FindDirectChildrenOnly))
        return menu;
    return BuildFileMenu(kFrameRows, window, nullptr);
}

} // namespace

void RegisterExplorerCommands(CommandRegistry &r) {
    // Ids and captions cross: mnuToolBoxView reads Open and goes to the shell, mnuToolBoxOpen
    // reads Edit and goes to the editor.
    r.add({"mnuToolBoxView", "&Open"},
          OnChosenFile([](ExplorerPane &pane) { ShellOpenFile(pane.filePath()); }));
    r.add({"mnuToolBoxOpen", "&Edit"}, OnChosenFile([](ExplorerPane &pane) {
              // The condition below looks at the extension only, so the selection is checked here.
              if (pane.hasSelectedFile())
                  OpenFileForEditing(pane.filePath());
          }),
          InternetDocumentSelected);
    r.add({"mnuToolBoxLink", "&Link To"},
          OnChosenFile([](ExplorerPane &pane) { LinkToFile(pane.filePath()); }), FileAndDocument);
    r.add({"mnuToolBoxImage", "&Inline"},
          OnChosenFile([](ExplorerPane &pane) { InlineFile(pane.filePath()); }),
          PictureAndDocument);
    r.add({"mnuToolBoxEmbed", "&Embed"},
          OnChosenFile([](ExplorerPane &pane) { EmbedFile(pane.filePath()); }), FileAndDocument);
    // The tables spell this id differently, so each spelling is registered with the same action.
    r.add({"mnuToolBoxNewFolder", "New &Folder"}, OnChosenFile(NewFolder));
    r.add({"mnuToolBoxNewfolder", "New &Folder"}, OnChosenFile(NewFolder));
    r.add({"mnuToolBoxDelete", "&Delete"}, OnChosenFile(Delete), FileSelected);
    r.add({"mnuToolBoxRefresh", "&Refresh"}, OnChosenFile([](ExplorerPane &pane) {
              pane.refreshFiles();
              pane.refreshDirectories();
          }));
}

QMenu *FileMenuOf(DocumentWindow *window) {
    if (!window)
        return nullptr;
    if (auto *menu = window->findChild<QMenu *>(kMenuName, Qt::FindDirectChildrenOnly))
        return menu;
    return BuildFileMenu(kDocumentRows, window, window);
}

QMenu *FileMenu() {
    // With documents open but none active, FileMenuOf gets null and returns null, and the frame's
    // copy serves instead.
    if (AnyDocumentOpen()) {
        if (QMenu *menu = FileMenuOf(ActiveDocument()))
            return menu;
    }
    return FrameFileMenu();
}

} // namespace tarvane
