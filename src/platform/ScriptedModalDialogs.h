#pragma once
// A dialog runner for tests. Each dialog run takes the next script the test queued: the
// script gets the real dialog, shown and modal as with exec(), fills its fields and then
// the dialog is accepted or rejected (or the script closes it itself, by clicking a button).
// A dialog run with no script left is reported as unscripted and answers Cancel.
//
//     ScriptedModalDialogs dialogs;
//     ScopedModalDialogRunner use(dialogs);
//     dialogs.PushAccept([](QDialog &dialog) {
//         dialog.findChild<QLineEdit *>("txtTitle")->setText("My page");
//     });
//     ... run the code under test ...
//     EXPECT_EQ(dialogs.runs.at(0).title, "Page Wizard");

#include "platform/ModalDialogRunner.h"
#include "platform/ScopedService.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

namespace tarvane {

using DialogScript = std::function<void(QDialog &dialog)>;

struct DialogRun {
    QString title;     // the dialog's window title when it was run
    QString className; // its class, e.g. "tarvane::PageWizard"
    int result = 0;
    bool unexpected = false; // no script was left for it
    bool stayedOpen = false; // a scripted accept or reject did not close it
};

class ScriptedModalDialogs : public ModalDialogRunner {
public:
    int Run(QDialog &dialog) override;

    // The next dialog: fill runs first, then the dialog's own accept() (so its checks run).
    void PushAccept(DialogScript fill = {});
    void PushReject(DialogScript fill = {});
    // The next dialog: the script closes it itself; the result is whatever it closed with.
    void PushScript(DialogScript script);

    bool AnyUnexpected() const;

    QList<DialogRun> runs;

private:
    enum class Close { Accept, Reject, ByScript };
    struct Step {
        DialogScript script;
        Close close = Close::ByScript;
    };
    QQueue<Step> steps_;
};

using ScopedModalDialogRunner =
    ScopedService<ModalDialogRunner, SetModalDialogRunner, InstalledModalDialogRunner>;

} // namespace tarvane
