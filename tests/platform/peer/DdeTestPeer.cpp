// A stand-in for a browser that answers conversations, for the conversation tests.
//
//     dde_test_peer BUS-NAME [OWN-AFTER-MS [REPLY-AFTER-MS [RECORD-FILE]]]
//
// Prints the address of its session bus on the first line of its output, then (after
// OWN-AFTER-MS) owns BUS-NAME and answers Request(topic, item) on /dde, interface
// dde.Conversation, with "topic|item" (after REPLY-AFTER-MS). The topic "Fail" gets an
// error reply; the topic "Quit" ends it at once. Hostile answers: "Big" replies with as many
// "x" as the item says, "BigFail" is an error reply whose message is that long, and "Flood"
// first sends the caller as many calls as the item says. It ends by itself after a minute in
// any case.
// With RECORD-FILE, it adds a line "topic|item" to that file for every request it receives
// and a line "started" when it starts.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <cstdio>

class Conversation : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "dde.Conversation")

public:
    Conversation(int replyAfterMs, QString recordFile)
        : replyAfterMs_(replyAfterMs), recordFile_(std::move(recordFile)) {}

    void Record(const QString &line) const {
        if (recordFile_.isEmpty())
            return;
        QFile file(recordFile_);
        if (file.open(QIODevice::Append))
            file.write((line + u'\n').toUtf8());
    }

public slots:
    QString Request(const QString &topic, const QString &item) {
        Record(topic + u'|' + item);
        if (topic == QLatin1String("Quit")) {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return QStringLiteral("bye");
        }
        if (replyAfterMs_ > 0)
            QThread::msleep(replyAfterMs_);
        if (topic == QLatin1String("Big"))
            return QString(item.toInt(), u'x');
        if (topic == QLatin1String("BigFail")) {
            sendErrorReply(QStringLiteral("dde.Error.Big"), QString(item.toInt(), u'x'));
            return QString();
        }
        if (topic == QLatin1String("Flood")) {
            const QString caller = message().service();
            for (int i = 0; i < item.toInt(); ++i) {
                QDBusMessage call = QDBusMessage::createMethodCall(caller, QStringLiteral("/flood"),
                                                                   QStringLiteral("dde.Flood"),
                                                                   QStringLiteral("Ping"));
                call << QString::number(i);
                call.setAutoStartService(false);
                connection().send(call);
            }
        }
        if (topic == QLatin1String("Fail")) {
            sendErrorReply(QStringLiteral("dde.Error.Refused"), QStringLiteral("refused ") + item);
            return QString();
        }
        return topic + u'|' + item;
    }

private:
    int replyAfterMs_;
    QString recordFile_;
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    const QString name = args.at(1);
    const int ownAfterMs = args.value(2, "0").toInt();
    const int replyAfterMs = args.value(3, "0").toInt();
    const QString recordFile = args.value(4);

    std::printf("%s\n", qgetenv("DBUS_SESSION_BUS_ADDRESS").constData());
    std::fflush(stdout);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return 3;
    Conversation conversation(replyAfterMs, recordFile);
    conversation.Record(QStringLiteral("started"));
    if (!bus.registerObject(QStringLiteral("/dde"), &conversation, QDBusConnection::ExportAllSlots))
        return 4;
    QTimer::singleShot(ownAfterMs, &app, [&] {
        if (!bus.registerService(name))
            app.exit(5);
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}

#include "DdeTestPeer.moc"
