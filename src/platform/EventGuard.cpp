#include "platform/EventGuard.h"

#include <QTimer>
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
    if (--g_depth == 0 && !g_waiting.empty())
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

} // namespace tarvane
