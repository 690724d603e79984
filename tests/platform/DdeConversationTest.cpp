// Conversations with browsers over D-Bus: the bus names, a session bus with a stand-in
// browser on it, and the scripted conversation.

#include "platform/EventGuard.h"
#include "platform/ScriptedDde.h"
#include "support/DdePeer.h"
#include "support/TimerMark.h"
#include "support/Unscripted.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tarvane;
using tarvane::test::DdePeer;
using tarvane::test::TimerMark;

namespace {

// A service name is put in lower case after "dde.", its dots part the elements, and each other
// character outside ASCII letters, digits and '_' becomes one '_'. An element that would be empty
// or start with a digit gets a '_' in front. So "x.2y" gives "dde.x._2y", "a..b" gives
// "dde.a._.b", and the two non-ASCII letters of the German word give two underscores, counted by
// character and not by UTF-8 byte.
TEST(DdeBusNameTest, ServicesMapToValidBusNames) {
    const struct {
        QString service;
        QString busName;
    } cases[] = {
        {"viewer", "dde.viewer"},
        {"VIEWER", "dde.viewer"}, // service names do not depend on case
        {"Netscape", "dde.netscape"},
        {"my-browser", "dde.my_browser"},
        {"iexplore 5", "dde.iexplore_5"},
        {"under_score", "dde.under_score"},
        {"3dview", "dde._3dview"},
        {"007", "dde._007"},
        {"org.mozilla.firefox", "dde.org.mozilla.firefox"},
        {"x.2y", "dde.x._2y"},
        {"a..b", "dde.a._.b"},
        {".lead", "dde._.lead"},
        {"", "dde._"},
        {QString::fromUtf8("größe"), "dde.gr__e"},
        {"a/b:c", "dde.a_b_c"},
    };
    for (const auto &c : cases) {
        const QString name = DdeBusName(c.service);
        EXPECT_EQ(name, c.busName) << c.service.toStdString();
        // What the bus accepts: elements of letters, digits and '_', none starting with a digit.
        for (const QString &element : name.split(u'.')) {
            // split() keeps empty parts, so two dots in a row or a dot at the end would show up
            // here as an empty element.
            EXPECT_FALSE(element.isEmpty());
            EXPECT_FALSE(element.front().isDigit()) << name.toStdString();
            // isLetterOrNumber() accepts letters of other alphabets too, so the code must also be
            // below 128.
            for (QChar ch : element)
                EXPECT_TRUE((ch.isLetterOrNumber() && ch.unicode() < 128) || ch == u'_')
                    << name.toStdString();
        }
    }
}

// Counts the turns of the event loop (a timer's ticks) and whether the editor was busy at
// each.
class EventLoopTurns {
public:
    // The timer ticks only while an event loop runs on this thread, so the counts tell whether a
    // blocking call kept the loop going. An interval of 0 ticks on every pass of the loop, which
    // makes even a short run visible. The lambda holds this, and its connection ends with timer_.
    explicit EventLoopTurns(int intervalMs = 5) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            ++ticks;
            busyTicks += EditorBusy() ? 1 : 0;
        });
        timer_.start(intervalMs);
    }
    int ticks = 0;
    // Never more than ticks. The two are equal when the busy guard was held at every tick, which
    // says something only if ticks is above 0.
    int busyTicks = 0;

private:
    // Declared after the counters, so it is destroyed before them.
    QTimer timer_;
};

// Without a session bus nothing waits: the program is simply not there.
TEST(DbusDdeConversationTest, WithoutABusRequestsFindNoProgramAtOnce) {
    // The socket does not exist, so connecting fails at once. The connection is still registered
    // under its name, which is why the test ends by disconnecting that name.
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/tarvane-bus"), QStringLiteral("tarvane-no-bus"));
    ASSERT_FALSE(none.isConnected());
    DbusDdeConversation dde(none);
    EventLoopTurns turns(0); // every wait of a conversation runs the event loop
    const DdeResult result = dde.Request("viewer", "WWW_OpenURL", "file:///a.html,,-1", 5000);
    EXPECT_EQ(result.status, DdeStatus::NoService);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(dde.WaitForService("viewer", 5000));
    // Both calls were given 5000 ms. A timer of interval 0 would have ticked had either entered
    // the event loop, so zero ticks means both answered without waiting.
    EXPECT_EQ(turns.ticks, 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("tarvane-no-bus"));
}

class DbusPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp() keeps the test body from running, so a machine without the tool
        // reports a skip and not a failure.
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty())
            GTEST_SKIP() << "dbus-run-session is not installed";
    }
};

TEST_F(DbusPeerTest, ARequestReachesTheProgramOwningTheServiceName) {
    DdePeer peer("Viewer");
    ASSERT_TRUE(peer.Ready());
    DbusDdeConversation dde(peer.Connection());
    // Waiting until the name has an owner first means that a NoService below comes from the
    // service asked for and not from a peer still starting. The peer was made as "Viewer" and is
    // found as "viewer".
    ASSERT_TRUE(dde.WaitForService("viewer", 5000));

    // In the Ok rows the reply is the topic and the item joined by '|', which shows that both
    // arrived unchanged, blanks and quotes included. An empty errorHas means that the error text
    // is not checked.
    const struct {
        const char *name;
        QString service;
        QString topic;
        QString item;
        DdeStatus status;
        QString reply;
        QString errorHas;
    } cases[] = {
        {"OpenUrl", "viewer", "WWW_OpenURL", "file:///tmp/a.html,,-1", DdeStatus::Ok,
         "WWW_OpenURL|file:///tmp/a.html,,-1", ""},
        {"ServiceInAnyCase", "VIEWER", "WWW_Activate", "0xFFFFFFFF,0x0", DdeStatus::Ok,
         "WWW_Activate|0xFFFFFFFF,0x0", ""},
        {"BlanksAndQuotesKept", "viewer", "WWW_OpenURL", " \"a b\" ", DdeStatus::Ok,
         "WWW_OpenURL| \"a b\" ", ""},
        {"ErrorReply", "viewer", "Fail", "x", DdeStatus::Failed, "", "dde.Error.Refused"},
        {"NoOneOwnsTheName", "mosaic", "WWW_OpenURL", "x", DdeStatus::NoService, "",
         "org.freedesktop.DBus.Error"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Well before the time-out: Qt may end a wait of seconds a twentieth early.
        const TimerMark nearTheTimeOut(4000);
        const DdeResult result = dde.Request(c.service, c.topic, c.item, 5000);
        EXPECT_EQ(result.status, c.status) << result.error.toStdString();
        EXPECT_EQ(result.ok(), c.status == DdeStatus::Ok);
        EXPECT_EQ(result.reply, c.reply);
        if (!QString(c.errorHas).isEmpty()) {
            EXPECT_TRUE(result.error.contains(c.errorHas)) << result.error.toStdString();
        }
        EXPECT_FALSE(nearTheTimeOut.Passed()); // the answer ended the wait, not the time-out
    }
}

TEST_F(DbusPeerTest, ASlowProgramEndsTheRequestAtTheTimeOut) {
    // The peer owns its name from the start but answers 1500 ms after a call. The request below
    // gives it 300 ms.
    DdePeer peer("slow", 0, 1500);
    ASSERT_TRUE(peer.Ready());
    DbusDdeConversation dde(peer.Connection());
    ASSERT_TRUE(dde.WaitForService("slow", 5000));
    const TimerMark reply(1500); // when the program answers
    const DdeResult result = dde.Request("slow", "WWW_OpenURL", "x", 300);
    // Failed and not NoService: the name has an owner, which just did not answer in time.
    EXPECT_EQ(result.status, DdeStatus::Failed);
    EXPECT_TRUE(result.error.contains("NoReply")) << result.error.toStdString();
    // The mark was set before the request, so the call came back before the answer was due.
    EXPECT_FALSE(reply.Passed());
}

TEST_F(DbusPeerTest, WaitingEndsWhenTheProgramComesOrTheTimeIsUp) {
    // This peer is ready at once but takes its name 400 ms later, which leaves a time in which the
    // service is not there.
    DdePeer peer("late", 400);
    ASSERT_TRUE(peer.Ready());
    DbusDdeConversation dde(peer.Connection());
    // The time-out of 2000 ms is longer than the 400 ms the peer needs, yet the answer is
    // NoService: a request does not wait for a program to come. That is what WaitForService() is
    // for.
    EXPECT_EQ(dde.Request("late", "WWW_OpenURL", "x", 2000).status, DdeStatus::NoService);

    {
        const TimerMark nearTheTimeOut(8000);
        EXPECT_TRUE(dde.WaitForService("late", 10000));
        EXPECT_FALSE(nearTheTimeOut.Passed()); // the program's coming ended the wait
    }
    EXPECT_TRUE(dde.Request("late", "WWW_OpenURL", "x", 2000).ok());

    // The two marks bracket the time-out of 300 ms. The lower one leaves room for a timer that
    // ends a twentieth early, at 285 ms, and the upper one for a slow machine.
    const TimerMark nearlyTheTimeOut(250);
    const TimerMark wellAfterTheTimeOut(3000);
    EXPECT_FALSE(dde.WaitForService("never", 300));
    EXPECT_TRUE(nearlyTheTimeOut.Passed());
    EXPECT_FALSE(wellAfterTheTimeOut.Passed());
}

TEST_F(DbusPeerTest, WaitsRunTheEventLoopAndHoldTheBusyGuard) {
    // The name comes after 300 ms and the answer after 500 ms, so both waits last many intervals
    // of the 5 ms timer.
    DdePeer peer("slow", 300, 500);
    ASSERT_TRUE(peer.Ready());
    DbusDdeConversation dde(peer.Connection());
    {
        EventLoopTurns turns;
        EXPECT_TRUE(dde.WaitForService("slow", 10000));
        // Checked before the comparison below, which would also hold with no ticks at all.
        EXPECT_GT(turns.ticks, 0);
        EXPECT_EQ(turns.busyTicks, turns.ticks);
    }
    {
        EventLoopTurns turns;
        const DdeResult result = dde.Request("slow", "WWW_OpenURL", "x", 10000);
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_EQ(result.reply, "WWW_OpenURL|x");
        EXPECT_GT(turns.ticks, 0);
        EXPECT_EQ(turns.busyTicks, turns.ticks);
    }
    // The guard must be let go when a wait ends, or the editor would stay busy.
    EXPECT_FALSE(EditorBusy());
}

TEST_F(DbusPeerTest, AHugeAnswerOrAFloodOfCallsIsTakenWithTheEventLoopRunning) {
    DdePeer peer("hostile", 0, 100);
    ASSERT_TRUE(peer.Ready());
    DbusDdeConversation dde(peer.Connection());
    ASSERT_TRUE(dde.WaitForService("hostile", 5000));
    // 4194304 as text: the item tells the peer how long an answer to send.
    const QString huge = QString::number(4 * 1024 * 1024);
    // A reply longer than kMaxDdeTextLength is cut to that length, and the request still counts as
    // Ok. The 11 of the last row is the length of "Flood|20000", 5 + 1 + 5.
    const struct {
        const char *name;
        QString topic;
        QString item;
        DdeStatus status;
        qsizetype replyLength;
        QString errorStart;
    } cases[] = {
        {"HugeReply", "Big", huge, DdeStatus::Ok, kMaxDdeTextLength, ""},
        {"HugeError", "BigFail", huge, DdeStatus::Failed, 0, "dde.Error.Big: xxx"},
        {"Flood", "Flood", "20000", DdeStatus::Ok, 11, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EventLoopTurns turns;
        const DdeResult result = dde.Request("hostile", c.topic, c.item, 20000);
        // Just the start of the error is printed, since it can be very long here.
        EXPECT_EQ(result.status, c.status) << result.error.left(200).toStdString();
        EXPECT_EQ(result.reply.size(), c.replyLength);
        EXPECT_LE(result.error.size(), kMaxDdeTextLength);
        // With an empty errorStart both sides are empty, so the Ok rows pass.
        EXPECT_EQ(result.error.left(c.errorStart.size()), c.errorStart);
        EXPECT_GT(turns.ticks, 0);
    }
}

TEST(ScriptedDdeTest, AnswersFromItsQueueAndRecordsRequests) {
    ScriptedDde dde;
    ScopedDdeConversation use(dde);
    test::CatchUnscripted unscripted;
    // Requests and waits have queues of their own, each answered in the order it was filled.
    dde.results.enqueue({DdeStatus::NoService, "", ""});
    dde.results.enqueue({DdeStatus::Ok, "done", ""});
    dde.waitResults.enqueue(true);

    EXPECT_EQ(Dde().Request("viewer", "WWW_OpenURL", "file:///a.html,,-1").status,
              DdeStatus::NoService);
    EXPECT_TRUE(Dde().WaitForService("viewer", 5000));
    const DdeResult answered = Dde().Request("viewer", "WWW_Activate", "0xFFFFFFFF,0x0", 100);
    EXPECT_TRUE(answered.ok());
    EXPECT_EQ(answered.reply, "done");
    EXPECT_FALSE(Dde().WaitForService("viewer", 10)); // nothing left: the program did not come
    // A wait with an empty queue answers false without counting as unexpected, unlike a request.
    EXPECT_FALSE(dde.AnyUnexpected());
    EXPECT_TRUE(unscripted.reports.isEmpty());

    // The third request finds the queue empty: it gets NoService, is marked unexpected and is
    // reported.
    EXPECT_EQ(Dde().Request("viewer", "WWW_OpenURL", "x").status, DdeStatus::NoService);
    EXPECT_TRUE(dde.AnyUnexpected());
    EXPECT_EQ(unscripted.reports.size(), 1);
    // With a default result set, a request beyond the queue is answered from it and is no longer
    // reported, so the count of reports stays at 1.
    dde.defaultResult = DdeResult{DdeStatus::Ok, "", ""};
    EXPECT_TRUE(Dde().Request("viewer", "WWW_OpenURL", "y").ok());
    EXPECT_EQ(unscripted.reports.size(), 1);

    // Unexpected requests are recorded too, in call order: index 2 is the unscripted "x" and index
    // 3 the "y" answered by default.
    ASSERT_EQ(dde.requests.size(), 4);
    EXPECT_EQ(dde.requests[1].topic, "WWW_Activate");
    EXPECT_EQ(dde.requests[1].item, "0xFFFFFFFF,0x0");
    EXPECT_EQ(dde.requests[1].timeoutMs, 100);
    EXPECT_TRUE(dde.requests[2].unexpected);
    EXPECT_FALSE(dde.requests[3].unexpected);
    ASSERT_EQ(dde.waits.size(), 2);
    EXPECT_EQ(dde.waits[0].ms, 5000);
}

TEST(ScriptedDdeTest, ScopeRestoresTheBusConversation) {
    EXPECT_EQ(InstalledDdeConversation(), nullptr);
    {
        // Declared before the scope object, so that it is destroyed after the scope has taken it
        // out of use.
        ScriptedDde dde;
        ScopedDdeConversation use(dde);
        EXPECT_EQ(&Dde(), &dde);
    }
    EXPECT_EQ(InstalledDdeConversation(), nullptr);
}

} // namespace
