#pragma once
// A stand-in browser on a session bus of its own, for tests of conversations over D-Bus.

#include "platform/DdeConversation.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>

namespace tarvane::test {

// A session bus of its own (dbus-run-session) with the stand-in browser on it, owning the
// bus name of a service.
class DdePeer {
public:
    DdePeer(const QString &service, int ownAfterMs = 0, int replyAfterMs = 0)
        : service_(service), connectionName_(QStringLiteral("tarvane-dde-test-%1").arg(++count_)) {
        process_.start(QStringLiteral("dbus-run-session"),
                       {QStringLiteral("--"), QStringLiteral(TARVANE_DDE_TEST_PEER),
                        DdeBusName(service), QString::number(ownAfterMs),
                        QString::number(replyAfterMs)});
        if (!process_.waitForStarted(5000))
            return;
        QElapsedTimer elapsed;
        elapsed.start();
        while (!process_.canReadLine() && elapsed.elapsed() < 10000)
            process_.waitForReadyRead(200);
        address_ = QString::fromUtf8(process_.readLine()).trimmed();
        if (address_.isEmpty())
            return;
        connection_ = QDBusConnection::connectToBus(address_, connectionName_);
    }
    ~DdePeer() {
        if (connection_.isConnected()) // a peer that owns no name yet is stopped below
            DbusDdeConversation(connection_).Request(service_, "Quit", QString(), 5000);
        QDBusConnection::disconnectFromBus(connectionName_);
        if (!process_.waitForFinished(5000)) {
            process_.terminate();
            if (!process_.waitForFinished(3000)) {
                process_.kill();
                process_.waitForFinished(3000);
            }
        }
    }
    bool Ready() const { return connection_.isConnected(); }
    const QDBusConnection &Connection() const { return connection_; }
    // The address of its bus, for programs that are to join it.
    const QString &Address() const { return address_; }

private:
    static inline int count_ = 0;
    QString service_;
    QProcess process_;
    QString connectionName_;
    QString address_;
    QDBusConnection connection_{QString()};
};

} // namespace tarvane::test
