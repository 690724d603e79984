/*
 * Runs timers against a simulated time that moves only when told to. Starting a timer appends a
 * record to a list that this code never shortens, so an id is the record's position plus one and
 * finished timers can still be looked up. Advance and FireNext both pick the earliest running
 * record, move the time to its due moment and hand it to Fire.
 */
#include "platform/ScriptedClock.h"

#include <algorithm>

namespace tarvane {

ScriptedClock::ScriptedClock() : now(QDate(2001, 2, 3), QTime(4, 5, 6)) {}

TimerId ScriptedClock::StartTimer(int ms, QObject *context, std::function<void()> fire) {
    ScriptedTimer timer;
    timer.id = TimerId(timers.size()) + 1;
    timer.interval = ms;
    // A negative delay falls due at once, while interval keeps the value as it was passed.
    timer.due = now.addMSecs(std::max(ms, 0));
    // Kept apart from the pointer, which turns null when the context is destroyed: Fire must tell
    // that case from a timer started without a context.
    timer.hasContext = context != nullptr;
    timer.context = context;
    timer.fire = std::move(fire);
    timers.append(std::move(timer));
    return timers.last().id;
}

void ScriptedClock::StopTimer(TimerId id) {
    if (id >= 1 && id <= timers.size() && timers[id - 1].state == ScriptedTimer::State::Running)
        timers[id - 1].state = ScriptedTimer::State::Stopped;
}

bool ScriptedClock::IsTimerRunning(TimerId id) const {
    const ScriptedTimer *timer = Timer(id);
    return timer && timer->state == ScriptedTimer::State::Running;
}

const ScriptedTimer *ScriptedClock::Timer(TimerId id) const {
    return id >= 1 && id <= timers.size() ? &timers[id - 1] : nullptr;
}

int ScriptedClock::RunningCount() const {
    return int(std::count_if(timers.begin(), timers.end(), [](const ScriptedTimer &timer) {
        return timer.state == ScriptedTimer::State::Running;
    }));
}

// Among timers due at the same moment the strict comparison keeps the one started first.
ScriptedTimer *ScriptedClock::Earliest() {
    ScriptedTimer *earliest = nullptr;
    for (ScriptedTimer &timer : timers)
        if (timer.state == ScriptedTimer::State::Running && (!earliest || timer.due < earliest->due))
            earliest = &timer;
    return earliest;
}

void ScriptedClock::Fire(ScriptedTimer &timer) {
    // Marked before the callback runs, so that a nested Advance or FireNext cannot pick this timer
    // again.
    timer.state = ScriptedTimer::State::Fired;
    if (timer.hasContext && !timer.context)
        return; // its owner is gone: a real timer would have gone with it
    // Copied: firing may start timers, which moves the list.
    const std::function<void()> fire = timer.fire;
    if (fire)
        fire();
}

void ScriptedClock::Advance(qint64 ms) {
    const QDateTime until = now.addMSecs(ms);
    // Searched afresh each round because a callback may start or stop timers. In Advance(100), a
    // timer due at 30 that starts one of 50 ms has it due at 80, so both fire.
    while (ScriptedTimer *timer = Earliest()) {
        if (timer->due > until)
            break;
        now = timer->due;
        Fire(*timer);
    }
    now = until;
}

bool ScriptedClock::FireNext() {
    ScriptedTimer *timer = Earliest();
    if (!timer)
        return false;
    // A timer already overdue fires without turning the time back.
    if (timer->due > now)
        now = timer->due;
    Fire(*timer);
    return true;
}

} // namespace tarvane
