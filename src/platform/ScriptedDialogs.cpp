/*
 * Stands in for the common dialogs by recording what was asked and taking the answer from the
 * queue for that kind of dialog. Open and save share one record list but have separate result
 * queues, and the queued dialogs all end in Next, which counts the calls that found nothing. Help
 * has no answer and is only recorded.
 */
#include "platform/ScriptedDialogs.h"

namespace tarvane {

template <typename T> std::optional<T> ScriptedDialogs::Next(QQueue<std::optional<T>> &queue) {
    // An empty queue and a queued Cancel both give the caller nullopt; only the count tells them
    // apart.
    if (queue.isEmpty()) {
        ++unexpectedCount;
        return std::nullopt;
    }
    return queue.dequeue();
}

std::optional<QString> ScriptedDialogs::FileDialog(FileDialogCall::Kind kind,
                                                   const FileDialogRequest &request,
                                                   QQueue<std::optional<QString>> &results) {
    FileDialogCall call;
    call.kind = kind;
    call.request = request;
    // Read before Next takes a result: with one result queued, checking afterwards would mark an
    // answered call as unexpected.
    call.unexpected = results.isEmpty();
    fileRequests.append(call);
    return Next(results);
}

std::optional<QString> ScriptedDialogs::ShowOpen(const FileDialogRequest &request) {
    return FileDialog(FileDialogCall::Kind::Open, request, openResults);
}

std::optional<QString> ScriptedDialogs::ShowSave(const FileDialogRequest &request) {
    return FileDialog(FileDialogCall::Kind::Save, request, saveResults);
}

std::optional<FontChoice> ScriptedDialogs::ShowFont(const FontChoice &initial) {
    fontRequests.append(initial);
    return Next(fontResults);
}

std::optional<int> ScriptedDialogs::ShowPrinter() {
    ++printerRequests;
    return Next(printerResults);
}

void ScriptedDialogs::ShowHelp(HelpCommand command, const QString &key) {
    helpCalls.append({command, key});
}

// The previous dialog is read before the new one is installed, so nested scopes unwind correctly
// when they end in reverse order.
ScopedCommonDialog::ScopedCommonDialog(CommonDialog &dialogs) : previous_(InstalledCommonDialog()) {
    SetCommonDialog(&dialogs);
}

ScopedCommonDialog::~ScopedCommonDialog() {
    SetCommonDialog(previous_);
}

} // namespace tarvane
