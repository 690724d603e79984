// The windows around the start: the splash and its five seconds, the selection screen and
// what each of its choices leads to, the About box, the tips and the Help menus.

#include "FrameFixture.h"

#include "app/OpeningWindow.h"
#include "app/SelectionScreen.h"
#include "app/StartupWindows.h"
#include "app/TipsWindow.h"
#include "core/ProjectFile.h"
#include "core/SettingsStore.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "platform/ScriptedClock.h"
#include "project/ProjectManager.h"
#include "platform/ScriptedModalDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

namespace tarvane::test {
namespace {

// Collects the object names in toolbar order and leaves out separators, so a test can compare the
// whole list in one go. The empty frame gives New, Open; an extra enabled button, a missing one or
// a changed order each fail the comparison.
QStringList EnabledEditButtons(MainFrame &frame) {
    QStringList keys;
    for (QAction *action : frame.ToolEdit()->actions())
        if (!action->isSeparator() && action->isEnabled())
            keys << action->objectName();
    return keys;
}

// Runs a frame whose time and modal dialogs are both scripted. A test stores the start settings,
// queues an answer for each dialog it expects, calls GreetUser and, with the splash on, moves the
// clock; modal.runs then tells which dialogs ran and in what order. An answer has to be queued
// before the step that opens its dialog, because the dialog runs inside that step.
class Startup : public FrameTest {
protected:
    // The scripted clock and dialog runner are members, so they are already in place when the
    // frame is started here.
    void SetUp() override {
        FrameTest::SetUp();
        StartFrame();
    }
    // A failing ASSERT leaves the test body at once, perhaps with the splash still up. It is
    // deleted here, ahead of the base teardown, so that the next test does not find it through
    // RunningSplash.
    void TearDown() override {
        if (OpeningWindow *splash = RunningSplash())
            delete splash;
        FrameTest::TearDown();
    }
    // Has to come before GreetUser, which picks its path from these two settings.
    void SetStart(bool splash, bool selection) {
        WriteSetting(setting::ShowSplash, splash);
        WriteSetting(setting::Selection, selection);
    }
    // The selection screen is answered: the choice, the box, then Ok.
    void AnswerSelection(SelectionScreen::Choice choice, bool dontShowAgain = false) {
        // The script runs later, when the dialog opens, so choice and dontShowAgain are captured
        // by value; references to them would dangle by then. The ASSERT inside leaves just the
        // lambda, not the test that queued it.
        modal.PushScript([=](QDialog &dialog) {
            auto *screen = qobject_cast<SelectionScreen *>(&dialog);
            ASSERT_NE(screen, nullptr);
            screen->option(choice)->setChecked(true);
            screen->disableBox()->setChecked(dontShowAgain);
            // Ok comes last because it acts on the option and the box as they stand at the click.
            screen->button("cmdOk")->click();
        });
    }
    // The splash's timers: the five-second ones (the frame has timers of its own).
    QList<const ScriptedTimer *> SplashTimers() const {
        QList<const ScriptedTimer *> found;
        // Iterates by reference because the addresses are kept: a copy would leave pointers to a
        // variable that is gone. The pointers lead into clock.timers, so callers ask for a fresh
        // list each time instead of holding on to one.
        for (const ScriptedTimer &timer : clock.timers)
            if (timer.interval == 5000)
                found << &timer;
        return found;
    }
    // A deleteLater is carried out by the event loop, and no loop runs between the steps of a
    // test. Sending the deferred deletes by hand makes a closed splash really go, so that
    // RunningSplash can be checked for null.
    static void DeleteClosedWindows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Gives the class names with their namespace, in the order the dialogs ran, so one comparison
    // covers which dialogs came, how many and in what sequence.
    QStringList RunClasses() const {
        QStringList classes;
        for (const DialogRun &run : modal.runs)
            classes << run.className;
        return classes;
    }

    // Each scoped object refers to the member declared just above it. Members are built in this
    // order and destroyed in reverse, so the clock and the dialog script outlive the objects that
    // put them to use.
    ScriptedClock clock;
    ScopedClockService useClock{clock};
    ScriptedModalDialogs modal;
    ScopedModalDialogRunner useModal{modal};
};

// Follows the longest start: GreetUser shows the splash and returns, the timer runs out, and the
// selection screen opens from within the clock's Advance.
TEST_F(Startup, TheSplashShowsOnTopForFiveSecondsThenTheSelectionScreen) {
    SetStart(true, true);
    GreetUser();
    OpeningWindow *splash = RunningSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(splash->isModal());
    EXPECT_EQ(splash->windowTitle(), "Welcome");
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(splash->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(splash->okButton()->isVisible());
    EXPECT_EQ(splash->label("Label1")->text(), "Tarvane Web Editor:  Version 0.8 Beta.");
    EXPECT_EQ(splash->label("Label4")->text(), kHomePageAddress);
    ASSERT_EQ(SplashTimers().size(), 1);

    // Queued before the clock moves, since the last millisecond opens the selection screen and
    // needs its answer ready.
    AnswerSelection(SelectionScreen::Choice::NewDocument);
    // Checks both sides of the limit: at 4999 ms no dialog has run and the splash is still there,
    // and one more millisecond makes 5000 and brings the selection screen.
    clock.Advance(4999);
    EXPECT_TRUE(modal.runs.isEmpty());
    EXPECT_TRUE(splash->isVisible());
    clock.Advance(1);
    EXPECT_EQ(RunClasses(), QStringList{"tarvane::SelectionScreen"});
    EXPECT_EQ(modal.runs[0].title, "Welcome to Tarvane Web Editor");
    EXPECT_EQ(Documents().openWindows().size(), 1);
    DeleteClosedWindows();
    EXPECT_EQ(RunningSplash(), nullptr);
    // Ok with the box left unticked keeps the screen switched on for the next start.
    EXPECT_EQ(ReadSetting(setting::Selection), true);
}

// Tries the picture and two of the labels in turn, because a click lands on the child widget under
// the mouse and each of them has to pass the splash on.
TEST_F(Startup, AClickOnTheSplashMovesOnAtOnce) {
    for (const char *where : {"imgLogo", "Label1", "Label4"}) {
        SCOPED_TRACE(where);
        SetStart(true, true);
        // The fixture lives through all three passes, so the runs of the pass before are dropped;
        // otherwise the counts below would add up.
        modal.runs.clear();
        GreetUser();
        OpeningWindow *splash = RunningSplash();
        ASSERT_NE(splash, nullptr);
        AnswerSelection(SelectionScreen::Choice::NewDocument);
        // The logo is reached through its own accessor, the labels by name. Wrapping where in a
        // QString compares the text; comparing two char pointers would compare addresses.
        QWidget *target = QString(where) == "imgLogo" ? splash->logo() : splash->label(where);
        QTest::mouseClick(target, Qt::LeftButton);
        EXPECT_EQ(RunClasses(), QStringList{"tarvane::SelectionScreen"});
        ASSERT_FALSE(SplashTimers().isEmpty());
        // Stopped timers stay in the clock's list, so after the second pass there are several of
        // five seconds. The last one belongs to the splash of this pass.
        EXPECT_EQ(SplashTimers().last()->state, ScriptedTimer::State::Stopped);
        // Twice the splash's time: a timer still running would fire in here and add a second run.
        clock.Advance(10000);
        EXPECT_EQ(modal.runs.size(), 1); // and moves on once only
        DeleteClosedWindows();
        EXPECT_EQ(RunningSplash(), nullptr);
    }
}

TEST_F(Startup, WithoutTheSplashTheFirstWindowComesAtOnce) {
    SetStart(false, true);
    // Without the splash GreetUser itself runs the selection screen, so the answer is queued
    // before the call and not after it.
    AnswerSelection(SelectionScreen::Choice::NewDocument);
    GreetUser();
    EXPECT_EQ(RunningSplash(), nullptr);
    EXPECT_TRUE(SplashTimers().isEmpty());
    EXPECT_EQ(RunClasses(), QStringList{"tarvane::SelectionScreen"});
    EXPECT_EQ(Documents().openWindows().size(), 1);
}

TEST_F(Startup, DontShowThisScreenAgainStoresFalseAndTheNextStartOpensADocument) {
    SetStart(false, true);
    AnswerSelection(SelectionScreen::Choice::NewDocument, true);
    GreetUser();
    // Read by section and key, to check the very text that is stored and not just its meaning as a
    // boolean.
    EXPECT_EQ(ReadSetting(QStringLiteral("Options"), QStringLiteral("Selection")), "False");
    EXPECT_EQ(Documents().openWindows().size(), 1);

    GreetUser(); // the next start, without the splash
    // Still the one run from the first start: the second start skipped the screen and went
    // straight to a new document, which brings the open windows from one to two.
    EXPECT_EQ(modal.runs.size(), 1);
    EXPECT_EQ(Documents().openWindows().size(), 2);

    WriteSetting(setting::ShowSplash, true); // with it: the splash, then a document
    GreetUser();
    ASSERT_NE(RunningSplash(), nullptr);
    // The stored choice holds after the splash as well: the timeout adds a third document and no
    // dialog.
    clock.Advance(5000);
    EXPECT_EQ(modal.runs.size(), 1);
    EXPECT_EQ(Documents().openWindows().size(), 3);
}

TEST_F(Startup, CancelLeavesTheEmptyFrameWithOnlyNewAndOpen) {
    SetStart(false, true);
    // Looks at the screen's state before anything is touched, then leaves by Cancel. New document
    // is preselected and the box is clear.
    modal.PushScript([](QDialog &dialog) {
        auto *screen = qobject_cast<SelectionScreen *>(&dialog);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->option(SelectionScreen::Choice::NewDocument)->isChecked());
        EXPECT_FALSE(screen->disableBox()->isChecked());
        EXPECT_EQ(screen->disableBox()->text(), "Don't show this screen again.");
        screen->button("cmdCancel")->click();
    });
    GreetUser();
    EXPECT_EQ(modal.runs.size(), 1);
    EXPECT_FALSE(AnyDocumentOpen());
    EXPECT_EQ(EnabledEditButtons(*frame), (QStringList{"New", "Open"}));
    EXPECT_EQ(ReadSetting(setting::Selection), true); // Cancel stores nothing
}

TEST_F(Startup, OpeningADocumentOrAProjectThatIsCancelledLeavesTheEmptyFrame) {
    SetStart(false, true);
    AnswerSelection(SelectionScreen::Choice::OpenDocument);
    // An empty result stands for a file dialog that the user cancelled.
    dialogs.openResults.enqueue(std::nullopt);
    GreetUser();
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_FALSE(AnyDocumentOpen());
    EXPECT_EQ(EnabledEditButtons(*frame), (QStringList{"New", "Open"}));

    AnswerSelection(SelectionScreen::Choice::OpenProject);
    dialogs.openResults.enqueue(std::nullopt);
    GreetUser();
    ASSERT_EQ(dialogs.fileRequests.size(), 2);
    EXPECT_EQ(dialogs.fileRequests[1].request.title, "Open Project");
    // One selection screen for each of the two starts. A project manager would have made it three.
    EXPECT_EQ(modal.runs.size(), 2); // no project manager was shown
    EXPECT_FALSE(AnyDocumentOpen());
    EXPECT_EQ(EnabledEditButtons(*frame), (QStringList{"New", "Open"}));
}

TEST_F(Startup, AnExistingProjectOpensInTheProjectManager) {
    const QString path = TempPath("site.tpj");
    // The project is a real file on disk, because the start reads it through the path that the
    // file dialog returns.
    ASSERT_TRUE(WriteProjectFile(path, ProjectData{"My site", "notes", {}}));
    SetStart(false, true);
    AnswerSelection(SelectionScreen::Choice::OpenProject);
    dialogs.openResults.enqueue(path);
    QString shownName;
    // Second in the queue, after the selection screen's answer. The name is copied out while the
    // manager is open, and the reference capture holds because the dialog runs within GreetUser.
    modal.PushReject([&](QDialog &dialog) {
        auto *manager = qobject_cast<ProjectManagerDialog *>(&dialog);
        ASSERT_NE(manager, nullptr);
        shownName = manager->project().name;
    });
    GreetUser();
    EXPECT_EQ(RunClasses(),
              (QStringList{"tarvane::SelectionScreen", "tarvane::ProjectManagerDialog"}));
    EXPECT_EQ(shownName, "My site");
    EXPECT_FALSE(AnyDocumentOpen());
    EXPECT_EQ(EnabledEditButtons(*frame), (QStringList{"New", "Open"}));
}

TEST_F(Startup, TheSelectionScreensHelpButtonOpensItsTopic) {
    modal.PushScript([](QDialog &dialog) {
        auto *screen = qobject_cast<SelectionScreen *>(&dialog);
        ASSERT_NE(screen, nullptr);
        // Help must leave the screen open, so the same script goes on to press Cancel; without
        // that the modal run would have no end.
        screen->button("cmdHelp")->click();
        EXPECT_TRUE(screen->isVisible());
        screen->button("cmdCancel")->click();
    });
    RunSelectionScreen();
    ASSERT_EQ(dialogs.helpCalls.size(), 1);
    EXPECT_EQ(dialogs.helpCalls[0].command, HelpCommand::Keyword);
    EXPECT_EQ(dialogs.helpCalls[0].key, "Selection Window");
}

TEST_F(Startup, TheAboutBoxShowsItsVersionAndOkAndIgnoresClicksOnTheLogo) {
    bool seen = false;
    // The same class as the splash, in its other form: it has a visible Ok button, runs as a modal
    // dialog and stays open when the logo or a label is clicked.
    modal.PushScript([&](QDialog &dialog) {
        auto *about = qobject_cast<OpeningWindow *>(&dialog);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->windowTitle(), "About");
        EXPECT_EQ(about->label("Label1")->text(), "Tarvane Web Editor:  Version 0.8 Beta.");
        EXPECT_TRUE(about->okButton()->isVisible());
        EXPECT_EQ(about->okButton()->text(), "&Ok");
        // The button's geometry is in its parent's coordinates, so this finds a button that is cut
        // off by the window's edge.
        EXPECT_TRUE(about->rect().contains(about->okButton()->geometry()));
        QTest::mouseClick(about->logo(), Qt::LeftButton);
        QTest::mouseClick(about->label("Label1"), Qt::LeftButton);
        EXPECT_TRUE(about->isVisible());
        // Set after the checks above and tested outside, so that a script that was not run, or
        // that left early at the ASSERT, does not pass unnoticed.
        seen = true;
        about->okButton()->click();
    });
    frame->frameAction("mnuHelpAbout")->trigger();
    EXPECT_TRUE(seen);
    ASSERT_EQ(modal.runs.size(), 1);
    EXPECT_EQ(modal.runs[0].result, QDialog::Accepted);
    EXPECT_TRUE(SplashTimers().isEmpty());
}

TEST_F(Startup, AClickOnAStatusBarPanelShowsTheAboutBox) {
    for (int panel : {0, 4}) {
        // One answer for each click, since each click opens a box of its own.
        modal.PushReject({});
        QTest::mouseClick(frame->statusPanel(panel), Qt::LeftButton);
    }
    ASSERT_EQ(modal.runs.size(), 2);
    EXPECT_EQ(modal.runs[0].title, "About");
    EXPECT_EQ(modal.runs[1].title, "About");
}

TEST_F(Startup, TheTipsAreWrittenAsTheEditorAlwaysHad) {
    // The comparison is exact, so a changed letter, space or line end in one of these tips fails
    // here.
    EXPECT_EQ(TipText(1), "Visit the Tarvane Web Editor Homepage for recent updates and "
                          "information!\r\n" + kHomePageAddress);
    EXPECT_EQ(TipText(2), "Tarvane Web Editor suports drag and drop Text!\r\nSo highlighted "
                          "text can be draged from one document to another.");
    EXPECT_EQ(TipText(5), "You can turn Word Wrap on and off by selecting Options|WordWrap.  "
                          "This is useful for editing large files.");
    EXPECT_EQ(TipText(13), "Using keyboard shortcuts is quicker than using the mouse, the ones "
                           "availiable with Tarvane Web Editor are the standard Windows "
                           "shortcuts plus a few more.");
    EXPECT_EQ(TipText(14), "E-mail me with any comments or suggestions.\r\n" + kContactAddress);
    EXPECT_EQ(TipText(23), "Add music to your www pages by using the embed tag.\r\neg.. <EMBED "
                           "SRC=\"mymusic.mid\">");
    EXPECT_EQ(TipText(24), "By adding a LOWRES attribute to your image tags, you can display a "
                           "smaller size image while a larger one is downloading\r\neg.. <IMG "
                           "SRC=\"myimage.gif\" LOWRES=\"small.gif\">");
    QSet<QString> texts;
    for (int n = 1; n <= kTipCount; ++n)
        texts.insert(TipText(n));
    // A set keeps equal texts once, so reaching the full count proves that no two tips are the
    // same. The next check rules out an empty one.
    EXPECT_EQ(texts.size(), kTipCount);
    EXPECT_FALSE(texts.contains(QString()));
    // The numbers just outside the range, below 1 and past the last tip, give an empty text.
    EXPECT_TRUE(TipText(0).isEmpty());
    EXPECT_TRUE(TipText(25).isEmpty());
}

TEST_F(Startup, NextTipShowsEveryTipWithItsNumber) {
    QSet<int> shown;
    modal.PushScript([&](QDialog &dialog) {
        auto *tips = qobject_cast<TipsWindow *>(&dialog);
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->windowTitle(), "Tarvane Tips.");
        EXPECT_EQ(tips->label("Label1")->text(), "Tarvane Tips");
        EXPECT_TRUE(tips->tipBox()->isReadOnly());
        EXPECT_TRUE(tips->button("cmdNext")->isDefault());
        // The test assumes no order of the tips. A thousand presses give each number ample chance
        // to come up, and the set counts it once however often it does.
        for (int draw = 0; draw < 1000; ++draw) {
            const int n = tips->tipNumber();
            ASSERT_GE(n, 1);
            ASSERT_LE(n, kTipCount);
            EXPECT_EQ(tips->label("lblTips")->text(), "Tip # " + QString::number(n));
            // The text box gives its line breaks as a bare line feed while the tips hold CR LF, so
            // the expected text is converted first.
            EXPECT_EQ(tips->tipBox()->toPlainText(), QString(TipText(n)).replace("\r\n", "\n"));
            shown.insert(n);
            tips->button("cmdNext")->click();
        }
        tips->button("cmdClose")->click();
    });
    DocumentWindow *window = NewDocument();
    window->txtHtml()->SetFocus();
    // F2 is a shortcut of the document window, so a document is opened and the key goes to the
    // widget that takes the keyboard for its text box.
    QTest::keyClick(window->txtHtml()->focusProxy(), Qt::Key_F2);
    ASSERT_EQ(modal.runs.size(), 1);
    // The numbers were held between 1 and kTipCount above, so this many different ones means that
    // each tip was shown.
    EXPECT_EQ(shown.size(), kTipCount);
}

TEST_F(Startup, TheHelpMenusHoldTipsAndAbout) {
    EXPECT_EQ(frame->frameAction("mnuHelpTips")->text(), "Tarvane Tips...");
    EXPECT_TRUE(frame->frameAction("mnuHelpTips")->isEnabled());
    EXPECT_TRUE(frame->frameAction("mnuHelpAbout")->isEnabled());
    DocumentWindow *window = NewDocument();
    QAction *tips = window->action("mnuHelpTips");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->shortcut(), QKeySequence(Qt::Key_F2));
    // Compares just the start, which leaves room for text after the caption.
    EXPECT_TRUE(tips->text().startsWith("Tarvane &Tips..."));
    ASSERT_NE(window->action("mnuHelpAbout"), nullptr);
    EXPECT_TRUE(window->action("mnuHelpAbout")->isEnabled());
    modal.PushReject({});
    window->action("mnuHelpAbout")->trigger();
    ASSERT_EQ(modal.runs.size(), 1);
    EXPECT_EQ(modal.runs[0].title, "About");
}

} // namespace
} // namespace tarvane::test
