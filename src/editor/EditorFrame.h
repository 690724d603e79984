#pragma once
// What the document windows need of the main frame. The frame implements it and registers
// itself; the editor never reaches the frame's widgets.

#include "core/SettingsKeys.h"

#include <QString>

class QWidget;

namespace tarvane {

class DocumentTable;
class DocumentWindow;
class RichTextBox;

// The bars that the Options menu shows and hides, by the index of their menu item.
enum class FrameBar { SideBox = 0, EditToolbar = 1, QuickTag = 2, StatusBar = 3 };
inline constexpr FrameBar kFrameBars[] = {FrameBar::SideBox, FrameBar::EditToolbar,
                                          FrameBar::QuickTag, FrameBar::StatusBar};
// The key that keeps whether the bar is shown.
SettingKey<bool> BarSetting(FrameBar bar);

class EditorFrame {
public:
    virtual ~EditorFrame() = default;

    // The frame's top-level window (dialog parent, pointer shape).
    virtual QWidget *frameWindow() = 0;
    virtual DocumentTable &documents() = 0;
    // The hidden box all colouring converts text in.
    virtual RichTextBox *conversionBox() = 0;

    // Shows a new document window in the document area.
    virtual void addDocumentWindow(DocumentWindow *window) = 0;
    virtual DocumentWindow *activeDocument() const = 0;
    virtual void activateDocument(DocumentWindow *window) = 0;
    // 0 cascade, 1 tile horizontally, 2 tile vertically, 3 arrange icons.
    virtual void arrangeWindows(int index) = 0;
    // Shows the active document's menus, or the frame's own when no document is open.
    virtual void refreshMenuBar() = 0;
    // Enables the toolbar buttons as the open documents allow; the frame does it itself
    // whenever a window opens, closes or becomes active.
    virtual void refreshToolbarButtons() = 0;
    // Shows or hides one of the frame's bars and remembers it.
    virtual void setBarVisible(FrameBar bar, bool visible) = 0;

    // The progress strip in place of the status bar: shown with a label at 0, advanced in
    // thousandths, hidden again (the status bar comes back unless the user hid it).
    virtual void showProgress(const QString &label) = 0;
    virtual void setProgress(int thousandths) = 0;
    virtual void hideProgress() = 0;
    // The status bar's first panel.
    virtual void showStatusText(const QString &text) = 0;

    // File > Exit: the frame closes, asking every document first.
    virtual void requestExit() = 0;
};

// The running frame, or null (before it is built, and in tests without one).
EditorFrame *CurrentFrame();
void SetCurrentFrame(EditorFrame *frame);

} // namespace tarvane
