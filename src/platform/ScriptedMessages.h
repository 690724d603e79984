#pragma once
// A message service for tests: answers come from queues the test fills, and every box
// asked for is recorded with its exact wording.
//
// A notice with only an OK button needs no answer: it is recorded and returns Ok without
// taking one from the queue. Every question (Yes/No, Yes/No/Cancel, OK/Cancel, Retry/Cancel,
// Abort/Retry/Ignore) and every input box takes the next scripted answer. One with no answer
// left is marked unexpected, returns the default and is reported as unscripted, which fails
// the running test, unless the test has set defaultAnswer to answer such questions.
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
#include <QStringList>

namespace tarvane {

struct MessageCall {
    enum class Kind { MsgBox, InputBox };
    Kind kind = Kind::MsgBox;
    QString title;
    QString text; // the message, or the input box's prompt
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    QString defaultText;     // input boxes only
    bool unexpected = false; // a question or input box with no scripted answer left

    bool IsNotice() const { return kind == Kind::MsgBox && buttons == MsgButtons::Ok; }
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
    // The texts of the OK-only notices shown, in order.
    QStringList NoticeTexts() const;
    void Clear();

    QList<MessageCall> calls;
    QQueue<MsgAnswer> answers;
    QQueue<std::optional<QString>> inputs;
    // Answers a question when the queue is empty: the call is marked unexpected but, as the
    // test asked for it, not reported. Unset, such a question is reported and answered Ok.
    std::optional<MsgAnswer> defaultAnswer;
    // Answers an input box when the queue is empty (nullopt: Cancel); it is reported.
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
