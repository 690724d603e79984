/*
 * Runs a real dialog without waiting for a user: it shows the dialog, lets the next queued step
 * act on it, closes it as that step says and records the outcome. Accepting and rejecting go
 * through the dialog's own methods, so a dialog may refuse to close; one still open afterwards is
 * reported, hidden and counted as rejected.
 */
#include "platform/ScriptedModalDialogs.h"

#include "platform/Unscripted.h"

#include <QDialog>
#include <QPointer>
#include <algorithm>

namespace tarvane {

void ScriptedModalDialogs::PushAccept(DialogScript fill) {
    steps_.enqueue({std::move(fill), Close::Accept});
}

void ScriptedModalDialogs::PushReject(DialogScript fill) {
    steps_.enqueue({std::move(fill), Close::Reject});
}

void ScriptedModalDialogs::PushScript(DialogScript script) {
    steps_.enqueue({std::move(script), Close::ByScript});
}

bool ScriptedModalDialogs::AnyUnexpected() const {
    return std::any_of(runs.begin(), runs.end(), [](const DialogRun &run) { return run.unexpected; });
}

int ScriptedModalDialogs::Run(QDialog &dialog) {
    DialogRun run;
    run.title = dialog.windowTitle();
    run.className = QString::fromLatin1(dialog.metaObject()->className());
    if (steps_.isEmpty()) {
        run.unexpected = true;
        run.result = QDialog::Rejected;
        runs.append(run);
        ReportUnscripted(QStringLiteral("dialog \"%1\" (%2) was run with no script queued")
                             .arg(run.title, run.className));
        return QDialog::Rejected;
    }
    // Taken off the queue before the script runs, so a dialog opened by the script gets the
    // following step. That inner run is also recorded first, as the outer one is appended only
    // when it ends.
    const Step step = steps_.dequeue();

    // As exec() does: modal, shown, result reset; the dialog's show event runs.
    QPointer<QDialog> guard(&dialog);
    const Qt::WindowModality modality = dialog.windowModality();
    // Clears the result of an earlier run, so a script that merely hides the dialog yields
    // Rejected.
    dialog.setResult(QDialog::Rejected);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();

    if (step.script)
        step.script(dialog);
    // Skipped when the script has already closed the dialog, which keeps the result it closed
    // with.
    if (guard && dialog.isVisible()) {
        if (step.close == Close::Accept)
            dialog.accept();
        else if (step.close == Close::Reject)
            dialog.reject();
    }
    if (!guard) { // the script deleted the dialog
        run.result = QDialog::Rejected;
        runs.append(run);
        return run.result;
    }
    if (dialog.isVisible()) {
        run.stayedOpen = true;
        ReportUnscripted(QStringLiteral("dialog \"%1\" (%2) was still open after its script")
                             .arg(run.title, run.className));
        dialog.hide();
        dialog.setResult(QDialog::Rejected);
    }
    // Puts back the caller's modality, since the dialog object may outlive this run.
    dialog.setWindowModality(modality);
    run.result = dialog.result();
    runs.append(run);
    return run.result;
}

} // namespace tarvane
