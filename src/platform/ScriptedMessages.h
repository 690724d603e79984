#pragma once
// A message service for tests: answers come from queues the test fills, and every box
// asked for is recorded with its exact wording.
//
//     ScriptedMessages messages;
//     ScopedMessageService use(messages);
//     messages.PushAnswer(MsgAnswer::No);
//     ... run the code under test ...
//     EXPECT_EQ(messages.calls.at(0).text, "Save changes?");
//     EXPECT_FALSE(messages.AnyUnexpected());

#include "platform/MessageService.h"

#include <QList>
#include <QQueue>

namespace tarvane {

struct MessageCall {
    enum class Kind { MsgBox, InputBox };
    Kind kind = Kind::MsgBox;
    QString title;
    QString text; // the message, or the input box's prompt
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    QString defaultText;     // input boxes only
    bool unexpected = false; // no scripted answer was left for it
};

class ScriptedMessages : public MessageService {
public:
    MsgAnswer MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                     const QString &title) override;
    std::optional<QString> InputBox(const QString &prompt, const QString &title,
                                    const QString &defaultText = QString()) override;

    void PushAnswer(MsgAnswer answer) { answers.enqueue(answer); }
    // nullopt answers the input box with Cancel.
    void PushInput(std::optional<QString> input) { inputs.enqueue(std::move(input)); }

    bool AnyUnexpected() const;
    int CountOf(MessageCall::Kind kind) const;
    void Clear();

    QList<MessageCall> calls;
    QQueue<MsgAnswer> answers;
    QQueue<std::optional<QString>> inputs;
    // Given when the queues are empty (the call is then marked unexpected).
    MsgAnswer defaultAnswer = MsgAnswer::Ok;
    std::optional<QString> defaultInput;
};

// Installs a message service for its lifetime and then puts the previous one back.
class ScopedMessageService {
public:
    explicit ScopedMessageService(MessageService &service);
    ~ScopedMessageService();
    ScopedMessageService(const ScopedMessageService &) = delete;
    ScopedMessageService &operator=(const ScopedMessageService &) = delete;

private:
    MessageService *previous_;
};

} // namespace tarvane
