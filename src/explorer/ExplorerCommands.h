#pragma once
// The side pane's file menu mnuToolBox and its commands. The menu exists twice: the main
// frame's copy, shown while no document is open (nothing to insert into), and each
// document window's own copy; both are made when first shown.

class QMenu;

namespace tarvane {

class CommandRegistry;
class DocumentWindow;

void RegisterExplorerCommands(CommandRegistry &registry);

// The copy of the file menu to show now: the active document's while one is open, else
// the frame's; null without a frame. "&Edit" is its default item.
QMenu *FileMenu();
// A document window's own copy (made on first use).
QMenu *FileMenuOf(DocumentWindow *window);

} // namespace tarvane
