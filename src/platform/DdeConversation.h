#pragma once
// Conversations with other programs in the manner of DDE requests: the editor asks a running
// program (a browser) named by a service name to carry out a request given as a topic and an
// item, e.g. service "viewer", topic "WWW_OpenURL", item "file:///tmp/a.html,,-1".
//
// On Linux a conversation is a D-Bus method call on the session bus: the program owns the
// bus name DdeBusName(service) and answers the method Request(topic, item) of the interface
// "dde.Conversation" on the object "/dde" with a string.

#include <QDBusConnection>
#include <QString>

namespace tarvane {

enum class DdeStatus {
    Ok,        // the program answered
    NoService, // no program answers for the service (or there is no session bus)
    Failed,    // it is there but the request failed: an error reply, or no reply in time
};

struct DdeResult {
    DdeStatus status = DdeStatus::Failed;
    QString reply; // the program's answer when Ok
    QString error; // what went wrong otherwise, e.g. "org.freedesktop.DBus.Error.NoReply: ..."
    bool ok() const { return status == DdeStatus::Ok; }
};

// How long a request waits for its answer when its caller names no time-out.
constexpr int kDdeRequestTimeoutMs = 10000;
// The most characters of a program's reply, or of an error, that a result keeps.
constexpr int kMaxDdeTextLength = 1024;

class DdeConversation {
public:
    virtual ~DdeConversation() = default;
    // Sends one request and waits for its answer at most timeoutMs (-1: kDdeRequestTimeoutMs).
    // Never waits for a program that is not there.
    // Both waits run the event loop, so the windows repaint and take input meanwhile, and
    // hold a BusyScope (platform/EventGuard.h): no window closes while they last.
    virtual DdeResult Request(const QString &service, const QString &topic, const QString &item,
                              int timeoutMs = -1) = 0;
    // Waits up to ms for a program to answer for the service (one just started, say);
    // true as soon as one does.
    virtual bool WaitForService(const QString &service, int ms) = 0;
};

// The bus name for a service: "dde." followed by the service in lower case, where each
// dot-separated element keeps only ASCII letters, digits and '_' (anything else becomes '_'),
// an element starting with a digit gets a '_' in front and an empty one becomes "_".
// "Viewer" gives "dde.viewer", "my-browser 2" gives "dde.my_browser_2", "3d" gives "dde._3d".
QString DdeBusName(const QString &service);
// Bus names are at most 255 characters long; longer ones cannot be owned by anyone.
constexpr int kMaxBusNameLength = 255;

// The conversations on a D-Bus connection, by default the session bus.
class DbusDdeConversation : public DdeConversation {
public:
    DbusDdeConversation();
    explicit DbusDdeConversation(const QDBusConnection &connection);
    DdeResult Request(const QString &service, const QString &topic, const QString &item,
                      int timeoutMs = -1) override;
    bool WaitForService(const QString &service, int ms) override;

    static constexpr const char *kObjectPath = "/dde";
    static constexpr const char *kInterface = "dde.Conversation";
    static constexpr const char *kMethod = "Request";

private:
    // Asks the bus whether busName has an owner, waiting at most timeoutMs.
    bool Owned(const QString &busName, int timeoutMs);

    QDBusConnection connection_;
};

DdeConversation &Dde();
// Replaces the service (not owned); nullptr restores the D-Bus one.
void SetDdeConversation(DdeConversation *conversation);
// The service set with SetDdeConversation, or nullptr while the D-Bus one is in use.
DdeConversation *InstalledDdeConversation();

} // namespace tarvane
