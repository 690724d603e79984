// Running dialogs modally: the Qt runner's exec() and the scripted runner tests use.

#include "platform/ScriptedModalDialogs.h"
#include "support/ModalAnswer.h"
#include "support/Unscripted.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tarvane;

namespace {

// A dialog with a name field and OK and Cancel buttons; OK is refused while the name is
// empty, as the wizards refuse missing input.
class NameDialog : public QDialog {
public:
    // The widgets are children of the dialog, which deletes them. The OK button is connected to
    // QDialog::accept, but accept() is virtual, so a click reaches the override below. Scripts
    // find the name field by "txtName".
    NameDialog() {
        setWindowTitle(QStringLiteral("Add Browser"));
        auto *layout = new QVBoxLayout(this);
        name = new QLineEdit(this);
        name->setObjectName(QStringLiteral("txtName"));
        ok = new QPushButton(QStringLiteral("OK"), this);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        layout->addWidget(name);
        layout->addWidget(ok);
        layout->addWidget(cancel);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    // Counts every try, refused or not. With an empty name the base is not called, so the dialog
    // stays open and has no result. done() does not come through here and can close the dialog
    // without a name.
    void accept() override {
        ++acceptTries;
        if (!name->text().isEmpty())
            QDialog::accept();
    }
    // Counts real showings, so tests can tell a dialog that was run on the screen from one that
    // was answered without being shown.
    void showEvent(QShowEvent *event) override {
        ++shown;
        QDialog::showEvent(event);
    }

    QLineEdit *name;
    QPushButton *ok;
    QPushButton *cancel;
    int acceptTries = 0;
    int shown = 0;
};

TEST(QtModalDialogRunnerTest, RunsTheDialogModallyUntilItCloses) {
    // The last row ends with a code that is neither Accepted nor Rejected, to show that the runner
    // hands on the dialog's result as it is.
    const struct {
        const char *name;
        std::function<void(NameDialog &)> user;
        int result;
    } cases[] = {
        {"OkWithAName",
         [](NameDialog &d) {
             d.name->setText("Viewer");
             d.ok->click();
         },
         QDialog::Accepted},
        {"Cancel", [](NameDialog &d) { d.cancel->click(); }, QDialog::Rejected},
        {"DoneWithACode", [](NameDialog &d) { d.done(7); }, 7},
    };
    QtModalDialogRunner runner;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        NameDialog dialog;
        bool modalWhileRunning = false;
        // Set up before Run(), which does not return until the dialog is closed. The answer runs
        // inside that call, so the references it holds to the locals are still good.
        test::AnswerNextModal([&](QWidget *modal) {
            modalWhileRunning = modal == &dialog && dialog.isVisible();
            c.user(dialog);
        });
        EXPECT_EQ(runner.Run(dialog), c.result);
        EXPECT_TRUE(modalWhileRunning);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(ModalDialogRunnerTest, TheQtRunnerIsUsedUntilAnotherIsInstalled) {
    // The test program installs a runner that fails unscripted dialogs; take it away here.
    ModalDialogRunner *const programs = InstalledModalDialogRunner();
    SetModalDialogRunner(nullptr);
    // With no runner installed, ModalDialogs() falls back to the Qt one. The cast gives null for a
    // runner of another type.
    EXPECT_NE(dynamic_cast<QtModalDialogRunner *>(&ModalDialogs()), nullptr);
    ScriptedModalDialogs outer;
    {
        ScopedModalDialogRunner useOuter(outer);
        ScriptedModalDialogs inner;
        {
            ScopedModalDialogRunner useInner(inner);
            EXPECT_EQ(&ModalDialogs(), &inner);
        }
        // Leaving the inner scope brings back the runner that was in use before it, not the
        // default one.
        EXPECT_EQ(&ModalDialogs(), &outer);
    }
    // The outer scope began with none installed, so none is installed after it.
    EXPECT_EQ(InstalledModalDialogRunner(), nullptr);
    SetModalDialogRunner(programs);
}

TEST(ScriptedModalDialogsTest, ScriptsFillTheRealDialogAndCloseIt) {
    // push queues the script for the one dialog of the case. acceptTries tells the ways of closing
    // apart: a reject or done(5) makes no try, and two clicks on OK make two even though the first
    // is refused.
    const struct {
        const char *name;
        std::function<void(ScriptedModalDialogs &)> push;
        int result;
        QString nameAfter;
        int acceptTries;
    } cases[] = {
        {"AcceptAfterFilling",
         [](ScriptedModalDialogs &s) {
             s.PushAccept([](QDialog &d) { d.findChild<QLineEdit *>("txtName")->setText("Lynx"); });
         },
         QDialog::Accepted, "Lynx", 1},
        {"RejectAfterFilling",
         [](ScriptedModalDialogs &s) {
             s.PushReject([](QDialog &d) { d.findChild<QLineEdit *>("txtName")->setText("Lynx"); });
         },
         QDialog::Rejected, "Lynx", 0},
        {"AcceptWithoutFilling", [](ScriptedModalDialogs &s) { s.PushAccept(); },
         QDialog::Rejected, "", 1},
        {"ScriptClicksTheButtons",
         [](ScriptedModalDialogs &s) {
             s.PushScript([](QDialog &d) {
                 // The cast is sound because the dialog run in this test is a NameDialog.
                 auto &dialog = static_cast<NameDialog &>(d);
                 dialog.ok->click(); // refused: no name yet
                 EXPECT_TRUE(dialog.isVisible());
                 dialog.name->setText("Mosaic");
                 dialog.ok->click();
             });
         },
         QDialog::Accepted, "Mosaic", 2},
        {"ScriptEndsWithACode",
         [](ScriptedModalDialogs &s) { s.PushScript([](QDialog &d) { d.done(5); }); }, 5, "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedModalDialogs dialogs;
        ScopedModalDialogRunner use(dialogs);
        test::CatchUnscripted unscripted;
        c.push(dialogs);
        NameDialog dialog;
        // True just for AcceptWithoutFilling: one try, and still Rejected. A plain reject has no
        // try, and the script that clicks twice ends Accepted.
        const bool acceptRefused = c.acceptTries == 1 && c.result == QDialog::Rejected;

        EXPECT_EQ(ModalDialogs().Run(dialog), c.result);

        EXPECT_EQ(dialog.name->text(), c.nameAfter);
        EXPECT_EQ(dialog.acceptTries, c.acceptTries);
        // The scripted runner shows the real dialog, once, so code that runs on showing is tested
        // too.
        EXPECT_EQ(dialog.shown, 1);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.windowModality(), Qt::NonModal); // as it was before
        ASSERT_EQ(dialogs.runs.size(), 1);
        EXPECT_EQ(dialogs.runs[0].title, "Add Browser");
        EXPECT_EQ(dialogs.runs[0].result, c.result);
        EXPECT_FALSE(dialogs.runs[0].unexpected);
        // An accept the dialog refuses leaves it open: the script expected otherwise.
        EXPECT_EQ(dialogs.runs[0].stayedOpen, acceptRefused);
        // A refused accept is reported like an unscripted dialog, and the dialog is then closed as
        // Rejected so that the test cannot hang.
        EXPECT_EQ(unscripted.reports.size(), acceptRefused ? 1 : 0);
    }
}

TEST(ScriptedModalDialogsTest, TheScriptSeesTheDialogShownAndModal) {
    ScriptedModalDialogs dialogs;
    NameDialog dialog;
    bool modal = false;
    // The script is called during Run(), so what it sees has to be noted in a local and checked
    // afterwards. PushReject() closes the dialog after it.
    dialogs.PushReject([&](QDialog &d) {
        modal = QApplication::activeModalWidget() == &d && d.isVisible() && d.isModal();
    });
    dialogs.Run(dialog);
    EXPECT_TRUE(modal);
}

TEST(ScriptedModalDialogsTest, ADialogWithNoScriptIsReportedAndCancelled) {
    ScriptedModalDialogs dialogs;
    test::CatchUnscripted unscripted;
    // One script for two dialogs: the first run uses it up, and the second finds none.
    dialogs.PushAccept([](QDialog &d) { d.findChild<QLineEdit *>("txtName")->setText("x"); });
    NameDialog first;
    NameDialog second;
    EXPECT_EQ(dialogs.Run(first), QDialog::Accepted);
    // The caller gets Rejected, as if the user had cancelled, and goes on.
    EXPECT_EQ(dialogs.Run(second), QDialog::Rejected);
    EXPECT_EQ(second.shown, 0); // never shown: no one would close it
    ASSERT_EQ(dialogs.runs.size(), 2);
    EXPECT_FALSE(dialogs.runs[0].unexpected);
    EXPECT_TRUE(dialogs.runs[1].unexpected);
    EXPECT_TRUE(dialogs.AnyUnexpected());
    ASSERT_EQ(unscripted.reports.size(), 1);
    // The report gives the window title in quotes, so that a failure tells which dialog had no
    // script.
    EXPECT_TRUE(unscripted.reports[0].contains("\"Add Browser\""));
}

} // namespace
