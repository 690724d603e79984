#include "platform/DdeConversation.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusReply>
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

    QDBusMessage call = QDBusMessage::createMethodCall(
        name, QString::fromLatin1(kObjectPath), QString::fromLatin1(kInterface),
        QString::fromLatin1(kMethod));
    call << topic << item;
    call.setAutoStartService(false); // ask a running program only
    // Block: no events are handled while waiting, and the wait ends at the time-out.
    const QDBusMessage answer = connection_.call(call, QDBus::Block, timeoutMs);

    switch (answer.type()) {
    case QDBusMessage::ReplyMessage: {
        const QList<QVariant> arguments = answer.arguments();
        return {DdeStatus::Ok, arguments.isEmpty() ? QString() : arguments.first().toString(),
                QString()};
    }
    case QDBusMessage::ErrorMessage: {
        const QString error = answer.errorName() + QStringLiteral(": ") + answer.errorMessage();
        const QDBusError::ErrorType type = QDBusError(answer).type();
        if (type == QDBusError::ServiceUnknown ||
            answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            return NoService(error);
        return {DdeStatus::Failed, QString(), error};
    }
    default:
        return {DdeStatus::Failed, QString(), connection_.lastError().message()};
    }
}

bool DbusDdeConversation::Owned(const QString &busName) {
    const QDBusReply<bool> reply = connection_.interface()->isServiceRegistered(busName);
    return reply.isValid() && reply.value();
}

bool DbusDdeConversation::WaitForService(const QString &service, int ms) {
    if (!connection_.isConnected())
        return false;
    const QString name = DdeBusName(service);
    if (name.size() > kMaxBusNameLength)
        return false;

    QEventLoop loop;
    QDBusServiceWatcher watcher(name, connection_, QDBusServiceWatcher::WatchForRegistration);
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    if (Owned(name))
        return true;
    // The watcher's signal may come before its match rule is in place on the bus: look again
    // now and then as well.
    const QDeadlineTimer deadline(ms);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (deadline.hasExpired() || Owned(name))
            loop.quit();
    });
    poll.start(std::clamp(ms / 10, 10, 100));
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return Owned(name);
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
