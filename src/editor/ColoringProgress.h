#pragma once
// The main frame's display while a whole document is coloured: the hourglass, the progress
// strip in place of the status bar, and the bar's advance.

#include "core/TagColoring.h"
#include "platform/EventGuard.h"

#include <QElapsedTimer>

namespace tarvane {

class EditorFrame;

class ColoringProgress {
public:
    // Shows the strip with "Processing..." at 0 (nothing when frame is null).
    explicit ColoringProgress(EditorFrame *frame);
    // Hides the strip, shows the status bar unless the user hid it, restores the pointer.
    ~ColoringProgress();
    ColoringProgress(const ColoringProgress &) = delete;
    ColoringProgress &operator=(const ColoringProgress &) = delete;

    // The callback for ColorTags: the bar shows 1000 x position / length, rounded.
    TagProgress callback();

private:
    void advance(qsizetype position, qsizetype length);

    EditorFrame *frame_;
    BusyScope busy_; // the bar's repaints run events: no window may close meanwhile
    QElapsedTimer sinceUpdate_;
    unsigned calls_ = 0;
};

} // namespace tarvane
