/*
 * Answers message and input boxes from two separate queues and records each one in a single list,
 * in the order asked. The record is made before an answer is taken, and its unexpected flag is
 * what AnyUnexpected later looks for. Questions and input boxes that find their queue empty fall
 * back to a default, but the two differ in when they report it.
 */
#include "platform/ScriptedMessages.h"

#include "platform/Unscripted.h"

#include <algorithm>

namespace tarvane {

namespace {
// Passing all the values to one arg() call keeps a "%2" inside a title or text from being taken
// for a placeholder.
QString Describe(const MessageCall &call) {
    return QStringLiteral("%1 \"%2\": \"%3\"")
        .arg(call.kind == MessageCall::Kind::InputBox ? QStringLiteral("input box")
                                                      : QStringLiteral("question"),
             call.title, call.text);
}
} // namespace

MsgAnswer ScriptedMessages::MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                                   const QString &title) {
    MessageCall call;
    call.kind = MessageCall::Kind::MsgBox;
    call.title = title;
    call.text = text;
    call.icon = icon;
    call.buttons = buttons;
    // Returns before the queue is looked at, so a notice between two questions does not shift
    // their answers.
    if (call.IsNotice()) { // OK is the only way out: nothing to script
        calls.append(call);
        return MsgAnswer::Ok;
    }
    // Must be read before dequeue, which may empty the queue.
    call.unexpected = answers.isEmpty();
    calls.append(call);
    if (!call.unexpected)
        return answers.dequeue();
    // The call is already recorded as unexpected here, so AnyUnexpected() is true even when
    // defaultAnswer spares the report.
    if (defaultAnswer)
        return *defaultAnswer;
    ReportUnscripted(Describe(call) + QStringLiteral(" had no scripted answer"));
    return MsgAnswer::Ok;
}

std::optional<QString> ScriptedMessages::InputBox(const QString &prompt, const QString &title,
                                                  const QString &defaultText) {
    MessageCall call;
    call.kind = MessageCall::Kind::InputBox;
    call.title = title;
    call.text = prompt;
    call.defaultText = defaultText;
    call.unexpected = inputs.isEmpty();
    calls.append(call);
    if (!call.unexpected)
        return inputs.dequeue();
    // Reported even when defaultInput is set, unlike a question with defaultAnswer.
    ReportUnscripted(Describe(call) + QStringLiteral(" had no scripted input"));
    return defaultInput;
}

bool ScriptedMessages::AnyUnexpected() const {
    return std::any_of(calls.begin(), calls.end(),
                       [](const MessageCall &call) { return call.unexpected; });
}

int ScriptedMessages::CountOf(MessageCall::Kind kind) const {
    return int(std::count_if(calls.begin(), calls.end(),
                             [kind](const MessageCall &call) { return call.kind == kind; }));
}

QStringList ScriptedMessages::NoticeTexts() const {
    QStringList texts;
    for (const MessageCall &call : calls)
        if (call.IsNotice())
            texts << call.text;
    return texts;
}

// Drops the records and the queued answers, but defaultAnswer and defaultInput stay in force.
void ScriptedMessages::Clear() {
    calls.clear();
    answers.clear();
    inputs.clear();
}

ScopedMessageService::ScopedMessageService(MessageService &service)
    : previous_(InstalledMessageService()) {
    SetMessageService(&service);
}

ScopedMessageService::~ScopedMessageService() {
    SetMessageService(previous_);
}

} // namespace tarvane
