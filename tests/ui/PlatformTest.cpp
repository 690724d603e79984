/*
 * Tests the platform layer: the scripted message and dialog services, the real Qt boxes and
 * dialogs, the help file with its index and window, and the twips conversion. Scripted tests
 * install a service through a scope object, queue its answers, go through Messages() or Dialogs(),
 * then read back the recorded calls. Qt tests either inspect a box that a Build function returns
 * or run the blocking call itself. For a blocking call, AnswerNextModal has to come first, because
 * the answer runs inside the event loop which that call starts. The dialog parent and the main
 * window are process-wide pointers to local widgets here, so the tests that set them clear them
 * before the widgets die.
 */
#include "core/FileFilter.h"
#include "platform/CommonHelpers.h"
#include "platform/HelpWindow.h"
#include "platform/QtCommonDialog.h"
#include "platform/QtMessageService.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ScriptedMessages.h"
#include "platform/Twips.h"
#include "support/HostileNames.h"
#include "support/Unscripted.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

using namespace tarvane;

namespace {

// Calls answer with the next modal dialog once it is up (from inside its exec()).
void AnswerNextModal(std::function<void(QWidget *)> answer, int triesLeft = 200) {
    // The shot needs a running event loop, so a caller arms it and then enters the blocking call.
    // A shot that finds no modal widget arms another with one try fewer, so 200 tries give at most
    // 201 looks before it quietly stops. The lambda is mutable because moving out of a const
    // capture would copy the function instead.
    QTimer::singleShot(0, [answer = std::move(answer), triesLeft]() mutable {
        // Takes whichever modal widget is active at that moment, not necessarily a new one. Code
        // that arms this while a dialog is already up must therefore open the next box before
        // control gets back to that dialog's event loop.
        if (QWidget *modal = QApplication::activeModalWidget())
            answer(modal);
        else if (triesLeft > 0)
            AnswerNextModal(std::move(answer), triesLeft - 1);
    });
}

// Gives null when the box has no such button. RunDialogOn depends on that to tell a yes-or-no
// question from a plain notice.
QAbstractButton *ButtonOf(QMessageBox *box, QMessageBox::StandardButton which) {
    return box->button(which);
}

// ---- scripted services ----

TEST(ScriptedMessagesTest, AnswersInOrderAndRecordsExactWording) {
    // Declared before the scope object, so it is destroyed after it: the service is out of use
    // before it goes away.
    ScriptedMessages messages;
    ScopedMessageService use(messages);
    // MsgBox takes from the answers and InputBox from the inputs, first in, first out. The first
    // box therefore gets No and the second gets Cancel, whatever is queued for the input boxes.
    messages.PushAnswer(MsgAnswer::No);
    messages.PushAnswer(MsgAnswer::Cancel);
    messages.PushInput(QStringLiteral("Netscape"));
    // A queued nullopt is a scripted Cancel. It counts as an answer, so AnyUnexpected() stays
    // false below, although an empty queue gives the caller the same nullopt.
    messages.PushInput(std::nullopt);

    EXPECT_EQ(Messages().MsgBox("Save changes?", MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                                "Tarvane Web Editor"),
              MsgAnswer::No);
    EXPECT_EQ(Messages().MsgBox("Again?", MsgButtons::OkCancel, MsgIcon::Question, "T2"),
              MsgAnswer::Cancel);
    EXPECT_EQ(Messages().InputBox("Name:", "Add Browser", "Mosaic"), QStringLiteral("Netscape"));
    EXPECT_EQ(Messages().InputBox("Folder:", "New Folder"), std::nullopt);

    // An ASSERT, since the lines below index into the list and must not run when it is short.
    // Message boxes and input boxes share this list in call order, which puts the first input box
    // at index 2.
    ASSERT_EQ(messages.calls.size(), 4);
    const MessageCall &first = messages.calls[0];
    EXPECT_EQ(first.kind, MessageCall::Kind::MsgBox);
    EXPECT_EQ(first.text, "Save changes?");
    EXPECT_EQ(first.title, "Tarvane Web Editor");
    EXPECT_EQ(first.icon, MsgIcon::Exclamation);
    EXPECT_EQ(first.buttons, MsgButtons::YesNoCancel);
    const MessageCall &input = messages.calls[2];
    EXPECT_EQ(input.kind, MessageCall::Kind::InputBox);
    EXPECT_EQ(input.text, "Name:");
    EXPECT_EQ(input.title, "Add Browser");
    EXPECT_EQ(input.defaultText, "Mosaic");
    EXPECT_EQ(messages.CountOf(MessageCall::Kind::InputBox), 2);
    EXPECT_FALSE(messages.AnyUnexpected());
}

TEST(ScriptedMessagesTest, EmptyQueueGivesDefaultAndIsMarkedUnexpected) {
    ScriptedMessages messages;
    ScopedMessageService use(messages);
    // While this object is in scope, the failures that unscripted calls raise are collected in
    // reports, so the test can examine them and still pass.
    test::CatchUnscripted unscripted;
    // With a default set, an unanswered question is not reported as a failure, yet its call is
    // still marked unexpected. That is why two calls are marked below and there is one report.
    messages.defaultAnswer = MsgAnswer::Yes;
    EXPECT_EQ(Messages().MsgBox("x", MsgButtons::YesNo, MsgIcon::None, "t"), MsgAnswer::Yes);
    EXPECT_EQ(Messages().InputBox("p", "t"), std::nullopt);
    ASSERT_EQ(messages.calls.size(), 2);
    EXPECT_TRUE(messages.calls[0].unexpected);
    EXPECT_TRUE(messages.calls[1].unexpected);
    EXPECT_TRUE(messages.AnyUnexpected());
    // The default answers the question; the input box has none and fails the test.
    ASSERT_EQ(unscripted.reports.size(), 1);
    EXPECT_TRUE(unscripted.reports[0].contains("input box \"t\": \"p\""))
        << unscripted.reports[0].toStdString();
}

TEST(ScriptedMessagesTest, OkOnlyNoticesNeedNoAnswerButAreRecorded) {
    const MsgIcon icons[] = {MsgIcon::None, MsgIcon::Critical, MsgIcon::Question,
                             MsgIcon::Exclamation, MsgIcon::Information};
    // The icon must make no difference. What frees a box from needing an answer is its single Ok
    // button, so the same steps run for each icon.
    for (MsgIcon icon : icons) {
        SCOPED_TRACE(int(icon));
        ScriptedMessages messages;
        ScopedMessageService use(messages);
        test::CatchUnscripted unscripted;
        // Queued before the first notice to show that an Ok box does not use up an answer. The
        // notice returns Ok, the queue still holds one entry, and the YesNo question then takes
        // the No.
        messages.PushAnswer(MsgAnswer::No);

        EXPECT_EQ(Messages().MsgBox("Search text not found.", MsgButtons::Ok, icon, "Find"),
                  MsgAnswer::Ok);
        // The answer queued is still there for the question that follows.
        EXPECT_EQ(messages.answers.size(), 1);
        EXPECT_EQ(Messages().MsgBox("Save?", MsgButtons::YesNo, icon, "Save"), MsgAnswer::No);
        EXPECT_EQ(Messages().MsgBox("Done.", MsgButtons::Ok, icon, "Find"), MsgAnswer::Ok);

        ASSERT_EQ(messages.calls.size(), 3);
        EXPECT_EQ(messages.calls[0].title, "Find");
        EXPECT_EQ(messages.calls[0].icon, icon);
        // Three calls were recorded, but the text "Save?" is not among the notices, because that
        // box asked a question.
        EXPECT_EQ(messages.NoticeTexts(), (QStringList{"Search text not found.", "Done."}));
        EXPECT_FALSE(messages.AnyUnexpected());
        EXPECT_TRUE(unscripted.reports.isEmpty());
    }
}

TEST(ScriptedMessagesTest, EveryQuestionWithoutAnAnswerFailsTheTest) {
    // The button sets that leave the user a choice. Ok is absent because it needs no answer.
    const MsgButtons questions[] = {MsgButtons::OkCancel, MsgButtons::YesNo,
                                    MsgButtons::YesNoCancel, MsgButtons::RetryCancel,
                                    MsgButtons::AbortRetryIgnore};
    for (MsgButtons buttons : questions) {
        SCOPED_TRACE(int(buttons));
        // A new service and catcher for each button set, so the counts of calls and reports start
        // from zero in every turn.
        ScriptedMessages messages;
        ScopedMessageService use(messages);
        test::CatchUnscripted unscripted;
        // No answer is queued and no default is set, so the call has to be both marked and
        // reported. The value it returns is not part of what is tested.
        Messages().MsgBox("Replace existing file?", buttons, MsgIcon::Exclamation, "Save As");
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_TRUE(messages.calls[0].unexpected);
        EXPECT_TRUE(messages.AnyUnexpected());
        ASSERT_EQ(unscripted.reports.size(), 1);
        EXPECT_TRUE(unscripted.reports[0].contains("\"Save As\": \"Replace existing file?\""));
    }
    ScriptedMessages messages;
    ScopedMessageService use(messages);
    test::CatchUnscripted unscripted;
    // defaultInput differs from defaultAnswer here: the input box returns "typed", but the missing
    // script is still reported once.
    messages.defaultInput = QStringLiteral("typed");
    EXPECT_EQ(Messages().InputBox("Name:", "Add Browser"), QStringLiteral("typed"));
    EXPECT_EQ(unscripted.reports.size(), 1);
}

TEST(ScriptedMessagesTest, ScopesRestoreThePreviousService) {
    // Messages() gives a service even when none is installed, while InstalledMessageService() is
    // null then. The address is kept to check that leaving the scopes leads back to the same
    // service.
    MessageService *before = &Messages();
    EXPECT_EQ(InstalledMessageService(), nullptr);
    ScriptedMessages outer;
    {
        ScopedMessageService useOuter(outer);
        ScriptedMessages inner;
        {
            // Scopes nest like a stack. Leaving the inner block must bring back outer, not the
            // service that was in use before both.
            ScopedMessageService useInner(inner);
            EXPECT_EQ(&Messages(), &inner);
        }
        EXPECT_EQ(&Messages(), &outer);
    }
    EXPECT_EQ(&Messages(), before);
    EXPECT_EQ(InstalledMessageService(), nullptr);
}

TEST(ScriptedDialogsTest, AnswersFromQueuesAndRecordsRequests) {
    ScriptedDialogs dialogs;
    ScopedCommonDialog use(dialogs);
    // Each kind of dialog has a queue of its own, so results for different kinds can be queued in
    // any order. A nullopt, as for the save dialog, is a scripted Cancel.
    dialogs.openResults.enqueue(QStringLiteral("/tmp/a.htm"));
    dialogs.saveResults.enqueue(std::nullopt);
    dialogs.fontResults.enqueue(FontChoice{"Courier", 12, true, false});
    dialogs.printerResults.enqueue(3);

    // The fields are title, filter, filter number, file name and default extension. The filter
    // text alternates labels and patterns between bars, and its number counts from 1, so 2 means
    // "All Files".
    FileDialogRequest open{"Open", "HTML|*.htm;*.html|All Files|*.*", 2, "start.htm", ""};
    EXPECT_EQ(Dialogs().ShowOpen(open), QStringLiteral("/tmp/a.htm"));
    FileDialogRequest save{"Save As", "HTML|*.htm", 1, "", "HTML"};
    EXPECT_EQ(Dialogs().ShowSave(save), std::nullopt);
    const auto font = Dialogs().ShowFont(FontChoice{"Arial", 10, false, true});
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name, "Courier");
    EXPECT_EQ(Dialogs().ShowPrinter(), 3);
    // Help returns nothing to the caller, so nothing is queued for it. The two calls are recorded
    // and do not count as unexpected.
    Dialogs().ShowHelp(HelpCommand::Keyword, "List Wizard");
    Dialogs().ShowHelp(HelpCommand::Contents);

    // Open and Save requests go into one list in call order and are told apart by kind.
    ASSERT_EQ(dialogs.fileRequests.size(), 2);
    EXPECT_EQ(dialogs.fileRequests[0].kind, FileDialogCall::Kind::Open);
    EXPECT_EQ(dialogs.fileRequests[0].request.title, "Open");
    EXPECT_EQ(dialogs.fileRequests[0].request.filter, "HTML|*.htm;*.html|All Files|*.*");
    EXPECT_EQ(dialogs.fileRequests[0].request.filterIndex, 2);
    EXPECT_EQ(dialogs.fileRequests[0].request.fileName, "start.htm");
    EXPECT_EQ(dialogs.fileRequests[1].kind, FileDialogCall::Kind::Save);
    EXPECT_EQ(dialogs.fileRequests[1].request.defaultExt, "HTML");
    ASSERT_EQ(dialogs.fontRequests.size(), 1);
    EXPECT_EQ(dialogs.fontRequests[0].name, "Arial");
    EXPECT_TRUE(dialogs.fontRequests[0].italic);
    EXPECT_EQ(dialogs.printerRequests, 1);
    ASSERT_EQ(dialogs.helpCalls.size(), 2);
    EXPECT_EQ(dialogs.helpCalls[0].command, HelpCommand::Keyword);
    EXPECT_EQ(dialogs.helpCalls[0].key, "List Wizard");
    EXPECT_EQ(dialogs.helpCalls[1].command, HelpCommand::Contents);
    // Checked before the extra ShowOpen below, whose mark would make it true.
    EXPECT_FALSE(dialogs.AnyUnexpected());

    EXPECT_EQ(Dialogs().ShowOpen(open), std::nullopt); // nothing left: Cancel
    EXPECT_TRUE(dialogs.fileRequests.last().unexpected);
    EXPECT_TRUE(dialogs.AnyUnexpected());
}

TEST(ScriptedDialogsTest, ScopeRestoresTheQtDialogs) {
    {
        ScriptedDialogs dialogs;
        ScopedCommonDialog use(dialogs);
        EXPECT_EQ(&Dialogs(), &dialogs);
    }
    // With the scope gone nothing is installed, and Dialogs() falls back to the shared Qt dialogs.
    EXPECT_EQ(InstalledCommonDialog(), nullptr);
    EXPECT_EQ(&Dialogs(), &QtDialogs());
}

// ---- Qt message boxes ----

TEST(QtMessageServiceTest, ButtonSetsDefaultsAndEscape) {
    struct Case {
        MsgButtons buttons;
        // The first button listed is also the one expected to be the default.
        QList<QMessageBox::StandardButton> shown;
        QMessageBox::StandardButton escape; // NoButton: left to Qt
    };
    const Case cases[] = {
        {MsgButtons::Ok, {QMessageBox::Ok}, QMessageBox::Ok},
        {MsgButtons::OkCancel, {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Cancel},
        {MsgButtons::YesNo, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::NoButton},
        {MsgButtons::YesNoCancel,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         QMessageBox::Cancel},
        {MsgButtons::RetryCancel, {QMessageBox::Retry, QMessageBox::Cancel}, QMessageBox::Cancel},
        {MsgButtons::AbortRetryIgnore,
         {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
         QMessageBox::NoButton},
    };
    for (const Case &c : cases) {
        auto box = QtMessageService::BuildMessageBox("text", c.buttons, MsgIcon::Question, "title",
                                                     nullptr);
        SCOPED_TRACE(int(c.buttons));
        // The equal count together with the search for each expected button proves the set is
        // exact: nothing is missing and nothing extra is shown.
        EXPECT_EQ(box->buttons().size(), c.shown.size());
        for (QMessageBox::StandardButton b : c.shown)
            EXPECT_NE(box->button(b), nullptr);
        // The cast brings both sides to the same pointer type, as defaultButton() returns a
        // QPushButton and button() a QAbstractButton.
        EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()),
                  box->button(c.shown.first()));
        // YesNo and AbortRetryIgnore have no Cancel button, so for these two the escape button is
        // not checked.
        if (c.escape != QMessageBox::NoButton) {
            EXPECT_EQ(box->escapeButton(), box->button(c.escape));
        }
    }
}

TEST(QtMessageServiceTest, IconsTitleAndText) {
    const std::pair<MsgIcon, QMessageBox::Icon> icons[] = {
        {MsgIcon::None, QMessageBox::NoIcon},
        {MsgIcon::Critical, QMessageBox::Critical},
        {MsgIcon::Question, QMessageBox::Question},
        {MsgIcon::Exclamation, QMessageBox::Warning},
        {MsgIcon::Information, QMessageBox::Information},
    };
    for (const auto &[ours, qt] : icons) {
        // The title has two spaces in a row on purpose: it must reach the window title unchanged,
        // without its blanks being joined.
        auto box = QtMessageService::BuildMessageBox("Search text not found.", MsgButtons::Ok, ours,
                                                     "Tarvane  Find", nullptr);
        EXPECT_EQ(box->icon(), qt);
        EXPECT_EQ(box->windowTitle(), "Tarvane  Find");
        EXPECT_EQ(box->text(), "Search text not found.");
    }
}

TEST(QtMessageServiceTest, AnswersMapToTheButtonPressed) {
    // NoButton stands for a box that closed without a button being pressed, and that has to count
    // as Cancel.
    const std::pair<QMessageBox::StandardButton, MsgAnswer> answers[] = {
        {QMessageBox::Ok, MsgAnswer::Ok},         {QMessageBox::Cancel, MsgAnswer::Cancel},
        {QMessageBox::Yes, MsgAnswer::Yes},       {QMessageBox::No, MsgAnswer::No},
        {QMessageBox::Retry, MsgAnswer::Retry},   {QMessageBox::Abort, MsgAnswer::Abort},
        {QMessageBox::Ignore, MsgAnswer::Ignore}, {QMessageBox::NoButton, MsgAnswer::Cancel},
    };
    for (const auto &[button, answer] : answers)
        EXPECT_EQ(QtMessageService::AnswerFor(button), answer);
}

TEST(QtMessageServiceTest, RealBoxReturnsTheClickedButtonAndEscapeCancels) {
    QtMessageService service;
    // Armed before MsgBox, which does not return until its box is closed. The click below is what
    // closes it.
    AnswerNextModal([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // An ASSERT returns from the function around it, which must return void. Here that is the
        // lambda, so a failure ends the answer and not the test.
        ASSERT_NE(box, nullptr);
        ButtonOf(box, QMessageBox::No)->click();
    });
    EXPECT_EQ(service.MsgBox("Save?", MsgButtons::YesNoCancel, MsgIcon::Exclamation, "T"),
              MsgAnswer::No);

    // A key event is sent instead of a click, so the box has to find its escape button by itself.
    // For YesNoCancel that is Cancel.
    AnswerNextModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(service.MsgBox("Save?", MsgButtons::YesNoCancel, MsgIcon::Exclamation, "T"),
              MsgAnswer::Cancel);
}

TEST(QtMessageServiceTest, InputBoxGivesTextOrNothingOnCancel) {
    QtMessageService service;
    AnswerNextModal([](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), "Folder name:");
        EXPECT_EQ(dialog->windowTitle(), "New Folder");
        EXPECT_EQ(dialog->textValue(), "pages");
        // The new text replaces the proposed "pages", so the result shows that the field's final
        // content is returned and not the default.
        dialog->setTextValue("images");
        static_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_EQ(service.InputBox("Folder name:", "New Folder", "pages"), QStringLiteral("images"));

    // The field still holds "pages" when the dialog is rejected. The result must be nullopt all
    // the same, so callers can tell Cancel from an accepted default.
    AnswerNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    EXPECT_EQ(service.InputBox("Folder name:", "New Folder", "pages"), std::nullopt);
}

// Where a box opens: above the window that asked, on top when that one stays on top.
TEST(QtMessageServiceTest, BoxesShowAboveTheWindowThatAsked) {
    QWidget main;
    main.setWindowTitle("main frame");
    main.resize(600, 400);
    main.show();
    // This is the parent of last resort, used when neither a modal nor an active window is there,
    // as in the case "NothingActive".
    SetDialogParent(&main);

    QDialog find(&main); // the find dialog: not modal, on top of the frame
    find.setWindowTitle("Find");
    find.setWindowFlag(Qt::WindowStaysOnTopHint);
    QDialog wizard(&main); // a wizard, modal
    wizard.setWindowTitle("Page Wizard");
    wizard.setWindowModality(Qt::ApplicationModal);
    QWidget other; // another top-level window
    other.setWindowTitle("other");

    // The cases fix an order of choice: a modal window first, then the active window, then the
    // dialog parent. In the second case the find dialog is active and stays on top, but the modal
    // wizard is up, so the box belongs to the wizard and is not kept on top.
    const struct {
        const char *name;
        QWidget *active; // made the active window; nullptr: none
        QWidget *modal;  // shown modally; nullptr: none
        QWidget *parent; // the box's parent
        bool onTop;
    } cases[] = {
        {"StayOnTopDialogActive", &find, nullptr, &find, true},
        {"ModalDialogOverAStayOnTopOne", &find, &wizard, &wizard, false},
        {"OtherWindowActive", &other, nullptr, &other, false},
        {"NothingActive", nullptr, nullptr, &main, false},
    };
    QtMessageService service;
    for (const auto &c : cases) {
        // Message boxes and input boxes must choose their parent by the same rule, so each case
        // runs once with either.
        for (const bool input : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (input ? " input box" : " message box"));
            if (c.active) {
                c.active->show();
                QApplication::setActiveWindow(c.active);
            } else {
                QApplication::setActiveWindow(nullptr);
            }
            if (c.modal)
                c.modal->show();
            // Lets Qt handle the show and activation events before the service looks for a parent.
            QApplication::processEvents();
            QWidget *parent = nullptr;
            bool onTop = false;
            bool seen = false;
            // Parent and flag are read while the box is up, because the box belongs to the service
            // and the test holds no pointer to it after the call returns. Rejecting through
            // QDialog works for both kinds of box.
            AnswerNextModal([&](QWidget *modal) {
                seen = true;
                parent = modal->parentWidget();
                onTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                static_cast<QDialog *>(modal)->reject();
            });
            if (input)
                service.InputBox("Name:", "Add Browser");
            else
                service.MsgBox("Could not find \"x\".", MsgButtons::Ok, MsgIcon::Information,
                               "Find");
            // Without this, a box that never appeared would be seen just as a wrong parent.
            EXPECT_TRUE(seen);
            EXPECT_EQ(parent, c.parent) << (parent ? parent->windowTitle().toStdString() : "none");
            EXPECT_EQ(onTop, c.onTop);
            // Hides the three windows so that the modal or active one of this case cannot
            // influence the next.
            for (QWidget *w :
                 {static_cast<QWidget *>(&find), static_cast<QWidget *>(&wizard), &other})
                w->hide();
        }
    }
    // main is a local variable, so the pointer to it must be cleared before the test returns.
    SetDialogParent(nullptr);
}

// A box with a one-word message is still wide enough for its whole title.
TEST(QtMessageServiceTest, BoxesAreAtLeastAsWideAsTheirTitle) {
    // Measures the titles in the font that Qt keeps for the title bars of MDI subwindows, to have
    // a width to compare the boxes with.
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    const QString titles[] = {
        "Find",
        "Tarvane Web Editor Find/Change.",
        "Tarvane Web Editor could not find the file you asked for on the disk",
    };
    for (const QString &title : titles) {
        SCOPED_TRACE(title.toStdString());
        const int titleText = titleFont.horizontalAdvance(title);
        // Strictly greater: the computed width has to leave some room beyond the bare text of the
        // title.
        EXPECT_GT(QtMessageService::TitleWidth(title, nullptr), titleText);

        // The message is a short "Done.", so for the long titles the text of the box cannot
        // account for the width.
        auto box = QtMessageService::BuildMessageBox("Done.", MsgButtons::Ok, MsgIcon::Information,
                                                     title, nullptr);
        box->show(); // the box works out its size as it is shown
        QApplication::processEvents();
        EXPECT_GE(box->width(), titleText);
        EXPECT_GE(box->width(), QtMessageService::TitleWidth(title, box.get()));
        box->hide();

        auto dialog = QtMessageService::BuildInputDialog("Name:", title, "", nullptr);
        dialog->show();
        QApplication::processEvents();
        EXPECT_GE(dialog->width(), titleText);
        dialog->hide();
    }
}

// ---- file dialogs ----

// The names the dialog's file list shows now, sorted and joined by ",".
QString NamesShownNow(QFileDialog &dialog) {
    // Qt's own file dialog gives its list view the object name "listView". A native dialog has no
    // such child, so this depends on the dialogs being built with DontUseNativeDialog.
    auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    if (!view)
        return "<no view>";
    // The model is taken from the view and not from the dialog's file system model, so that the
    // filtering the user sees is included.
    QAbstractItemModel *shown = view->model();
    QStringList names;
    // File models are trees. Rows are counted below the view's root index, which is the folder
    // shown; without it the top of the tree would be listed.
    for (int row = 0; row < shown->rowCount(view->rootIndex()); ++row)
        names << shown->index(row, 0, view->rootIndex()).data().toString();
    // The sort goes by character code, so capitals come before small letters. The expected lists
    // therefore read "PAGE.HTML,README,index.htm,notes.txt".
    names.sort();
    return names.join(',');
}

// Whether the dialog's file list comes to show exactly `names` (sorted, joined by ","):
// the model re-sorts and re-filters on a zero timer, so it is given up to five seconds.
::testing::AssertionResult Shows(QFileDialog &dialog, const QString &names) {
    QString shown;
    // The lambda stores the names it saw last, so that the failure message can show what the list
    // held when the time ran out.
    if (QTest::qWaitFor([&] { return (shown = NamesShownNow(dialog)) == names; }, 5000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the list shows \"" << shown.toStdString()
                                         << "\", not \"" << names.toStdString() << "\"";
}

// Opens folder in the dialog: whether, once the folder is read, the list shows `names`.
::testing::AssertionResult Lists(QFileDialog &dialog, const QString &folder, const QString &names) {
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (!model)
        return ::testing::AssertionFailure() << "no model";
    // The spy must exist before the folder is set, or a folder that is read quickly could send its
    // signal unseen.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.setDirectory(folder);
    // The model may report other folders too, so the path in each signal is compared. Comparing as
    // QDir ignores differences in spelling such as a trailing slash.
    const auto folderLoaded = [&] {
        for (const QList<QVariant> &arguments : loaded)
            if (QDir(arguments.value(0).toString()) == QDir(folder))
                return true;
        return false;
    };
    // Each wait ends at the next signal or after 200 ms, so 50 tries last ten seconds at most. The
    // condition is checked first, as the signal may already have arrived.
    for (int tries = 0; tries < 50 && !folderLoaded(); ++tries)
        loaded.wait(200);
    if (!folderLoaded())
        return ::testing::AssertionFailure() << "the folder was not read";
    // The folder has been read, but the list may still have to sort and filter it, so the
    // comparison waits again.
    return Shows(dialog, names);
}

// Gives each test a temporary folder of its own with four empty files: two HTML names that differ
// in case and extension, one text file and one name without any dot. The filter tests expect
// exactly these names. The folder is deleted with the fixture.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (const char *name : {"index.htm", "PAGE.HTML", "notes.txt", "README"}) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QTemporaryDir folder;
};

TEST_F(FileDialogTest, FiltersTitleAndSelectedFilterReachTheDialog) {
    const QString filter = "HTML Files|*.HTM;*.html|Text Files|*.txt|All Files|*.*";
    // Filter numbers count from 1 and the Qt list from 0: number 2 must select the entry at index
    // 1, the text files.
    for (int index : {1, 2, 3}) {
        FileDialogRequest request{"Open", filter, index, "", ""};
        auto dialog =
            QtCommonDialog::BuildFileDialog(request, QtCommonDialog::FileMode::Open, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Open");
        EXPECT_EQ(dialog->nameFilters(), QtFilters(filter));
        EXPECT_EQ(dialog->selectedNameFilter(), QtFilters(filter).at(index - 1));
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    }
    // There are three filters, so number 9 is past the end. The last filter is then selected.
    FileDialogRequest outOfRange{"Open", filter, 9, "", ""};
    auto dialog =
        QtCommonDialog::BuildFileDialog(outOfRange, QtCommonDialog::FileMode::Open, nullptr);
    EXPECT_EQ(dialog->selectedNameFilter(), QtFilters(filter).last());
}

TEST_F(FileDialogTest, TheDialogStartsInTheFolderAsked) {
    for (const auto mode : {QtCommonDialog::FileMode::Open, QtCommonDialog::FileMode::Save}) {
        // The proposed name has no path of its own, so the starting folder can come from the
        // folder field alone.
        FileDialogRequest request{"Open", "HTML|*.htm", 1, "untitled.html", ""};
        request.folder = folder.path();
        auto dialog = QtCommonDialog::BuildFileDialog(request, mode, nullptr);
        EXPECT_EQ(QDir(dialog->directory()), QDir(folder.path()));
    }
}

TEST_F(FileDialogTest, SaveDialogAddsTheDefaultExtensionAndConfirmsOverwrite) {
    FileDialogRequest request{"Save As", "HTML Files|*.htm;*.html", 1, "", "html"};
    auto dialog = QtCommonDialog::BuildFileDialog(request, QtCommonDialog::FileMode::Save, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), "html");
    // Qt itself asks before a file is replaced, as long as this option is off.
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    dialog->setDirectory(folder.path());
    // "newpage" has no extension and gets the default one. "other.htm" below already has one and
    // must stay as it is, not become "other.htm.html".
    dialog->selectFile(folder.filePath("newpage"));
    EXPECT_EQ(dialog->selectedFiles().value(0), folder.filePath("newpage.html"));
    dialog->selectFile(folder.filePath("other.htm"));
    EXPECT_EQ(dialog->selectedFiles().value(0), folder.filePath("other.htm"));
}

TEST_F(FileDialogTest, ExtensionsMatchWithoutRegardToCase) {
    // The patterns and the files differ in case in both directions: *.HTM has to find index.htm
    // and *.html has to find PAGE.HTML.
    FileDialogRequest request{"Open", "HTML Files|*.HTM;*.html|All Files|*.*", 1, "", ""};
    auto dialog = QtCommonDialog::BuildFileDialog(request, QtCommonDialog::FileMode::Open, nullptr);
    EXPECT_TRUE(Lists(*dialog, folder.path(), "PAGE.HTML,index.htm"));
}

TEST_F(FileDialogTest, AllFilesListsEveryFile) {
    // README has no dot, so "*.*" taken as a plain wildcard would leave it out. The filter has to
    // mean every file.
    FileDialogRequest request{"Open", "HTML Files|*.htm|All Files|*.*", 2, "", ""};
    auto dialog = QtCommonDialog::BuildFileDialog(request, QtCommonDialog::FileMode::Open, nullptr);
    EXPECT_TRUE(Lists(*dialog, folder.path(), "PAGE.HTML,README,index.htm,notes.txt"));
}

TEST_F(FileDialogTest, SwitchingTheFileTypeRelistsTheFolder) {
    FileDialogRequest request{"Open", "HTML Files|*.htm;*.html|All Files|*.*", 1, "", ""};
    auto dialog = QtCommonDialog::BuildFileDialog(request, QtCommonDialog::FileMode::Open, nullptr);
    EXPECT_TRUE(Lists(*dialog, folder.path(), "PAGE.HTML,index.htm"));
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(combo, nullptr);
    // setCurrentIndex alone does not send the activated signals, which Qt keeps for a choice made
    // by the user. They are emitted by hand so that the dialog reacts as it does to a click.
    const auto choose = [combo](int index) { // as a click in the list does
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
    };
    choose(1);
    EXPECT_TRUE(Shows(*dialog, "PAGE.HTML,README,index.htm,notes.txt"));
    choose(0);
    EXPECT_TRUE(Shows(*dialog, "PAGE.HTML,index.htm"));
}

// The filter of programs lists the files one may run, whatever their names, and folders;
// switching to "All Files" shows everything again.
TEST_F(FileDialogTest, TheProgramFilterListsFilesWithTheExecutePermission) {
    // Neither name ends in .exe, so they can be listed for their permission and not for matching
    // the pattern.
    for (const char *name : {"viewer", "run.sh"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    // A folder has to stay visible under the program filter too, or the user could not move into
    // it to look for a program.
    ASSERT_TRUE(QDir(folder.path()).mkdir("bin"));
    FileDialogRequest request{"Browser Location.", "Program (*.exe)|*.exe|All Files (*.*)|*.*", 1,
                              "", ""};
    // Holds the number, counted from 1, of the filter that goes by the execute permission instead
    // of its pattern. Here it is the first, "Program (*.exe)".
    request.executableFilter = 1;
    auto dialog = QtCommonDialog::BuildFileDialog(request, QtCommonDialog::FileMode::Open, nullptr);
    EXPECT_EQ(dialog->selectedNameFilter(), "Program (*.exe)");
    EXPECT_TRUE(Lists(*dialog, folder.path(), "bin,run.sh,viewer"));
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(combo, nullptr);
    const auto choose = [combo](int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
    };
    // Index 1 in the combo box is filter number 2, "All Files", where the permission no longer
    // matters. Going back to index 0 has to bring the permission test back.
    choose(1);
    EXPECT_TRUE(Shows(*dialog, "PAGE.HTML,README,bin,index.htm,notes.txt,run.sh,viewer"));
    choose(0);
    EXPECT_TRUE(Shows(*dialog, "bin,run.sh,viewer"));
}

TEST_F(FileDialogTest, OpenReturnsTheChosenFileAndNothingOnCancel) {
    QtCommonDialog dialogs;
    const QString chosen = folder.filePath("index.htm");
    AnswerNextModal([chosen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(chosen);
        // QFileDialog declares accept() as protected, so it is called through QDialog, where it is
        // public. The call is virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.ShowOpen({"Open", "HTML|*.htm", 1, "", ""}), chosen);

    AnswerNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    EXPECT_EQ(dialogs.ShowOpen({"Open", "HTML|*.htm", 1, "", ""}), std::nullopt);
}

TEST_F(FileDialogTest, SavingOverAnExistingFileAsksFirst) {
    QtCommonDialog dialogs;
    const QString existing = folder.filePath("index.htm");
    bool asked = false;
    AnswerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        // Armed before accept(), which opens the question and blocks until it is answered. The
        // shot cannot fire earlier, since the next event loop to run is that of the question box.
        AnswerNextModal([&, dialog](QWidget *question) {
            auto *box = qobject_cast<QMessageBox *>(question);
            ASSERT_NE(box, nullptr);
            asked = true;
            ButtonOf(box, QMessageBox::No)->click();
            // Answering No returns the user to the file dialog. It has to be rejected as well, or
            // ShowSave would go on waiting.
            dialog->reject();
        });
        dialog->selectFile(existing);
        static_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.ShowSave({"Save As", "HTML|*.htm", 1, "", "htm"}), std::nullopt);
    EXPECT_TRUE(asked);
}

// ---- names with any character ----

// How the user names the file in the dialog.
enum class Choice {
    Picked,    // clicks it in the list
    Typed,     // types its name
    TypedPath, // types (or pastes) its whole path
    Proposed,  // accepts the name the dialog was opened with (Save As of a document)
};

// What one run of a dialog led to. The result is nullopt when the dialog ended without a file, as
// when the typed name does not exist.
struct DialogRun {
    std::optional<QString> result;
    QStringList boxes; // texts of the message boxes the dialog showed
};

// Runs the Open or Save As dialog in folder, names the file as choice says, presses the
// dialog's Open or Save button and answers Yes to a question about replacing the file.
DialogRun RunDialogOn(QtCommonDialog::FileMode mode, const QString &folder, const QString &name,
                      Choice choice) {
    DialogRun run;
    QtCommonDialog dialogs;
    const bool open = mode == QtCommonDialog::FileMode::Open;
    // The default extension is empty, so a name comes back just as it was typed, with nothing
    // appended.
    FileDialogRequest request{open ? "Open" : "Save As", "All Files|*.*", 1, "", ""};
    request.folder = folder;
    // Proposed puts the whole path into the request. The answer below then leaves the name field
    // alone, and pressing the button accepts what the dialog filled in.
    if (choice == Choice::Proposed)
        request.fileName = folder + '/' + name;
    AnswerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(edit && buttons);
        // The file model reads the folder in the background, so the entry may not be there yet.
        // The list is searched again and again for up to two seconds.
        if (choice == Choice::Picked) {
            auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
            ASSERT_NE(view, nullptr);
            QModelIndex found;
            const bool listed = QTest::qWaitFor( // once the folder is read
                [&] {
                    QAbstractItemModel *shown = view->model();
                    for (int row = 0; row < shown->rowCount(view->rootIndex()); ++row) {
                        const QModelIndex index = shown->index(row, 0, view->rootIndex());
                        // Compares the text shown in the list, so a name that is displayed
                        // differently from how it is spelled on disk is not found and the run
                        // fails.
                        if (index.data().toString() == name)
                            found = index;
                    }
                    return found.isValid();
                },
                2000);
            ASSERT_TRUE(listed && found.isValid()) << name.toStdString();
            view->setCurrentIndex(found); // as a click does
        } else if (choice == Choice::Typed) {
            edit->setText(name);
        } else if (choice == Choice::TypedPath) {
            edit->setText(folder + '/' + name);
        }
        // Armed before the button is clicked, since a question box would keep that click from
        // returning. With 20 tries it soon gives up when no modal widget is there.
        AnswerNextModal(
            [&](QWidget *inner) {
                auto *box = qobject_cast<QMessageBox *>(inner);
                // When no box came up, the modal widget found can be the file dialog itself. It is
                // left alone here.
                if (!box)
                    return;
                run.boxes << box->text();
                // A box with a Yes button asks about replacing the file and gets Yes. A box
                // without one is a notice and is just closed.
                if (QAbstractButton *yes = ButtonOf(box, QMessageBox::Yes))
                    yes->click();
                else
                    box->accept();
            },
            20);
        buttons->button(open ? QDialogButtonBox::Open : QDialogButtonBox::Save)->click();
        // Still visible means that the dialog did not take the name. Rejecting it lets ShowOpen or
        // ShowSave return nullopt instead of blocking the test.
        if (dialog->isVisible())
            static_cast<QDialog *>(dialog)->reject();
    });
    // Everything above is only prepared; the dialog runs here, and the answers fill run.boxes
    // before the call returns.
    run.result = open ? dialogs.ShowOpen(request) : dialogs.ShowSave(request);
    return run;
}

TEST(FileDialogNames, AnyCharacterAFileNameCanHoldWorksInOpenAndSaveAs) {
    QTemporaryDir root;
    for (const QString &hostile : test::HostileNames()) {
        const QString folder = root.path() + '/' + hostile;
        ASSERT_TRUE(QDir().mkpath(folder));
        // The folder has the difficult name in both turns, the file in the first one only. This
        // tells trouble with the folder part from trouble with the file part.
        for (const QString &file : {hostile + ".html", QStringLiteral("page.html")}) {
            QFile made(folder + '/' + file);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
            made.write("x");
            made.close();
            const QString expected = folder + '/' + file;
            // Two modes with four ways of naming the file make eight dialog runs for each file,
            // and all have to return the same full path.
            for (const auto mode :
                 {QtCommonDialog::FileMode::Open, QtCommonDialog::FileMode::Save}) {
                for (const Choice choice :
                     {Choice::Picked, Choice::Typed, Choice::TypedPath, Choice::Proposed}) {
                    const DialogRun run = RunDialogOn(mode, folder, file, choice);
                    EXPECT_EQ(run.result, expected)
                        << "file [" << expected.toStdString() << "] "
                        << (mode == QtCommonDialog::FileMode::Open ? "Open" : "Save As")
                        << " choice " << int(choice) << ", boxes ["
                        << run.boxes.join('|').toStdString() << "]";
                    // Saving over the file asks first, once; opening asks nothing.
                    EXPECT_EQ(run.boxes.size(), mode == QtCommonDialog::FileMode::Save ? 1 : 0)
                        << expected.toStdString() << " choice " << int(choice);
                }
            }
        }
    }
}

TEST(FileDialogNames, ANewNameWithAQuoteIsSavedAsTyped) {
    QTemporaryDir root;
    for (const QString &hostile : test::HostileNames()) {
        const QString folder = root.path() + '/' + hostile;
        ASSERT_TRUE(QDir().mkpath(folder));
        // The name is new, so it cannot be picked from the list, and saving under it must not
        // raise a question about replacing a file.
        const QString fresh = "new " + hostile + ".htm";
        for (const Choice choice : {Choice::Typed, Choice::TypedPath}) {
            const DialogRun run =
                RunDialogOn(QtCommonDialog::FileMode::Save, folder, fresh, choice);
            // ShowSave just returns the path. The file must not come into being, as the Open run
            // below counts on the name still being absent.
            EXPECT_EQ(run.result, folder + '/' + fresh) << fresh.toStdString();
            EXPECT_TRUE(run.boxes.isEmpty()) << run.boxes.join('|').toStdString();
        }
        // A name that is not there is not opened.
        const DialogRun run =
            RunDialogOn(QtCommonDialog::FileMode::Open, folder, fresh, Choice::Typed);
        EXPECT_EQ(run.result, std::nullopt) << fresh.toStdString();
    }
}

TEST(QtCommonDialogTest, TheFontDialogOffersOnlyWhatTheScreenFontKeeps) {
    QtCommonDialog dialogs;
    QStringList offered;
    AnswerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFontDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        // Underline and Strikeout are check boxes; the screen font keeps neither.
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            if (box->isVisibleTo(dialog))
                offered << box->text();
        dialog->accept();
    });
    // The dialog is accepted without a change, so the font passed in has to come back whole: name,
    // size, bold and italic.
    const std::optional<FontChoice> chosen =
        dialogs.ShowFont(FontChoice{"DejaVu Sans Mono", 11, true, false});
    // Empty means that no check box was visible in the dialog. Hidden ones were skipped, so it
    // does not matter whether they exist.
    EXPECT_EQ(offered, QStringList{});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, "DejaVu Sans Mono");
    EXPECT_DOUBLE_EQ(chosen->size, 11);
    EXPECT_TRUE(chosen->bold);
    EXPECT_FALSE(chosen->italic);
}

// ---- help ----

// The keywords the editor's windows ask the help for (their "&Help" buttons). The test
// HelpKeywordsTest.TheTableHoldsEveryKeywordTheSourcesAskFor keeps it equal to the calls
// of ShowHelpTopic in the sources.
const char *const kHelpKeywords[] = {
    "Selection Window",
    "Find Change Dialog Box",
    "List Wizard",
    "Color Code Dialog Box",
    "Scrolling Text Box Wizard",
    "Text Box Clock Wizard",
    "Page Wizard",
    "Frame Wizard",
    "URL Wizard",
    "Remote Hyperlink Wizard",
    "Local Hyperlink Wizard",
    "Target Wizard",
    "Inline Image Wizard",
    "Project Manager",
    "Directory Explorer",
    "Preferences Dialog Box",
    "Add Browser Dialog Box",
};

// Every keyword passed to ShowHelpTopic in the editor's sources. A call must name its
// keywords as string literals (a choice between two is fine), so that they can be read
// here; a call that does not is reported in `unreadable` as "file:line".
struct KeywordsInSources {
    // A set, so a keyword that several windows ask for counts once.
    QSet<QString> keywords;
    QStringList unreadable;
};

KeywordsInSources ReadKeywordsInSources() {
    KeywordsInSources found;
    // TARVANE_SOURCE_DIR is a string literal, which the compiler joins with "/src". The test reads
    // the source tree at run time, so the tree must still be there.
    const QString src = QStringLiteral(TARVANE_SOURCE_DIR "/src");
    QDirIterator files(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    const QString call = QStringLiteral("ShowHelpTopic(");
    // Matches one quoted string and captures what is inside the quotes. A backslash and the
    // character after it are taken as a pair, so an escaped quote does not end the match. The
    // captured text is the source spelling, with escapes left undecoded.
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = QDir(src).relativeFilePath(path);
        if (name.startsWith(QStringLiteral("platform/CommonHelpers."))) // its own definition
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        // A plain text search that moves on from one character past the last hit, so several calls
        // in one file are all found.
        for (qsizetype at = text.indexOf(call); at >= 0; at = text.indexOf(call, at + 1)) {
            // The argument runs to the parenthesis that closes the call.
            qsizetype end = at + call.size();
            // Starts at depth 1 for the parenthesis of the call itself and stops when it is
            // closed, so nested calls in the argument do not end it early. The increment still
            // runs after the depth reaches 0, which leaves end one past the closing parenthesis.
            for (int depth = 1; end < text.size() && depth > 0; ++end) {
                if (text[end] == u'(')
                    ++depth;
                else if (text[end] == u')')
                    --depth;
            }
            // The extra 1 takes off the closing parenthesis. For ShowHelpTopic("A") at position 0,
            // the argument starts at 14 and end is 18, so 18 - 0 - 14 - 1 = 3 characters remain:
            // the A and its quotes.
            const QString argument = text.mid(at + call.size(), end - at - call.size() - 1);
            bool any = false;
            // A choice between two literals adds both keywords, since either one may be asked for
            // when the program runs.
            for (const auto &match : literal.globalMatch(argument)) {
                found.keywords.insert(match.captured(1));
                any = true;
            }
            // The line is the number of line breaks before the call plus one.
            if (!any)
                found.unreadable << QStringLiteral("%1:%2").arg(name).arg(
                    text.left(at).count(u'\n') + 1);
        }
    }
    return found;
}

TEST(HelpKeywordsTest, TheTableHoldsEveryKeywordTheSourcesAskFor) {
    const KeywordsInSources found = ReadKeywordsInSources();
    EXPECT_TRUE(found.unreadable.isEmpty())
        << "ShowHelpTopic called without a literal keyword at "
        << found.unreadable.join(QStringLiteral(", ")).toStdString();
    QSet<QString> table;
    for (const char *keyword : kHelpKeywords)
        table.insert(QString::fromUtf8(keyword));
    // The two loops check both directions, so the table can neither lack a keyword that a window
    // uses nor keep one that has gone out of use.
    for (const QString &keyword : found.keywords)
        EXPECT_TRUE(table.contains(keyword)) << "asked for but not in the table: "
                                             << keyword.toStdString();
    for (const QString &keyword : table)
        EXPECT_TRUE(found.keywords.contains(keyword)) << "in the table but asked by no window: "
                                                      << keyword.toStdString();
    // Windows reach the help by keyword only through ShowHelpTopic.
    QDirIterator files(QStringLiteral(TARVANE_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The platform folder carries out the help commands, so it may name HelpCommand::Keyword
        // itself.
        if (path.contains(QStringLiteral("/src/platform/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("HelpCommand::Keyword")))
            << path.toStdString();
    }
}

TEST(HelpIndexTest, ReadsTopicsAndKeywords) {
    // Each piece of the sample tests one rule. A keyword needs the meta name help-keyword and an
    // anchor after the #, so two of the four entries count. The h1 and h2 headings are topics and
    // the h3 is not, which leaves three. One heading uses capital tags, and one title runs over a
    // line break.
    const QString html = R"(<head>
        <meta name="help-keyword" content="zeta#z">
        <meta name="help-keyword" content="Alpha One#a">
        <meta name="help-keyword" content="no anchor">
        <meta name="other" content="x#y">
        </head><body>
        <h1><a name="contents"></a>Help <b>Contents</b></h1>
        <h2 class="t"><a name="a"></a>Alpha
        One</h2><h3><a name="skip"></a>Not a topic</h3>
        <H2><A NAME="z"></A>Zeta</H2></body>)";
    const HelpIndex index = ParseHelpIndex(html);
    ASSERT_EQ(index.topics.size(), 3);
    // Tags inside a heading are dropped from its title. In the next title the line break becomes a
    // single space.
    EXPECT_EQ(index.topics[0].title, "Help Contents");
    EXPECT_EQ(index.topics[1].title, "Alpha One");
    EXPECT_EQ(index.topics[1].anchor, "a");
    EXPECT_EQ(index.topics[2].anchor, "z");
    ASSERT_EQ(index.keywords.size(), 2);
    // In the sample zeta comes first, so finding Alpha One here shows that the keywords are
    // sorted.
    EXPECT_EQ(index.keywords[0].keyword, "Alpha One");
    // Lookup ignores case, and a keyword that is not there gives an empty anchor.
    EXPECT_EQ(index.AnchorFor("ZETA"), "z");
    EXPECT_EQ(index.AnchorFor("missing"), "");
    EXPECT_TRUE(index.HasTopic("a"));
    EXPECT_FALSE(index.HasTopic("skip"));
}

// Gives an empty string when the resource cannot be opened. The tests that use it check for that
// first.
QString BuiltInHelpFile() {
    HelpFilePath(); // registers the built-in resources
    QFile file(":/help/tarvhelp.html");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Both the help file the program finds and the copy built into it, each with the folder its
// links and pictures are looked up in.
struct HelpFileCopy {
    const char *which;
    QString html;
    QString folder;
};

QList<HelpFileCopy> HelpFileCopies() {
    return {{"found", ReadHelpFile(), QFileInfo(HelpFilePath()).absolutePath()},
            {"built in", BuiltInHelpFile(), QStringLiteral(":/help")}};
}

TEST(HelpIndexTest, EveryDialogKeywordHasATopicInTheHelpFile) {
    for (const HelpFileCopy &copy : HelpFileCopies()) {
        SCOPED_TRACE(copy.which);
        ASSERT_FALSE(copy.html.isEmpty()) << HelpFilePath().toStdString();
        const HelpIndex index = ParseHelpIndex(copy.html);
        // These two topics are opened by the Contents and HelpOnHelp commands and not by a
        // keyword, so the keyword loop would not notice if they were gone.
        EXPECT_TRUE(index.HasTopic(kContentsAnchor));
        EXPECT_TRUE(index.HasTopic(kUsingHelpAnchor));
        // Two steps can fail: the keyword may have no entry, or its entry may name an anchor that
        // no topic heading has.
        for (const char *keyword : kHelpKeywords) {
            const QString anchor = index.AnchorFor(keyword);
            EXPECT_FALSE(anchor.isEmpty()) << keyword;
            EXPECT_TRUE(index.HasTopic(anchor)) << keyword;
        }
        // Covers the rest of the file's own keywords, which a user can choose from the index even
        // if no dialog asks for them.
        for (const HelpKeyword &entry : index.keywords)
            EXPECT_TRUE(index.HasTopic(entry.anchor)) << entry.keyword.toStdString();
    }
}

// Every link leads to a named place in the file or to a file beside it, every picture is
// there, and the contents page links to every topic.
TEST(HelpIndexTest, EveryLinkAndPictureOfTheHelpFileLeadsSomewhere) {
    // Group 1 is the tag, group 2 the attribute and group 3 the target. An anchor that has just a
    // name does not match, so it is not counted as a link.
    static const QRegularExpression reference(
        QStringLiteral(R"re(<(a|img)\b[^>]*\b(href|src)\s*=\s*"([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression named(QStringLiteral(R"re(\b(?:name|id)\s*=\s*"([^"]+)")re"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const HelpFileCopy &copy : HelpFileCopies()) {
        SCOPED_TRACE(copy.which);
        ASSERT_FALSE(copy.html.isEmpty());
        // Starts at the body, because the meta tags of the head have name attributes too and would
        // pass for places to link to.
        const QString body = copy.html.mid(copy.html.indexOf(QStringLiteral("<body")));
        // Filled completely before any link is checked, since a link may lead to a place further
        // down.
        QSet<QString> places;
        for (const auto &match : named.globalMatch(body))
            places.insert(match.captured(1));
        // Counts the references so that the test cannot pass merely because the pattern matched
        // nothing.
        int links = 0;
        for (const auto &match : reference.globalMatch(body)) {
            const QString target = match.captured(3);
            ++links;
            EXPECT_FALSE(target.isEmpty()) << match.captured(0).toStdString();
            if (target.startsWith(u'#')) {
                EXPECT_TRUE(places.contains(target.mid(1))) << target.toStdString();
                continue;
            }
            const QUrl url(target);
            if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ||
                url.scheme() == QLatin1String("mailto"))
                continue; // outside the help: not reachable from a test
            EXPECT_TRUE(url.scheme().isEmpty() && !target.startsWith(u'/'))
                << "links inside the help are relative: " << target.toStdString();
            // The path leaves out the fragment, so "file.html#part" is looked up as "file.html".
            // For the built-in copy the folder is a resource path, which QFileInfo can check as
            // well.
            EXPECT_TRUE(QFileInfo::exists(copy.folder + u'/' + url.path()))
                << target.toStdString() << " in " << copy.folder.toStdString();
            const QString fragment = url.fragment();
            // A link may also name the help file itself before the #. Its fragment then has to be
            // one of the places collected above.
            if (!fragment.isEmpty() && url.path() == QLatin1String("tarvhelp.html")) {
                EXPECT_TRUE(places.contains(fragment)) << target.toStdString();
            }
        }
        EXPECT_GT(links, 0);

        const HelpIndex index = ParseHelpIndex(copy.html);
        // The contents page is taken to be everything before the first h2. Its own topic is
        // excepted in the loop, since it need not link to itself.
        const qsizetype firstTopic = body.indexOf(QStringLiteral("<h2"));
        const QString contents = body.left(firstTopic);
        for (const HelpTopic &topic : index.topics) {
            if (topic.anchor != QLatin1String(kContentsAnchor)) {
                EXPECT_TRUE(contents.contains(QStringLiteral("href=\"#%1\"").arg(topic.anchor)))
                    << "the contents page does not list " << topic.title.toStdString();
            }
        }
    }
}

// Every picture of the help's pictures folder (made by scripts/help_pictures.sh) is shown by
// a topic, and is built into the program with the help file.
TEST(HelpIndexTest, EveryPictureOfThePicturesFolderIsShown) {
    const QString html = ReadHelpFile();
    // HelpFilePath() also registers the built-in resources, which the check of the :/help/pictures
    // paths below relies on.
    const QDir pictures(QFileInfo(HelpFilePath()).absolutePath() + QStringLiteral("/pictures"));
    const QStringList names = pictures.entryList({QStringLiteral("*.png")}, QDir::Files);
    EXPECT_FALSE(names.isEmpty()) << pictures.path().toStdString();
    for (const QString &name : names) {
        EXPECT_TRUE(html.contains(QStringLiteral("src=\"pictures/%1\"").arg(name)))
            << "no topic shows " << name.toStdString();
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(":/help/pictures/") + name))
            << name.toStdString() << " is not in resources.qrc";
    }
}

// Each test gets a QtCommonDialog of its own, so it starts without the help window or index text
// of another test.
class HelpWindowTest : public ::testing::Test {
protected:
    QtCommonDialog dialogs;
};

TEST_F(HelpWindowTest, OneWindowShowsContentsHelpOnHelpAndKeywordTopics) {
    dialogs.ShowHelp(HelpCommand::Contents);
    HelpWindow *window = dialogs.helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Tarvane Web Editor Help");
    EXPECT_EQ(window->currentAnchor(), "contents");
    // The address shown carries the topic's anchor as its fragment, so that is taken off before
    // comparing it with the file's address.
    EXPECT_EQ(window->browser()->source().adjusted(QUrl::RemoveFragment), HelpFileUrl());
    EXPECT_EQ(window->contentsList()->count(), window->index().topics.size());
    EXPECT_FALSE(window->browser()->toPlainText().isEmpty());

    dialogs.ShowHelp(HelpCommand::HelpOnHelp);
    // The same pointer as before: a further help command has to reuse the open window and not make
    // a second one.
    EXPECT_EQ(dialogs.helpWindow(), window);
    const QString shots = qEnvironmentVariable("TARVANE_SCREENSHOT_DIR");
    if (!shots.isEmpty()) // a picture for a person to look at, when asked for
        window->grab().save(QDir(shots).filePath("help-window.png"));
    EXPECT_EQ(window->currentAnchor(), "using-help");

    for (const char *keyword : kHelpKeywords) {
        dialogs.ShowHelp(HelpCommand::Keyword, keyword);
        EXPECT_EQ(dialogs.helpWindow(), window);
        // The expected anchor comes from the window's own index, so this checks that the command
        // led to the topic which the index names. The keyword also has to appear in the lookup
        // field.
        EXPECT_EQ(window->currentAnchor(), window->index().AnchorFor(keyword)) << keyword;
        EXPECT_EQ(window->lookupField()->text(), keyword);
    }
}

TEST_F(HelpWindowTest, TheFirstShowFitsTheScreen) {
    dialogs.ShowHelp(HelpCommand::Keyword, "Page Wizard");
    HelpWindow *window = dialogs.helpWindow();
    ASSERT_NE(window, nullptr);
    // The available area leaves out panels and docks. The window is asked for its own screen,
    // which need not be the primary one.
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->geometry()))
        << window->geometry().width() << "x" << window->geometry().height() << " in "
        << screen.width() << "x" << screen.height();
}

TEST_F(HelpWindowTest, UnknownKeywordShowsTheIndexWithTheKeyTyped) {
    dialogs.ShowHelp(HelpCommand::Keyword, "Wizard Nobody Wrote");
    HelpWindow *window = dialogs.helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->lookupField()->text(), "Wizard Nobody Wrote");
    // With no topic to open, the contents page is shown. The key stays in the field and filters
    // the list, and as nothing matches, the list is empty.
    EXPECT_EQ(window->currentAnchor(), "contents");
    EXPECT_EQ(window->keywordList()->count(), 0);
}

// Going to the contents (or to the help on help) starts the index afresh: the keyword an
// earlier window asked for is no longer in the field, and the index lists every keyword.
TEST_F(HelpWindowTest, GoingToContentsClearsTheIndexField) {
    for (const HelpCommand command : {HelpCommand::Contents, HelpCommand::HelpOnHelp}) {
        // Every turn first puts a keyword into the field. Without it there would be nothing for
        // the second command to clear.
        dialogs.ShowHelp(HelpCommand::Keyword, "Page Wizard");
        HelpWindow *window = dialogs.helpWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->lookupField()->text(), "Page Wizard");
        dialogs.ShowHelp(command);
        EXPECT_EQ(window->lookupField()->text(), "");
        EXPECT_EQ(window->keywordList()->count(), window->index().keywords.size());
        ASSERT_NE(window->keywordList()->currentItem(), nullptr);
        EXPECT_EQ(window->keywordList()->currentItem()->text(),
                  window->index().keywords.first().keyword);
    }
}

TEST_F(HelpWindowTest, TypingFiltersTheIndexAndEnterOpensTheTopic) {
    dialogs.ShowHelp(HelpCommand::Contents);
    HelpWindow *window = dialogs.helpWindow();
    window->lookupField()->clear();
    // Typed as key events, so that the filtering runs as it does for a user. The letters may match
    // anywhere in a keyword and in either case.
    QTest::keyClicks(window->lookupField(), "targ");
    ASSERT_GE(window->keywordList()->count(), 1);
    for (int row = 0; row < window->keywordList()->count(); ++row)
        EXPECT_TRUE(window->keywordList()->item(row)->text().contains("targ", Qt::CaseInsensitive));
    // Filtering also has to make an entry current, as that is the one Enter opens.
    EXPECT_EQ(window->keywordList()->currentItem()->text(), "Target Wizard");
    QTest::keyClick(window->lookupField(), Qt::Key_Return);
    EXPECT_EQ(window->currentAnchor(), "target-wizard");

    window->lookupField()->clear();
    QTest::keyClicks(window->lookupField(), "url");
    // Sends the signal that the list gives when an entry is activated, to test that way into a
    // topic apart from the Enter key.
    emit window->keywordList()->itemActivated(window->keywordList()->item(0));
    EXPECT_EQ(window->currentAnchor(), "url-wizard");
}

TEST_F(HelpWindowTest, ChoosingAContentsEntryOpensItsTopic) {
    dialogs.ShowHelp(HelpCommand::Contents);
    HelpWindow *window = dialogs.helpWindow();
    QListWidget *contents = window->contentsList();
    // Row n of the contents list belongs to topic n of the index, so the two must keep the same
    // order.
    for (int row = 0; row < contents->count(); ++row) {
        emit contents->itemActivated(contents->item(row));
        EXPECT_EQ(window->currentAnchor(), window->index().topics.at(row).anchor);
    }
}

// The help a modal dialog's "Help" button opens takes clicks while the dialog is up, and
// stays open, where it was, when the dialog closes.
TEST_F(HelpWindowTest, HelpOpenedFromAModalDialogTakesClicksAndOutlivesIt) {
    dialogs.ShowHelp(HelpCommand::Contents); // already open before the dialog
    // Held by a unique_ptr so that the dialog can be destroyed in the middle of the test while the
    // help window is still being watched.
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    ASSERT_EQ(QApplication::activeModalWidget(), dialog.get());
    dialogs.ShowHelp(HelpCommand::Keyword, "Page Wizard");
    // A QPointer turns null when its window is destroyed. The check after dialog.reset() would
    // therefore notice a help window that went away with the dialog.
    QPointer<HelpWindow> window = dialogs.helpWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->currentAnchor(), window->index().AnchorFor("Page Wizard"));

    QListWidget *contents = window->contentsList();
    const int row = contents->count() - 1;
    // The last row may lie outside the visible part of the list, and a click at its position would
    // then miss it.
    contents->scrollToItem(contents->item(row));
    // Through the window system, where a blocked window drops the click.
    const QPoint at = contents->viewport()->mapTo(
        window, contents->visualItemRect(contents->item(row)).center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(window->currentAnchor(), window->index().topics.at(row).anchor);

    // Taken while the dialog is still up, to show that closing it does not move or resize the help
    // window.
    const QRect place = window->geometry();
    dialog->accept();
    dialog.reset();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), place);
    EXPECT_EQ(dialogs.helpWindow(), window.data());
}

TEST(ShowHelpTopicTest, AsksTheCommonDialogForTheKeyword) {
    ScriptedDialogs dialogs;
    ScopedCommonDialog use(dialogs);
    // Goes through Dialogs(), so the scripted service installed above receives the request and no
    // help window opens.
    ShowHelpTopic("Page Wizard");
    ASSERT_EQ(dialogs.helpCalls.size(), 1);
    EXPECT_EQ(dialogs.helpCalls[0].command, HelpCommand::Keyword);
    EXPECT_EQ(dialogs.helpCalls[0].key, "Page Wizard");
}

// ---- main window helpers and twips ----

TEST(CenterOnMainWindowTest, CentresTheDialogOverTheMainFrame) {
    QWidget main;
    main.setGeometry(100, 80, 800, 600);
    main.show();
    QDialog dialog;
    dialog.resize(200, 100);
    dialog.move(5, 5);

    CenterOnMainWindow(&dialog); // no main window yet: nothing moves
    EXPECT_EQ(dialog.pos(), QPoint(5, 5));

    // Setting the main window also makes it the parent for dialogs, which the next lines check.
    SetMainWindow(&main);
    EXPECT_EQ(MainWindow(), &main);
    EXPECT_EQ(DialogParent(), &main);
    CenterOnMainWindow(&dialog);
    const QRect frame = main.frameGeometry();
    // The centre of the frame less half the dialog's size, 200 by 100. If the frame adds no border
    // to the 800 by 600 window at (100, 80), that is 100 + 400 - 100 = 400 across and 80 + 300 -
    // 50 = 330 down.
    EXPECT_EQ(dialog.pos(), QPoint(frame.left() + frame.width() / 2 - 100,
                                   frame.top() + frame.height() / 2 - 50));
    // main is a local variable, so it must not stay registered. Clearing it also clears the parent
    // for dialogs.
    SetMainWindow(nullptr);
    EXPECT_EQ(DialogParent(), nullptr);
}

TEST(TwipsTest, ConvertsAtTheScreenResolution) {
    struct Case {
        int twips;
        double dpi;
        int pixels;
    };
    // There are 1440 twips to an inch, so pixels are twips * dpi / 1440, rounded to the nearest
    // whole number. At 96 dpi, 7 twips give 0.47 and so 0, while 8 give 0.53 and so 1. At 120 dpi,
    // 12 twips are exactly 1.
    const Case cases[] = {
        {0, 96, 0},       {15, 96, 1},     {7, 96, 0},       {8, 96, 1},
        {1440, 96, 96},   {4050, 96, 270}, {2520, 96, 168},  {-15, 96, -1},
        {1440, 120, 120}, {12, 120, 1},    {1440, 144, 144}, {10, 144, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
        // At 96 dpi one pixel is 15 twips, so just the multiples of 15 survive the way there and
        // back. 8 twips become 1 pixel, which would come back as 15.
        if (c.twips % 15 == 0 && c.dpi == 96) {
            EXPECT_EQ(PixelsToTwips(c.pixels, c.dpi), c.twips);
        }
    }
    // Without a resolution, both conversions use that of the screen.
    EXPECT_EQ(TwipsToPixels(4050), TwipsToPixels(4050, ScreenDpi()));
    EXPECT_EQ(PixelsToTwips(270), PixelsToTwips(270, ScreenDpi()));
    // Position and size are converted one by one, so the width in pixels does not depend on how
    // the left edge was rounded.
    EXPECT_EQ(TwipsRect(1365, 2100, 1170, 330), QRect(TwipsToPixels(1365), TwipsToPixels(2100),
                                                      TwipsToPixels(1170), TwipsToPixels(330)));
}

} // namespace
