// The clock: the time and single-shot timers, real and scripted.

#include "platform/ScriptedClock.h"
#include "support/TimerMark.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tarvane;
using tarvane::test::TimerMark;

namespace {

// The reading is bracketed by two direct ones, so no tolerance is needed.
TEST(QtClockTest, NowIsTheSystemTime) {
    QtClockService clock;
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = clock.Now();
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST(QtClockTest, ATimerFiresOnceAfterItsInterval) {
    QtClockService clock;
    // Both marks are set before the timer starts: the callback must run after the first and before
    // the second, a window of 45 to 150 around the interval of 50.
    const TimerMark early(45); // timers may be a little early, never much
    const TimerMark later(150);
    int fired = 0;
    // These two start with the values that fail the checks below, so a callback that did not run
    // cannot pass them.
    bool earlyPassedWhenFired = false;
    bool laterPassedWhenFired = true;
    const TimerId id = clock.StartTimer(50, nullptr, [&] {
        ++fired;
        earlyPassedWhenFired = early.Passed();
        laterPassedWhenFired = later.Passed();
    });
    EXPECT_NE(id, 0);
    EXPECT_TRUE(clock.IsTimerRunning(id));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, 5000));
    // Keeps the event loop running after the first firing, so that a repeating timer would fire
    // again and raise the count above 1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.Passed(); }, 5000));
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(earlyPassedWhenFired);
    EXPECT_FALSE(laterPassedWhenFired);
    EXPECT_FALSE(clock.IsTimerRunning(id));
    clock.StopTimer(id); // fired already: nothing happens
}

// Stopping a timer and destroying its owner both cancel it at once: IsTimerRunning is already
// false before the event loop runs.
TEST(QtClockTest, AStoppedTimerOrOneWhoseOwnerIsGoneNeverFires) {
    QtClockService clock;
    int fired = 0;
    const TimerId stopped = clock.StartTimer(20, nullptr, [&] { ++fired; });
    auto owner = std::make_unique<QObject>();
    const TimerId orphan = clock.StartTimer(20, owner.get(), [&] { ++fired; });
    bool otherFired = false;
    // A control with the same interval. Without it, a count of 0 could merely mean that the wait
    // was too short.
    const TimerId other = clock.StartTimer(20, nullptr, [&] { otherFired = true; });
    EXPECT_NE(stopped, orphan);
    EXPECT_NE(orphan, other);
    clock.StopTimer(stopped);
    owner.reset();
    EXPECT_FALSE(clock.IsTimerRunning(stopped));
    EXPECT_FALSE(clock.IsTimerRunning(orphan));
    EXPECT_TRUE(clock.IsTimerRunning(other));
    // The timer started last with the same interval has fired: the other two were due.
    const TimerMark later(60);
    EXPECT_TRUE(QTest::qWaitFor([&] { return otherFired && later.Passed(); }, 5000));
    EXPECT_EQ(fired, 0);
    // Stopping an id that names no timer must be harmless, so callers need not check first.
    clock.StopTimer(0);     // no timer
    clock.StopTimer(12345); // unknown
}

// The scripted time moves only when the test sets or advances it. Here 2500 ms carry 23:59:58 over
// the year's end to 00:00:00.500.
TEST(ScriptedClockTest, TimeIsWhatTheTestSets) {
    ScriptedClock clock;
    ScopedClockService use(clock);
    const QDateTime start(QDate(1999, 12, 31), QTime(23, 59, 58));
    clock.now = start;
    EXPECT_EQ(Clock().Now(), start);
    clock.Advance(2500);
    EXPECT_EQ(Clock().Now(), start.addMSecs(2500));
}

// A timer fires once the total advance reaches its interval, the exact moment included: 4999 is
// too little, while 2000 + 2999 + 1 is enough.
TEST(ScriptedClockTest, TimersFireWhenTheClockReachesThem) {
    const struct {
        const char *name;
        QList<qint64> steps; // Advance calls
        bool stopFirst;      // the test stops the timer before moving the clock
        int fired;
    } cases[] = {
        {"NotYet", {4999}, false, 0},
        {"Exactly", {5000}, false, 1},
        {"InSteps", {2000, 2999, 1}, false, 1},
        {"Later", {60000}, false, 1},
        {"OnceOnly", {5000, 5000, 5000}, false, 1},
        {"Stopped", {5000}, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedClock clock;
        ScopedClockService use(clock);
        int fired = 0;
        QDateTime firedAt;
        const QDateTime start = clock.now;
        const TimerId id = Clock().StartTimer(5000, nullptr, [&] {
            ++fired;
            firedAt = Clock().Now();
        });
        EXPECT_TRUE(Clock().IsTimerRunning(id));
        if (c.stopFirst)
            Clock().StopTimer(id);
        for (qint64 step : c.steps)
            clock.Advance(step);
        EXPECT_EQ(fired, c.fired);
        // Still running only if it neither fired nor was stopped, which is the "NotYet" row alone.
        EXPECT_EQ(Clock().IsTimerRunning(id), c.fired == 0 && !c.stopFirst);
        if (fired) {
            // In the "Later" row the clock moves 60000 in one step, yet the callback sees start +
            // 5000. Advance therefore halts at the due time before it goes on.
            EXPECT_EQ(firedAt, start.addMSecs(5000)); // the clock reads its due time
        }
    }
}

// Timers due at the same moment fire in the order they were started, as the two at 300 show.
TEST(ScriptedClockTest, TimersFireInTheOrderTheyFallDue) {
    ScriptedClock clock;
    QStringList order;
    clock.StartTimer(300, nullptr, [&] { order << "300"; });
    clock.StartTimer(100, nullptr, [&] {
        order << "100";
        // Started from inside a callback during the same Advance. It counts from 100, the due time
        // of the outer timer, so it fires at 150. Counted from the end of the step it would be due
        // at 550 and stay pending.
        clock.StartTimer(50, nullptr, [&] { order << "100+50"; }); // due at 150
    });
    clock.StartTimer(300, nullptr, [&] { order << "300 second"; });
    clock.StartTimer(1000, nullptr, [&] { order << "1000"; });
    EXPECT_EQ(clock.RunningCount(), 4);
    clock.Advance(500);
    EXPECT_EQ(order, (QStringList{"100", "100+50", "300", "300 second"}));
    EXPECT_EQ(clock.RunningCount(), 1);
    // FireNext moves the clock to the next due time by itself, here from 500 to 1000, and returns
    // false when no timer is left.
    EXPECT_TRUE(clock.FireNext());
    EXPECT_EQ(order.last(), "1000");
    // A new ScriptedClock supplies the start time, which works because each one begins at the same
    // moment.
    EXPECT_EQ(clock.now, ScriptedClock().now.addMSecs(1000));
    EXPECT_FALSE(clock.FireNext());
}

// The owner's end suppresses the callback, but the timer's record can still be looked up by id. An
// unknown id gives null.
TEST(ScriptedClockTest, ATimerWhoseOwnerIsGoneDoesNotFire) {
    ScriptedClock clock;
    int fired = 0;
    auto owner = std::make_unique<QObject>();
    const TimerId id = clock.StartTimer(10, owner.get(), [&] { ++fired; });
    owner.reset();
    clock.Advance(10);
    EXPECT_EQ(fired, 0);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(clock.Timer(id), nullptr);
    EXPECT_EQ(clock.Timer(id)->interval, 10);
    EXPECT_EQ(clock.Timer(99), nullptr);
}

TEST(ScriptedClockTest, ScopeRestoresTheSystemClock) {
    EXPECT_EQ(InstalledClockService(), nullptr);
    EXPECT_NE(dynamic_cast<QtClockService *>(&Clock()), nullptr);
    {
        ScriptedClock clock;
        // Declared after the clock, so the override is removed while the clock it points to still
        // exists.
        ScopedClockService use(clock);
        EXPECT_EQ(&Clock(), &clock);
    }
    EXPECT_EQ(InstalledClockService(), nullptr);
}

} // namespace
