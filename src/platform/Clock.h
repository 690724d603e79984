#pragma once
// The date and time, and single-shot timers (the splash's five seconds). Timers fire on the
// user-interface thread from the event loop.
//
//     timer_ = Clock().StartTimer(5000, this, [this] { CloseSplash(); });
//     ...
//     if (Clock().IsTimerRunning(timer_)) Clock().StopTimer(timer_);

#include <QDateTime>
#include <QPointer>
#include <functional>
#include <map>

class QTimer;

namespace tarvane {

// 0 is no timer.
using TimerId = int;

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual QDateTime Now() = 0;
    // Calls fire once, ms milliseconds from now, unless the timer is stopped first or
    // context (when given) has been destroyed by then.
    virtual TimerId StartTimer(int ms, QObject *context, std::function<void()> fire) = 0;
    // Stops a timer that has not fired; does nothing for one that has fired or is stopped.
    virtual void StopTimer(TimerId id) = 0;
    // Started and neither fired nor stopped.
    virtual bool IsTimerRunning(TimerId id) const = 0;
};

// The system clock and QTimer.
class QtClockService : public ClockService {
public:
    ~QtClockService() override;
    QDateTime Now() override;
    TimerId StartTimer(int ms, QObject *context, std::function<void()> fire) override;
    void StopTimer(TimerId id) override;
    bool IsTimerRunning(TimerId id) const override;

private:
    std::map<TimerId, QPointer<QTimer>> timers_;
    TimerId lastId_ = 0;
};

ClockService &Clock();
// Replaces the service (not owned); nullptr restores the Qt one.
void SetClockService(ClockService *service);
// The service set with SetClockService, or nullptr while the Qt one is in use.
ClockService *InstalledClockService();

} // namespace tarvane
