#include "platform/ScriptedMessages.h"

#include <algorithm>

namespace tarvane {

MsgAnswer ScriptedMessages::MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                                   const QString &title) {
    MessageCall call;
    call.kind = MessageCall::Kind::MsgBox;
    call.title = title;
    call.text = text;
    call.icon = icon;
    call.buttons = buttons;
    call.unexpected = answers.isEmpty();
    calls.append(call);
    return call.unexpected ? defaultAnswer : answers.dequeue();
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
    return call.unexpected ? defaultInput : inputs.dequeue();
}

bool ScriptedMessages::AnyUnexpected() const {
    return std::any_of(calls.begin(), calls.end(),
                       [](const MessageCall &call) { return call.unexpected; });
}

int ScriptedMessages::CountOf(MessageCall::Kind kind) const {
    return int(std::count_if(calls.begin(), calls.end(),
                             [kind](const MessageCall &call) { return call.kind == kind; }));
}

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
