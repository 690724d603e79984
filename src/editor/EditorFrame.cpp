#include "editor/EditorFrame.h"

namespace tarvane {

namespace {
EditorFrame *g_frame = nullptr;
} // namespace

EditorFrame *CurrentFrame() {
    return g_frame;
}

void SetCurrentFrame(EditorFrame *frame) {
    g_frame = frame;
}

} // namespace tarvane
