#pragma once
// Work that lets the event loop run in its middle (a huge text going into its box piece by
// piece, a whole document coloured with its progress shown) marks the editor busy. While
// it is busy, nothing that arrives from a timer, a bus reply or the window system may close
// or switch document windows: such steps wait until the work is over, so that the work
// never continues on a window that has gone.

#include <functional>

namespace tarvane {

class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;
};

bool EditorBusy();
// Runs work now when the editor is not busy, else right after the outermost busy work
// ends (from the event loop, in the order asked).
void RunWhenIdle(std::function<void()> work);

} // namespace tarvane
