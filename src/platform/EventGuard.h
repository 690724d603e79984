#pragma once
// Work that lets the event loop run in its middle (a huge text going into its box piece by
// piece, a whole document coloured with its progress shown, a conversation with a browser
// waiting for its answer) marks the editor busy. While it is busy, nothing that arrives from
// a timer, a bus reply, the user or the window system may close or switch document windows
// or close the frame: such steps wait until the work is over, so that the work never
// continues on a window that has gone. Every wait that runs events holds a BusyScope; the
// platform's own waits (platform/DdeConversation.h) hold one themselves.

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

// Runs work on a thread of its own and waits for it while this thread handles every event
// but the user's input, holding a BusyScope: the window goes on painting while a large file
// is read or a slow program answers. What work throws is thrown here.
void RunAsideWhileEventsRun(const std::function<void()> &work);

} // namespace tarvane
