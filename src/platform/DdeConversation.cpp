#include "platform/DdeConversation.h"

#include "platform/EventGuard.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace tarvane {

namespace {
DdeConversation *installedConversation = nullptr;

bool AsciiLetterOrDigit(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

DdeResult NoService(const QString &why) {
    return {DdeStatus::NoService, QString(), why};
}

// A program's text as far as a result keeps it: a huge reply is not copied.
QString Bounded(const QString &text) {
    return text.size() > kMaxDdeTextLength ? text.first(kMaxDdeTextLength) : text;
}

// Runs the event loop until the call has its answer, an error reply or its time-out. The
// caller holds a BusyScope.
void AwaitAnswer(const QDBusPendingCall &pending) {
    if (pending.isFinished())
        return;
    QEventLoop loop;
    QDBusPendingCallWatcher watcher(pending);
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    // The watcher is told of an answer from the event loop, also of one that came just now.
    if (!pending.isFinished())
        loop.exec();
}

// How long a question to the bus itself (has a name an owner?) may take.
constexpr int kOwnerQueryTimeoutMs = 2000;
} // namespace

QString DdeBusName(const QString &service) {
    QStringList elements{QStringLiteral("dde")};
    for (const QString &part : service.toLower().split(u'.')) {
        QString element;
        for (QChar c : part)
            element += AsciiLetterOrDigit(c) || c == u'_' ? c : QChar(u'_');
        if (element.isEmpty() || element.front().isDigit())
            element.prepend(u'_');
        elements << element;
    }
    return elements.join(u'.');
}

DbusDdeConversation::DbusDdeConversation() : connection_(QDBusConnection::sessionBus()) {}

DbusDdeConversation::DbusDdeConversation(const QDBusConnection &connection)
    : connection_(connection) {}

DdeResult DbusDdeConversation::Request(const QString &service, const QString &topic,
                                       const QString &item, int timeoutMs) {
    if (!connection_.isConnected())
        return NoService(QStringLiteral("No session bus: ") + connection_.lastError().message());
    const QString name = DdeBusName(service);
    if (name.size() > kMaxBusNameLength)
        return NoService(QStringLiteral("The service name is too long: ") + service);

    QDBusMessage call = QDBusMessage::createMethodCall(name, QString::fromLatin1(kObjectPath),
                                                       QString::fromLatin1(kInterface),
                                                       QString::fromLatin1(kMethod));
    call << topic << item;
    call.setAutoStartService(false); // ask a running program only
    // The answer is awaited with the event loop running: the windows repaint and take input
    // while a browser takes its time, and none of them closes meanwhile.
    const BusyScope busy;
    const QDBusPendingCall pending =
        connection_.asyncCall(call, timeoutMs < 0 ? kDdeRequestTimeoutMs : timeoutMs);
    AwaitAnswer(pending);
    const QDBusMessage answer = pending.reply();

    switch (answer.type()) {
    case QDBusMessage::ReplyMessage: {
        const QList<QVariant> arguments = answer.arguments();
        return {DdeStatus::Ok,
                arguments.isEmpty() ? QString() : Bounded(arguments.first().toString()), QString()};
    }
    case QDBusMessage::ErrorMessage: {
        const QString error =
            Bounded(answer.errorName() + QStringLiteral(": ") + Bounded(answer.errorMessage()));
        const QDBusError::ErrorType type = QDBusError(answer).type();
        if (type == QDBusError::ServiceUnknown ||
            answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            return NoService(error);
        return {DdeStatus::Failed, QString(), error};
    }
    default:
        return {DdeStatus::Failed, QString(), Bounded(connection_.lastError().message())};
    }
}

bool DbusDdeConversation::Owned(const QString &busName, int timeoutMs) {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << busName;
    const QDBusPendingCall pending = connection_.asyncCall(ask, std::max(timeoutMs, 1));
    AwaitAnswer(pending);
    const QDBusMessage answer = pending.reply();
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty() &&
           answer.arguments().first().toBool();
}

bool DbusDdeConversation::WaitForService(const QString &service, int ms) {
    if (!connection_.isConnected())
        return false;
    const QString name = DdeBusName(service);
    if (name.size() > kMaxBusNameLength)
        return false;

    // Every question to the bus below is awaited with the event loop running, as a request is.
    const BusyScope busy;
    QEventLoop loop;
    QDBusServiceWatcher watcher(name, connection_, QDBusServiceWatcher::WatchForRegistration);
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    if (Owned(name, kOwnerQueryTimeoutMs))
        return true;
    // The watcher's signal may come before its match rule is in place on the bus: look again
    // now and then as well.
    const QDeadlineTimer deadline(ms);
    bool done = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!done && (deadline.hasExpired() || Owned(name, kOwnerQueryTimeoutMs)))
            done = true;
        if (done)
            loop.quit();
    });
    poll.start(std::clamp(ms / 10, 10, 100));
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return Owned(name, kOwnerQueryTimeoutMs);
}

DdeConversation &Dde() {
    if (installedConversation)
        return *installedConversation;
    static DbusDdeConversation dbusConversation;
    return dbusConversation;
}

void SetDdeConversation(DdeConversation *conversation) {
    installedConversation = conversation;
}

DdeConversation *InstalledDdeConversation() {
    return installedConversation;
}

} // namespace tarvane
