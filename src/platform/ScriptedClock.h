#pragma once
// A clock for tests: the time is what the test sets, and timers fire only when the test
// moves the clock on or fires them.
//
//     ScriptedClock clock;
//     ScopedClockService use(clock);
//     clock.now = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));
//     ... start the splash ...
//     clock.Advance(4999); // nothing yet
//     clock.Advance(1);    // the five-second timer fires

#include "platform/Clock.h"
#include "platform/ScopedService.h"

#include <QList>

namespace tarvane {

struct ScriptedTimer {
    TimerId id = 0;
    int interval = 0;
    QDateTime due;
    bool hasContext = false;
    QPointer<QObject> context;
    std::function<void()> fire;
    enum class State { Running, Fired, Stopped } state = State::Running;
};

class ScriptedClock : public ClockService {
public:
    ScriptedClock();
    QDateTime Now() override { return now; }
    TimerId StartTimer(int ms, QObject *context, std::function<void()> fire) override;
    void StopTimer(TimerId id) override;
    bool IsTimerRunning(TimerId id) const override;

    // Moves the clock on by ms and fires, in the order they fall due, the timers due by then
    // (timers started while firing included).
    void Advance(qint64 ms);
    // Moves the clock to the earliest running timer and fires it; false when none runs.
    bool FireNext();
    int RunningCount() const;
    // The timer with this id (started by the code under test); nullptr for an unknown id.
    const ScriptedTimer *Timer(TimerId id) const;

    QDateTime now;
    QList<ScriptedTimer> timers; // every timer started, in order

private:
    ScriptedTimer *Earliest();
    void Fire(ScriptedTimer &timer);
};

using ScopedClockService = ScopedService<ClockService, SetClockService, InstalledClockService>;

} // namespace tarvane
