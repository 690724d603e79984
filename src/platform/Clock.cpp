/*
 * Tells the time and runs single-shot timers behind a replaceable service. timers_ maps an id to a
 * weak pointer, and the entry is erased when the timer fires or is stopped.
 */
#include "platform/Clock.h"

#include <QTimer>

namespace tarvane {

namespace {
ClockService *installedService = nullptr;
}

QtClockService::~QtClockService() {
    // Timers owned by a context are deleted here too, because their callbacks use this service;
    // pointers to timers already gone are null.
    for (auto &[id, timer] : timers_)
        delete timer.data();
}

QDateTime QtClockService::Now() {
    return QDateTime::currentDateTime();
}

TimerId QtClockService::StartTimer(int ms, QObject *context, std::function<void()> fire) {
    const TimerId id = ++lastId_;
    // A timer owned by its context goes with it; so does the connection.
    auto *timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setInterval(ms);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, fire = std::move(fire)] {
        // Erased before fire runs, so within fire the id already counts as not running.
        timers_.erase(id);
        // Deleting the timer at once would destroy this running lambda, and fire with it.
        timer->deleteLater();
        if (fire)
            fire();
    });
    timers_[id] = timer;
    timer->start();
    return id;
}

void QtClockService::StopTimer(TimerId id) {
    const auto found = timers_.find(id);
    if (found == timers_.end())
        return;
    if (QTimer *timer = found->second.data()) {
        timer->stop();
        timer->deleteLater();
    }
    timers_.erase(found);
}

bool QtClockService::IsTimerRunning(TimerId id) const {
    const auto found = timers_.find(id);
    return found != timers_.end() && found->second && found->second->isActive();
}

ClockService &Clock() {
    if (installedService)
        return *installedService;
    static QtClockService qtService;
    return qtService;
}

void SetClockService(ClockService *service) {
    installedService = service;
}

ClockService *InstalledClockService() {
    return installedService;
}

} // namespace tarvane
