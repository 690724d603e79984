#pragma once
// Message boxes and input boxes. Every question and notice of the editor goes through
// Messages(), so that tests can answer them and read their exact wording.

#include <QString>
#include <optional>

namespace tarvane {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MsgAnswer MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                             const QString &title) = 0;
    // The typed text, or nullopt when the user cancelled.
    virtual std::optional<QString> InputBox(const QString &prompt, const QString &title,
                                            const QString &defaultText = QString()) = 0;
};

MessageService &Messages();
// Replaces the service (not owned); nullptr restores the Qt one.
void SetMessageService(MessageService *service);
// The service set with SetMessageService, or nullptr while the Qt one is in use.
MessageService *InstalledMessageService();

} // namespace tarvane
