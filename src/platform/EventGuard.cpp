#include "platform/EventGuard.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <future>
#include <vector>

namespace tarvane {

namespace {

int g_depth = 0;
std::vector<std::function<void()>> g_waiting;

void RunWaiting() {
    if (g_depth > 0)
        return;
    std::vector<std::function<void()>> work;
    work.swap(g_waiting);
    for (auto &step : work)
        RunWhenIdle(std::move(step)); // a step may make the editor busy again
}

} // namespace

BusyScope::BusyScope() {
    ++g_depth;
}

BusyScope::~BusyScope() {
    if (--g_depth > 0)
        return;
    // The user's input held back meanwhile (ExcludeUserInputEvents) is handled at the next
    // turn of the event loop. Qt's GLib event loop waits for a new wake-up before it looks
    // at the window system's queue again, and a key pressed during the work would otherwise
    // wait there until the next input arrives (offscreen: for ever).
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
    if (!g_waiting.empty())
        QTimer::singleShot(0, [] { RunWaiting(); });
}

bool EditorBusy() {
    return g_depth > 0;
}

void RunWhenIdle(std::function<void()> work) {
    if (g_depth > 0) {
        g_waiting.push_back(std::move(work));
        return;
    }
    work();
}

void RunAsideWhileEventsRun(const std::function<void()> &work) {
    const BusyScope busy; // the events run below must not close a window or the frame
    std::future<void> running = std::async(std::launch::async, work);
    while (running.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    running.get();
}

} // namespace tarvane
