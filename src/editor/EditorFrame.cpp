/*
 * Holds the shared frame pointer, without owning or deleting it, and maps each bar to its settings
 * key.
 */
#include "editor/EditorFrame.h"

namespace tarvane {

namespace {
EditorFrame *g_frame = nullptr;
} // namespace

EditorFrame *CurrentFrame() {
    return g_frame;
}

SettingKey<bool> BarSetting(FrameBar bar) {
    switch (bar) {
    case FrameBar::SideBox:
        return setting::FileListToolbar;
    case FrameBar::EditToolbar:
        return setting::EditToolbar;
    case FrameBar::QuickTag:
        return setting::HtmlToolbar;
    // Also the result for a value outside the enum.
    case FrameBar::StatusBar:
        break;
    }
    return setting::Statusbar;
}

void SetCurrentFrame(EditorFrame *frame) {
    g_frame = frame;
}

} // namespace tarvane
