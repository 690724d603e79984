/*
 * Shows how far a colouring has come for as long as the object lives: the constructor opens the
 * display, the callback moves the bar, and the destructor takes the display down. With a null
 * frame nothing is shown and the callback is empty.
 */
#include "editor/ColoringProgress.h"

#include "editor/EditorFrame.h"
#include "core/SettingsStore.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <cmath>

namespace tarvane {

namespace {
// The bar is redrawn at most this often; the clock is read once per this many tags.
constexpr qint64 UpdateIntervalMs = 50;
constexpr unsigned TagsPerClockRead = 256;
} // namespace

ColoringProgress::ColoringProgress(EditorFrame *frame) : frame_(frame) {
    if (!frame_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frame_->showProgress(QStringLiteral("Processing..."));
    sinceUpdate_.start();
}

ColoringProgress::~ColoringProgress() {
    if (!frame_)
        return;
    frame_->hideProgress();
    QApplication::restoreOverrideCursor();
}

TagProgress ColoringProgress::callback() {
    if (!frame_)
        return {};
    // The callback holds this, so it must not be called after the object is gone.
    return [this](qsizetype position, qsizetype length) { advance(position, length); };
}

void ColoringProgress::advance(qsizetype position, qsizetype length) {
    // The count is tested first, so the clock is read only on calls 256, 512 and so on.
    if (++calls_ % TagsPerClockRead != 0 || sinceUpdate_.elapsed() < UpdateIntervalMs)
        return;
    sinceUpdate_.restart();
    // Position 300 of 1200 gives 250; a length of 0 gives 0 instead of a division by zero.
    const double share = length > 0 ? 1000.0 * double(position) / double(length) : 0.0;
    frame_->setProgress(static_cast<int>(std::lround(share)));
    // Lets the bar repaint while keys and clicks wait in the queue.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tarvane
