#pragma once
// A moment on the event loop's clock that a test measures waits and timers against, by the
// order of events rather than by elapsed milliseconds: a precise single-shot timer started
// when the mark is made. Qt fires the timers that are due in the order they fall due, so a
// timer of 50 ms that fires after a mark of 45 ms was not much early, and a wait that
// returns before a mark of its time-out has passed was ended by something else.

#include <QTimer>

namespace tarvane::test {

class TimerMark {
public:
    explicit TimerMark(int ms) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { fired_ = true; });
        timer_.start(ms);
    }
    TimerMark(const TimerMark &) = delete;
    TimerMark &operator=(const TimerMark &) = delete;

    // Its timer has fired, or is due (a wait that ran no events meanwhile has not let it).
    bool Passed() const { return fired_ || (timer_.isActive() && timer_.remainingTime() == 0); }

private:
    QTimer timer_;
    bool fired_ = false;
};

} // namespace tarvane::test
