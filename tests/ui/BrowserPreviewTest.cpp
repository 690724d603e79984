// Previewing the active document in a configured browser: the browser list beside the
// toolbars, the Preview submenu, saving first, starting the browser and DDE conversations.

#include "BrowseFixture.h"

#include "browse/BrowserPreview.h"
#include "browse/PreferencesDialog.h"
#include "core/BrowserEntry.h"
#include "editor/Document.h"
#include "editor/Documents.h"
#include "editor/RecentFiles.h"
#include "platform/DdeConversation.h"
#include "platform/EventGuard.h"
#include "platform/ProgramStarter.h"
#include "support/DdePeer.h"

#include <QAction>
#include <QComboBox>
#include <QDBusConnection>
#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <signal.h>

namespace tarvane::test {
namespace {

// The expected texts are compared whole, so line breaks, double blanks, spelling and punctuation
// all count; a change of wording in the editor has to be made here as well.
const QString kNoBrowserQuestion =
    "No Default WWW Browser has been selected.\r\nWould you like to do so now?";
const QString kReenterQuestion =
    "Could not load browser preferences.\r\nWould you like to reenter them now.?";
const QString kUntitledQuestion =
    "The current file has not been saved.  Would you like to do so now?";
const QString kChangesQuestion = "Save changes before previewing?";

QStringList ComboItems(const QComboBox *combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Compared as a whole, so that one EXPECT_EQ checks a complete menu and a failure shows each item
// that differs.
struct MenuItem {
    QString caption;
    bool visible = false;
    bool enabled = false;
    friend bool operator==(const MenuItem &, const MenuItem &) = default;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same namespace as MenuItem. A failure then reads "{Browser 3, shown, enabled}" instead of raw
// bytes.
void PrintTo(const MenuItem &item, std::ostream *out) {
    *out << "{" << item.caption.toStdString() << (item.visible ? ", shown" : ", hidden")
         << (item.enabled ? ", enabled}" : ", disabled}");
}

// Opens the window's File menu, as the user does, and reads its Preview submenu.
QList<MenuItem> OpenPreviewMenu(DocumentWindow *window) {
    // No menu is really popped up here, so the signal is emitted by hand; it is what makes the
    // items follow the store. The File menu comes first, then its submenu, as when a user opens
    // them.
    emit window->menu("mnuFile")->aboutToShow();
    if (QMenu *preview = window->menu("mnuFileTest"))
        emit preview->aboutToShow();
    QList<MenuItem> items;
    for (int i = 0; i < kPreviewMenuItems; ++i) {
        QAction *item = window->action(QStringLiteral("mnuFileBrowser%1").arg(i));
        // One missing action gives an empty list, which fails a comparison with the expected
        // items. Tests that read single items with at() need the full list.
        if (!item)
            return {};
        items << MenuItem{item->text(), item->isVisible(), item->isEnabled()};
    }
    return items;
}

// Counts from 1, as the browser entries in the store do: Names(3) gives "Browser 1", "Browser 2",
// "Browser 3".
QStringList Names(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Browser %1").arg(i);
    return names;
}

// Tests that look at the toolbar's list write their browsers before StartFrame(), which fills that
// list. PreviewInBrowser() reads the store at each call, so loops over cases may rewrite the
// browsers while the frame is open.
class BrowserPreview : public BrowseTest {
protected:
    // n browsers "Browser 1".. started with the address, programs "b1.sh"...
    void WriteStartedBrowsers(int n) {
        QStringList entries;
        // The entry's name, its program and its place in the store share one number, so a recorded
        // start of "b11.sh" proves that the eleventh entry was used. "No" makes it a browser that
        // is started with the address rather than asked over DDE.
        for (int i = 1; i <= n; ++i)
            entries << FormatBrowserEntry(QStringLiteral("Browser %1").arg(i),
                                          MakeProgram(QStringLiteral("b%1.sh").arg(i)), "No");
        WriteBrowsers(entries);
    }
    // Takes the toolbar's way, which previews in the browser chosen in the list.
    // PreviewInBrowser(i) names the browser itself, counted from 0.
    void ClickPreview() { frame->editToolClicked("Preview"); }
    QStringList Texts() const {
        QStringList texts;
        for (const MessageCall &call : messages.calls)
            texts << call.text;
        return texts;
    }
};

TEST_F(BrowserPreview, PreviewIsPlacedInTheFileMenuBetweenCloseAndPrint) {
    StartFrame();
    DocumentWindow *window = NewDocument();
    QMenu *file = window->menu("mnuFile");
    QStringList ids;
    // Actions without an object name are left out, so the neighbours compared below are neighbours
    // among the named actions.
    for (QAction *action : file->actions())
        if (!action->objectName().isEmpty())
            ids << action->objectName();
    const qsizetype close = ids.indexOf("mnuFileClose");
    // indexOf() gives -1 for a missing id; without this stop the next check would compare
    // ids.value(0), the first item of the menu.
    ASSERT_GE(close, 0);
    EXPECT_EQ(ids.value(close + 1), "mnuFileTest");
    EXPECT_EQ(window->action("mnuFileTest")->text(), "&Preview");
    // The submenu holds its full number of actions even with no browser configured: unused ones
    // are hidden, not removed.
    EXPECT_EQ(window->menu("mnuFileTest")->actions().size(), kPreviewMenuItems);
}

TEST_F(BrowserPreview, WithNoBrowsersTheMenuSaysSoAndTheButtonOffersThePreferences) {
    StartFrame();
    EXPECT_EQ(frame->cboBrowser()->count(), 0);
    // -1 is QComboBox's index for "nothing chosen", so the click further down reaches the preview
    // without a valid browser number.
    EXPECT_EQ(frame->cboBrowser()->currentIndex(), -1);
    DocumentWindow *window = OpenDocument("page.html");
    // The first item carries the notice and is shown but disabled; the rest keep a placeholder
    // caption and are hidden. With ten items that makes one notice and nine placeholders.
    QList<MenuItem> expected = {{"No Browsers Availiable", true, false}};
    for (int i = 1; i < kPreviewMenuItems; ++i)
        expected << MenuItem{"(Empty)", false, false};
    EXPECT_EQ(OpenPreviewMenu(window), expected);

    // No: nothing more. Yes: the preferences at their "WWW Browsers" page.
    messages.PushAnswer(MsgAnswer::No);
    ClickPreview();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text, kNoBrowserQuestion);
    EXPECT_EQ(messages.calls[0].title, "WWW Browser");
    EXPECT_EQ(messages.calls[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.calls[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(modal.runs.isEmpty());

    // Starts at -1, so that a script which never ran cannot be taken for one that found the right
    // page.
    int page = -1;
    // The script runs inside ClickPreview(), while the dialog is open, so it has to be queued
    // before the click. It only reads the current page; the dialog is then rejected.
    modal.PushReject([&](QDialog &dialog) {
        page = dialog.findChild<QTabWidget *>("tabPreferences")->currentIndex();
    });
    messages.PushAnswer(MsgAnswer::Yes);
    ClickPreview();
    ASSERT_EQ(modal.runs.size(), 1);
    EXPECT_EQ(modal.runs[0].title, "Preferences");
    // Pages count from 0, so 3 is the fourth page.
    EXPECT_EQ(page, 3);
    // Once the preferences are cancelled the preview ends: no program is started and no
    // conversation is begun.
    EXPECT_TRUE(programs.starts.isEmpty());
    EXPECT_TRUE(dde.requests.isEmpty());
}

TEST_F(BrowserPreview, TwelveBrowsersShowTenInTheMenuAndAllInTheList) {
    // Two more than the menu has items, so the menu's limit and the unlimited list can be told
    // apart.
    WriteStartedBrowsers(12);
    StartFrame();
    EXPECT_EQ(ComboItems(frame->cboBrowser()), Names(12));
    EXPECT_EQ(frame->cboBrowser()->currentIndex(), 0);
    DocumentWindow *window = OpenDocument("page.html");
    QList<MenuItem> expected;
    for (const QString &name : Names(10))
        expected << MenuItem{name, true, true};
    EXPECT_EQ(OpenPreviewMenu(window), expected);

    // The eleventh of the list previews with "Browser11".
    frame->cboBrowser()->setCurrentIndex(10);
    // List index 10 is the eleventh entry and leads to "b11.sh": the ten items of the menu do not
    // limit what the list can preview.
    ClickPreview();
    ASSERT_EQ(programs.starts.size(), 1);
    EXPECT_EQ(programs.starts[0].program, TempPath("b11.sh"));
    EXPECT_EQ(programs.starts[0].arguments, QStringList{DocumentFileUrl(TempPath("page.html"))});

    // A menu item previews in its own browser.
    window->action("mnuFileBrowser2")->trigger();
    // The item's number counts from 0, so "mnuFileBrowser2" is the third browser, "b3.sh". The
    // toolbar's list still stands at the eleventh, which shows that the item does not follow it.
    ASSERT_EQ(programs.starts.size(), 2);
    EXPECT_EQ(programs.starts[1].program, TempPath("b3.sh"));
    // OpenDocument() leaves the document unchanged and with a file, so neither question about
    // saving comes up.
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(BrowserPreview, TheMenuFollowsTheStoreEachTimeItOpens) {
    WriteStartedBrowsers(3);
    StartFrame();
    DocumentWindow *window = OpenDocument("page.html");
    // The outer parentheses are needed: without them the macro would take the commas inside the
    // braces as separators between its own arguments.
    EXPECT_EQ(OpenPreviewMenu(window).at(2), (MenuItem{"Browser 3", true, true}));
    // WriteBrowsers() deletes the section first, so entries 2 and 3 are gone and not merely left
    // over behind the new first one.
    WriteStartedBrowsers(1);
    const QList<MenuItem> items = OpenPreviewMenu(window);
    EXPECT_EQ(items.at(0), (MenuItem{"Browser 1", true, true}));
    EXPECT_EQ(items.at(1), (MenuItem{"(Empty)", false, false}));
    EXPECT_EQ(items.at(2), (MenuItem{"(Empty)", false, false}));
    // The toolbar's list is refilled only at start-up and when the preferences close.
    EXPECT_EQ(frame->cboBrowser()->count(), 3);
    // An empty list deletes the section and writes nothing back, which is the state of a store
    // without browsers.
    WriteBrowsers({});
    EXPECT_EQ(OpenPreviewMenu(window).at(0), (MenuItem{"No Browsers Availiable", true, false}));
}

TEST_F(BrowserPreview, AChosenKeyThatIsEmptyOffersThePreferences) {
    // The second key is written but holds an empty text, unlike a store in which no browser was
    // ever entered.
    WriteBrowsers({FormatBrowserEntry("One", MakeProgram("one.sh"), "No"), ""});
    StartFrame();
    // The empty entry still takes a row, so row 1 of the list leads to the second key.
    ASSERT_EQ(frame->cboBrowser()->count(), 2);
    OpenDocument("page.html");
    frame->cboBrowser()->setCurrentIndex(1);
    messages.PushAnswer(MsgAnswer::No);
    ClickPreview();
    ASSERT_EQ(messages.calls.size(), 1);
    // A chosen but empty entry is asked about with its own text and title, not with the question
    // for a store without browsers.
    EXPECT_EQ(messages.calls[0].text, kReenterQuestion);
    EXPECT_EQ(messages.calls[0].title, "Error Loading Preferences.");
    EXPECT_EQ(messages.calls[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(modal.runs.isEmpty());

    int page = -1;
    modal.PushReject([&](QDialog &dialog) {
        page = dialog.findChild<QTabWidget *>("tabPreferences")->currentIndex();
    });
    messages.PushAnswer(MsgAnswer::Yes);
    ClickPreview();
    EXPECT_EQ(page, 3);
    EXPECT_TRUE(programs.starts.isEmpty());
}

TEST_F(BrowserPreview, TheToolbarButtonNeedsAnOpenDocument) {
    WriteStartedBrowsers(1);
    StartFrame();
    // The browser is configured from the start, so the missing document is the one thing that can
    // keep the button disabled here.
    EXPECT_FALSE(frame->toolButton("Preview")->isEnabled());
    OpenDocument("page.html");
    EXPECT_TRUE(frame->toolButton("Preview")->isEnabled());
    EXPECT_EQ(frame->toolButton("Preview")->toolTip(), "Preview Current Document");
}

TEST_F(BrowserPreview, AnUntitledDocumentIsSavedFirstOrNotPreviewed) {
    WriteStartedBrowsers(1);
    StartFrame();
    DocumentWindow *window = NewDocument();
    // The document now has both no file and unsaved text, so either question about saving could
    // apply; the checks below show that the one about the missing file comes first.
    window->txtHtml()->SetText("<p>new</p>");

    // No stops at once, without a further question.
    messages.PushAnswer(MsgAnswer::No);
    PreviewInBrowser(0);
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text, kUntitledQuestion);
    EXPECT_EQ(messages.calls[0].title, "Save before previewing.");
    EXPECT_EQ(messages.calls[0].buttons, MsgButtons::YesNo);
    // The No ends the preview before the Save As dialog is asked for.
    EXPECT_TRUE(dialogs.fileRequests.isEmpty());
    EXPECT_TRUE(programs.starts.isEmpty());

    // Yes, then Cancel in the Save As dialog: no preview.
    messages.Clear();
    messages.PushAnswer(MsgAnswer::Yes);
    // An empty result is how the scripted dialog reports Cancel. Answers and results are queued
    // beforehand, because the whole exchange runs inside the PreviewInBrowser() call.
    dialogs.saveResults.enqueue(std::nullopt);
    PreviewInBrowser(0);
    // messages.Clear() does not touch the dialogs' record, so this counts from the start of the
    // test. The No above asked for no file, so the single request belongs to this run.
    EXPECT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_TRUE(programs.starts.isEmpty());
    EXPECT_FALSE(window->document()->hasFile());

    // Yes and a name: saved, named, remembered, previewed, without the second question.
    messages.Clear();
    const QString path = TempPath("new page.html");
    messages.PushAnswer(MsgAnswer::Yes);
    dialogs.saveResults.enqueue(path);
    PreviewInBrowser(0);
    EXPECT_EQ(Texts(), QStringList{kUntitledQuestion});
    EXPECT_EQ(FileText(path), "<p>new</p>");
    EXPECT_EQ(window->document()->caption(), path);
    EXPECT_FALSE(window->document()->isChanged());
    EXPECT_EQ(ReadSetting(setting::RecentFile(1)), path);
    // The two runs before this one started nothing, so the record holds just the start that
    // followed the successful save.
    ASSERT_EQ(programs.starts.size(), 1);
    EXPECT_EQ(programs.starts[0].arguments, QStringList{DocumentFileUrl(path)});
}

TEST_F(BrowserPreview, UnsavedChangesAreSavedOnYesPreviewedAsOnDiskOnNoAndCancelStops) {
    WriteStartedBrowsers(1);
    StartFrame();
    // onDisk, starts and dirtyAfter describe the state after the preview. For "No" the file keeps
    // "<p>old</p>", the browser is started once on that old text, and the document stays marked as
    // changed.
    const struct {
        const char *name;
        MsgAnswer answer;
        QByteArray onDisk;
        int starts;
        bool dirtyAfter;
    } cases[] = {
        {"Cancel", MsgAnswer::Cancel, "<p>old</p>", 0, true},
        {"No", MsgAnswer::No, "<p>old</p>", 1, true},
        {"Yes", MsgAnswer::Yes, "<p>changed</p>", 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        programs.starts.clear();
        // Each case gets a file and a window of its own, since the windows of earlier cases stay
        // open, some with unsaved text. The preview acts on the active document, the one just
        // opened.
        const QString name = QStringLiteral("changed-%1.html").arg(c.name);
        DocumentWindow *window = OpenDocument(name);
        window->txtHtml()->SetText("<p>changed</p>");
        // OpenDocument() resets the changed mark, so the new text has to set it again; without it
        // there would be no question to answer and the case would prove nothing.
        ASSERT_TRUE(window->document()->isChanged());
        messages.PushAnswer(c.answer);
        PreviewInBrowser(0);
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].text, kChangesQuestion);
        EXPECT_EQ(messages.calls[0].title, "Save before previewing.");
        EXPECT_EQ(messages.calls[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(FileText(TempPath(name)), c.onDisk);
        EXPECT_EQ(programs.starts.size(), c.starts);
        EXPECT_EQ(window->document()->isChanged(), c.dirtyAfter);
        EXPECT_TRUE(dialogs.fileRequests.isEmpty()); // the file's own name, no dialog
    }
}

// Without DDE the browser is started with the address as its one argument; the program and
// the address reach it exactly as they are.
TEST_F(BrowserPreview, WithoutDdeTheProgramGetsTheAddressAsOneArgument) {
    // MakeProgram() creates a file but no folders, and it returns the path even if the file cannot
    // be opened, so the folder has to be there first.
    QDir(dir.path()).mkdir("we b;$(x)");
    const QString program = MakeProgram("we b;$(x)/my browser#1.sh");
    WriteBrowsers({FormatBrowserEntry("Mine", program, "No")});
    StartFrame();
    OpenDocument("a b#;$(x).html");
    PreviewInBrowser(0);
    ASSERT_EQ(programs.starts.size(), 1);
    EXPECT_EQ(programs.starts[0].program, program);
    // value(0) gives an empty text when there is no argument, so a wrong count shows up as failed
    // checks and not as a read past the end.
    const QString url = programs.starts[0].arguments.value(0);
    EXPECT_EQ(programs.starts[0].arguments.size(), 1);
    // Spelled out by hand instead of calling DocumentFileUrl(), so that the encoding itself is
    // checked: the blank becomes %20, and "#" becomes %23 because it would otherwise begin a
    // fragment. ";", "$" and the parentheses stay as they are.
    EXPECT_EQ(url, "file://" + dir.path() + "/a%20b%23;$(x).html");
    EXPECT_TRUE(dde.requests.isEmpty());
    EXPECT_TRUE(messages.calls.isEmpty());
}

// The real program starter: a browser whose path holds a blank, ";" and "$(x)" is run as
// itself (no shell reads its path or the address), with the address as one argument.
TEST_F(BrowserPreview, ARealBrowserReceivesTheAddressUnchanged) {
    // From here on programs.starts records nothing; the test has to judge by the file that the
    // started script leaves behind.
    SetProgramStarter(nullptr); // the Qt starter for this test
    QDir(dir.path()).mkdir("we b;$(x)");
    const QString out = TempPath("received.txt");
    // The script writes the number of its arguments and the first of them to a temporary file and
    // then renames it. The final name therefore appears only with the complete text, and the wait
    // below cannot read half of it. "$0" lies in the "we b" folder, so "/.." leads back to the
    // test's folder.
    const QString program = MakeProgram(
        "we b;$(x)/browser.sh",
        "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/../received.tmp\"\n"
        "mv \"$(dirname \"$0\")/../received.tmp\" \"$(dirname \"$0\")/../received.txt\"\n");
    WriteBrowsers({FormatBrowserEntry("Mine", program, "No")});
    StartFrame();
    // If a shell ever read this name, "$(touch x)" would create a file "x"; the last two checks
    // look for it.
    OpenDocument("a b#;$(touch x).html");
    PreviewInBrowser(0);
    EXPECT_TRUE(messages.calls.isEmpty());
    // The script is a process of its own and may finish after the preview has returned, so its
    // result is polled for up to ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out); }, 10000));
    const QByteArray received = FileText(out);
    // The first line is the script's argument count. "1" shows that the blank in the document's
    // name did not split the address.
    EXPECT_EQ(received, "1\n" + DocumentFileUrl(TempPath("a b#;$(touch x).html")).toUtf8() + "\n");
    EXPECT_FALSE(QFile::exists(TempPath("x")));
    // A command run by a shell could also have worked in the test's own current folder, not just
    // in the temporary one.
    EXPECT_FALSE(QFile::exists("x"));
}

TEST_F(BrowserPreview, AProgramThatIsMissingOrCannotStartIsNotFound) {
    const QString missing = TempPath("gone/viewer.sh");
    const QString present = MakeProgram("viewer.sh");
    // Both cases end in the same message but get there differently. "Missing" allows a start and
    // still sees none, so the file is looked for first; "CannotStart" has its file and fails at
    // the one start that is tried.
    const struct {
        const char *name;
        QString program;
        bool startWorks;
        int starts;
    } cases[] = {
        {"Missing", missing, true, 0},
        {"CannotStart", present, false, 1},
    };
    StartFrame();
    OpenDocument("page.html");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        programs.starts.clear();
        // The "Missing" case never uses its queued result. Left in the queue, that success would
        // be taken by "CannotStart", whose own failure would then come too late.
        programs.startResults.clear();
        programs.startResults.enqueue(c.startWorks);
        // Written after the frame has started: the preview takes the entry from the store, not
        // from the toolbar's list.
        WriteBrowsers({FormatBrowserEntry("Viewer", c.program, "No")});
        PreviewInBrowser(0);
        EXPECT_EQ(programs.starts.size(), c.starts);
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].text, "The file [" + c.program +
                                              "] could not be found.  Please update your "
                                              "preferences.");
        EXPECT_EQ(messages.calls[0].title, "WWW Browser not found.");
        EXPECT_EQ(messages.calls[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(messages.calls[0].IsNotice());
    }
}

// Builds a scripted reply; the error text matters for Failed replies, and the second field stays
// empty.
DdeResult Answer(DdeStatus status, const QString &error = QString()) {
    return {status, QString(), error};
}

// DDE: the browser is asked to open the address and come to the front; when nobody answers
// it is started once and asked again right away, six more times at most.
TEST_F(BrowserPreview, DdeConversationsStartTheBrowserOnceAndRetry) {
    // The service asked for comes from the program's file name, without folder and suffix and in
    // lower case: "Viewer.sh" gives "viewer". The message about failed attempts uses the same part
    // in capitals, "VIEWER", next to the entry's own name, "My Viewer".
    const QString program = MakeProgram("Viewer.sh");
    // Only the path is built; nothing creates the "moved" folder, so the program does not exist.
    const QString missing = TempPath("moved/Viewer.sh");
    const QString url = "file://" + dir.path() + "/page.html";
    const QString openItem = url + ",,-1";
    const QString tooMany =
        "Tarvane Web Editor made 5 attempts but couldn't make a Dynamic Data Echange link with "
        "My Viewer.\r\n\r\nPossible cause1: VIEWER displayed a prompt before opening.\r\n\r\n"
        "Possible cause2: VIEWER does not support Dynamic Data Exchange.\r\n\r\nSolution: Try "
        "again.";
    const DdeResult no = Answer(DdeStatus::NoService);
    const DdeResult ok = Answer(DdeStatus::Ok);
    // Each request takes the next answer, and an empty message means that no box may appear. Every
    // repeated attempt comes with one wait: {no, no, ok, ok} is two misses, a successful open and
    // an activation, so three open requests, one start and two waits. With seven misses there are
    // seven requests and six waits. startWorks comes last and has a default, so that only the case
    // with a failing start has to name it.
    const struct {
        const char *name;
        QString program;
        QList<DdeResult> answers;
        int openRequests;
        bool activated;
        int starts;
        int waits;
        QString message;
        QString title;
        bool startWorks = true;
    } cases[] = {
        {"Running", program, {ok, ok}, 1, true, 0, 0, "", ""},
        // A running browser is reached even when its program file has moved.
        {"RunningProgramMoved", missing, {ok, ok}, 1, true, 0, 0, "", ""},
        {"StartedAnswersAtTheThirdAttempt", program, {no, no, ok, ok}, 3, true, 1, 2, "", ""},
        {"StartedAnswersAtTheLastAttempt",
         program,
         {no, no, no, no, no, no, ok, ok},
         7,
         true,
         1,
         6,
         "",
         ""},
        {"NeverAnswers",
         program,
         {no, no, no, no, no, no, no},
         7,
         false,
         1,
         6,
         tooMany,
         "DDE Error."},
        {"NotRunningAndMissing",
         missing,
         {no},
         1,
         false,
         0,
         0,
         "The file [" + missing + "] could not be found.  Please update your preferences.",
         "WWW Browser not found."},
        {"ActivationErrorsAreIgnored",
         program,
         {ok, Answer(DdeStatus::Failed, "x")},
         1,
         true,
         0,
         0,
         "",
         ""},
        {"TheProgramCannotStart",
         program,
         {no},
         1,
         false,
         1,
         0,
         "The file [" + program + "] could not be found.  Please update your preferences.",
         "WWW Browser not found.",
         false},
        {"ARefusalIsUnexpected",
         program,
         {Answer(DdeStatus::Failed, "dde.Error.Refused: no")},
         1,
         false,
         0,
         0,
         "An unexpected error ocured while trying to make a Dynamic Data Echange link with My "
         "Viewer.\r\n\r\nProbable cause:  Error Number285 dde.Error.Refused: no",
         "DDE Error."},
    };
    // One frame and one unchanged document serve all the cases; only the store, the queues and the
    // records are renewed for each.
    StartFrame();
    OpenDocument("page.html");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        programs.starts.clear();
        dde.requests.clear();
        dde.waits.clear();
        dde.results.clear();
        // A case that starts no program leaves its result unused, so the queue is emptied before
        // the next case adds its own.
        programs.startResults.clear();
        programs.startResults.enqueue(c.startWorks);
        for (const DdeResult &answer : c.answers)
            dde.results.enqueue(answer);
        WriteBrowsers({FormatBrowserEntry("My Viewer", c.program, "Yes")});
        PreviewInBrowser(0);

        int opens = 0;
        int activations = 0;
        for (const DdeRequest &request : dde.requests) {
            EXPECT_EQ(request.service, "viewer");
            EXPECT_EQ(request.timeoutMs, -1); // the bus's own time-out
            if (request.topic == "WWW_OpenURL") {
                ++opens;
                EXPECT_EQ(request.item, openItem);
                // No open request may follow an activation: the browser is brought to the front
                // only after it has accepted the address.
                EXPECT_EQ(activations, 0);
            } else {
                ++activations;
                EXPECT_EQ(request.topic, "WWW_Activate");
                EXPECT_EQ(request.item, "0xFFFFFFFF,0x0");
            }
        }
        EXPECT_EQ(opens, c.openRequests);
        // Activation is tried once at most, and only after an accepted open request. It also
        // counts when its own answer is an error, which the preview ignores.
        EXPECT_EQ(activations, c.activated ? 1 : 0);
        ASSERT_EQ(programs.starts.size(), c.starts);
        // Cases without a start leave the record empty, and reading its first entry would then go
        // out of range.
        if (c.starts) {
            EXPECT_EQ(programs.starts[0].program, c.program);
            // In this mode the program is started bare; the address reaches it through the
            // conversation and not as an argument.
            EXPECT_TRUE(programs.starts[0].arguments.isEmpty());
        }
        EXPECT_EQ(dde.waits.size(), c.waits);
        for (const DdeWait &wait : dde.waits) {
            EXPECT_EQ(wait.service, "viewer");
            EXPECT_EQ(wait.ms, kDdeRetryWaitMs);
        }
        if (QString(c.message).isEmpty()) {
            EXPECT_TRUE(messages.calls.isEmpty());
        } else {
            ASSERT_EQ(messages.calls.size(), 1);
            EXPECT_EQ(messages.calls[0].text, c.message);
            EXPECT_EQ(messages.calls[0].title, c.title);
            EXPECT_EQ(messages.calls[0].icon, MsgIcon::Exclamation);
        }
        // Every scripted answer must have been used. This catches a preview that gives up early,
        // for instance after five of the seven misses in "NeverAnswers".
        EXPECT_TRUE(dde.results.isEmpty());
    }
}

// Notes, for every box shown, whether the editor was busy, and lets the scripted service
// answer it.
class BusyNotingMessages : public MessageService {
public:
    explicit BusyNotingMessages(MessageService &inner) : inner_(inner) {}
    MsgAnswer MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                     const QString &title) override {
        // Noted before the call is passed on, so the value is the editor's state at the moment the
        // box appears.
        busy << EditorBusy();
        return inner_.MsgBox(text, buttons, icon, title);
    }
    std::optional<QString> InputBox(const QString &prompt, const QString &title,
                                    const QString &defaultText) override {
        // Input boxes are noted in the same list, so an unexpected one would make it longer and
        // fail the comparison.
        busy << EditorBusy();
        return inner_.InputBox(prompt, title, defaultText);
    }
    QList<bool> busy;

private:
    // Not owned: the wrapped service has to outlive this object.
    MessageService &inner_;
};

// A box that ends a DDE preview belongs to it: a window closed while it shows closes after.
TEST_F(BrowserPreview, TheMessagesThatEndADdePreviewAreShownWhileItIsBusy) {
    const DdeResult no = Answer(DdeStatus::NoService);
    // The three ways in which a conversation can end with a box: no answer to the first request
    // and its six repeats, a refused request, and a program that is not there to be started.
    const struct {
        const char *name;
        QString program;
        QList<DdeResult> answers;
        QString title;
    } cases[] = {
        {"NeverAnswers", "Viewer.sh", QList<DdeResult>(7, no), "DDE Error."},
        {"Refused",
         "Viewer.sh",
         {Answer(DdeStatus::Failed, "dde.Error.Refused: no")},
         "DDE Error."},
        {"NotThere", "gone/Viewer.sh", {no}, "WWW Browser not found."},
    };
    StartFrame();
    OpenDocument("page.html");
    // Only this program is made; "gone/Viewer.sh" stays missing, as its case needs.
    MakeProgram("Viewer.sh");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so its list holds the boxes of that case alone. It is declared
        // before the object that installs it and is therefore destroyed after it.
        BusyNotingMessages noting(messages);
        ScopedMessageService useNoting(noting);
        messages.Clear();
        dde.results.clear();
        for (const DdeResult &answer : c.answers)
            dde.results.enqueue(answer);
        WriteBrowsers({FormatBrowserEntry("My Viewer", TempPath(c.program), "Yes")});
        PreviewInBrowser(0);
        // The wrapper passes each box on, so the scripted service still records the calls and
        // supplies the answers.
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].title, c.title);
        // A list with the single value true says two things: exactly one box was shown, and the
        // editor was busy at that moment.
        EXPECT_EQ(noting.busy, QList<bool>{true});
        // The busy state has to be over by the time the preview returns.
        EXPECT_FALSE(EditorBusy());
    }
}

TEST_F(BrowserPreview, AStoredLowerCaseYesCountsAsDde) {
    // The stored form is written out by hand, with name, program and the DDE mark separated by
    // "&$", so that the mark can be in lower case.
    WriteBrowsers({"Viewer&$" + MakeProgram("viewer.sh") + "&$yes"});
    StartFrame();
    OpenDocument("page.html");
    // One answer for the open request and one for the activation.
    dde.results.enqueue(Answer(DdeStatus::Ok));
    dde.results.enqueue(Answer(DdeStatus::Ok));
    PreviewInBrowser(0);
    ASSERT_EQ(dde.requests.size(), 2);
    EXPECT_EQ(dde.requests[0].topic, "WWW_OpenURL");
    EXPECT_EQ(dde.requests[1].topic, "WWW_Activate");
    EXPECT_TRUE(programs.starts.isEmpty());
}

TEST_F(BrowserPreview, AProgramNameWithoutADotGivesTheUnexpectedErrorInDdeMode) {
    // The service name is the part of the file name before the dot, and "lynx" has none. The
    // preview therefore ends in the error before anything is requested or started, as the empty
    // records below show.
    WriteBrowsers({FormatBrowserEntry("Lynx", MakeProgram("lynx"), "Yes")});
    StartFrame();
    OpenDocument("page.html");
    PreviewInBrowser(0);
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text,
              "An unexpected error ocured while trying to make a Dynamic Data Echange link with "
              "Lynx.\r\n\r\nProbable cause:  Error Number5 Invalid procedure call or argument");
    EXPECT_EQ(messages.calls[0].title, "DDE Error.");
    EXPECT_TRUE(dde.requests.isEmpty());
    EXPECT_TRUE(programs.starts.isEmpty());
}

// ---- A real browser on a session bus of its own ----------------------------------------

// Forwards to the bus and counts what it was asked.
class CountingDde : public DdeConversation {
public:
    explicit CountingDde(DdeConversation &inner) : inner_(inner) {}
    DdeResult Request(const QString &service, const QString &topic, const QString &item,
                      int timeoutMs) override {
        // The topic is noted before the request is passed on and the status after it returns, so a
        // request that is still waiting already shows up in topics.
        topics << topic;
        const DdeResult result = inner_.Request(service, topic, item, timeoutMs);
        statuses << result.status;
        return result;
    }
    bool WaitForService(const QString &service, int ms) override {
        ++waits;
        waitMs << ms;
        return inner_.WaitForService(service, ms);
    }
    QStringList topics;
    QList<DdeStatus> statuses; // of the requests, in order
    int waits = 0;
    QList<int> waitMs; // what each wait was given

private:
    // Not owned: the wrapped conversation has to outlive this object.
    DdeConversation &inner_;
};

// Runs real programs against a real bus. Each browser is a shell script that turns into the test
// peer; its pid file lets TearDown() find the process, and its log shows what it received.
class BrowserPreviewOnTheBus : public BrowserPreview {
protected:
    void SetUp() override {
        BrowserPreview::SetUp();
        // A skip in SetUp() leaves out the test body, but TearDown() still runs. The base is
        // therefore set up first, and the list of pid files is simply empty.
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty())
            GTEST_SKIP() << "dbus-run-session is not installed";
    }
    void TearDown() override {
        for (const QString &pidFile : pidFiles) {
            const qint64 pid = FileText(pidFile).trimmed().toLongLong();
            // The stand-in browser this test started, if it still runs.
            if (pid > 0 &&
                FileText(QStringLiteral("/proc/%1/cmdline").arg(pid)).contains("dde_test_peer"))
                ::kill(pid_t(pid), SIGTERM);
        }
        BrowserPreview::TearDown();
    }
    // A browser program that joins the bus and, after ownAfterMs, answers for the service
    // of its own name, recording what it receives.
    QString MakeBusBrowser(const QString &name, const QString &address, int ownAfterMs) {
        // Must follow the editor's own rule for the service name: "Viewer.sh" answers as "viewer".
        const QString service = name.left(name.indexOf('.')).toLower();
        const QString pidFile = TempPath(service + ".pid");
        // Remembered before the program can be started, so the process is cleaned up even when the
        // test stops half way.
        pidFiles << pidFile;
        // "exec" replaces the shell by the peer without changing the process id, so the number
        // written by "echo $$" stays valid for the peer. The bus address is set for that one
        // process only. Paths stand in single quotes, so they must not contain a single quote
        // themselves.
        const QByteArray script =
            "#!/bin/sh\necho $$ > '" + pidFile.toUtf8() + "'\nDBUS_SESSION_BUS_ADDRESS='" +
            address.toUtf8() + "' exec '" + QByteArray(TARVANE_DDE_TEST_PEER) + "' " +
            DdeBusName(service).toUtf8() + " " + QByteArray::number(ownAfterMs) + " 0 '" +
            TempPath(service + ".log").toUtf8() + "' > /dev/null\n";
        return MakeProgram(name, script);
    }
    QStringList Received(const QString &service) {
        return QString::fromUtf8(FileText(TempPath(service + ".log")))
            .split('\n', Qt::SkipEmptyParts);
    }
    QStringList pidFiles;
};

TEST_F(BrowserPreviewOnTheBus, TheBrowserIsStartedOnceAndThenReachedByItsName) {
    DdePeer bus("tarvane_test_bus");
    ASSERT_TRUE(bus.Ready());
    DbusDdeConversation onBus(bus.Connection());
    CountingDde counting(onBus);
    // Takes the place of the fixture's scripted conversation for the rest of the test. It is
    // declared after the objects it uses, so it goes away before them.
    ScopedDdeConversation use(counting);
    SetProgramStarter(nullptr); // real program starts
    // The browser takes its name on the bus only after 300 ms, so the request sent right after its
    // start still finds nobody and the repeats are put to use.
    const QString program = MakeBusBrowser("Viewer.sh", bus.Address(), 300);
    WriteBrowsers({FormatBrowserEntry("Viewer", program, "Yes")});
    StartFrame();
    OpenDocument("a b#;$(x).html");
    const QString item = DocumentFileUrl(TempPath("a b#;$(x).html")) + ",,-1";

    PreviewInBrowser(0);
    // Each wait for the browser was a short one, and it was reached before the repeats ran
    // out: no request waited for its time-out.
    EXPECT_LT(counting.waits, 6);
    EXPECT_EQ(counting.waitMs, QList<int>(counting.waits, kDdeRetryWaitMs));
    EXPECT_FALSE(counting.statuses.contains(DdeStatus::Failed));
    EXPECT_TRUE(messages.calls.isEmpty()) << Texts().join(" / ").toStdString();
    // The peer logs its own start first and then each request as topic and item, so one comparison
    // covers the number of starts, the order and the exact address.
    EXPECT_EQ(Received("viewer"),
              (QStringList{"started", "WWW_OpenURL|" + item, "WWW_Activate|0xFFFFFFFF,0x0"}));
    EXPECT_EQ(counting.topics.first(), "WWW_OpenURL");
    EXPECT_GE(counting.topics.count("WWW_OpenURL"), 2); // not there at first, then reached

    // The running browser is reached at once; it is not started again.
    counting.topics.clear();
    counting.waits = 0;
    PreviewInBrowser(0);
    EXPECT_EQ(counting.topics, (QStringList{"WWW_OpenURL", "WWW_Activate"}));
    // The first request already succeeds, so there is nothing to wait for.
    EXPECT_EQ(counting.waits, 0);
    EXPECT_EQ(Received("viewer").count("started"), 1);
    // One line for the single start and two requests for each of the two previews: 1 + 2 + 2 = 5.
    EXPECT_EQ(Received("viewer").size(), 5);
    // Sent through onBus directly, past the counter.
    onBus.Request("viewer", "Quit", QString(), 5000);
}

TEST_F(BrowserPreviewOnTheBus, ABrowserThatNeverAnswersEndsInTheDdeErrorWithinSeconds) {
    DdePeer bus("tarvane_test_bus");
    ASSERT_TRUE(bus.Ready());
    DbusDdeConversation onBus(bus.Connection());
    CountingDde counting(onBus);
    ScopedDdeConversation use(counting);
    SetProgramStarter(nullptr);
    // Two minutes before it takes its name, far longer than the six waits last, so the program
    // runs but is never found on the bus.
    const QString program = MakeBusBrowser("Mute.sh", bus.Address(), 120000);
    WriteBrowsers({FormatBrowserEntry("Mute", program, "Yes")});
    StartFrame();
    OpenDocument("page.html");

    PreviewInBrowser(0);
    // Within seconds: six waits of a second each, and requests that found no one at once
    // (none waited for its time-out).
    EXPECT_EQ(counting.topics, QStringList(7, "WWW_OpenURL"));
    // Each request has to end with "nobody there"; a request that ran into its time-out would not
    // give this status.
    EXPECT_EQ(counting.statuses, QList<DdeStatus>(7, DdeStatus::NoService));
    EXPECT_EQ(counting.waits, 6);
    EXPECT_EQ(counting.waitMs, QList<int>(6, kDdeRetryWaitMs));
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "DDE Error.");
    EXPECT_TRUE(messages.calls[0].text.startsWith(
        "Tarvane Web Editor made 5 attempts but couldn't make a Dynamic Data Echange link with "
        "Mute."));
    // The log proves that the program was really running, was started only once, and received no
    // request.
    EXPECT_EQ(Received("mute"), QStringList{"started"});
}

TEST_F(BrowserPreviewOnTheBus, WhileTheBrowserTakesItsTimeTheWindowRunsAndClosesWaitForIt) {
    // This peer owns the service from the beginning, so no program needs to be started; each
    // answer takes 300 ms, which keeps the preview waiting long enough for the timer.
    DdePeer bus("viewer", 0, 300); // answers each request after a while
    ASSERT_TRUE(bus.Ready());
    DbusDdeConversation onBus(bus.Connection());
    CountingDde counting(onBus);
    ScopedDdeConversation use(counting);
    WriteBrowsers({FormatBrowserEntry("Viewer", MakeProgram("viewer.sh"), "Yes")});
    StartFrame();
    // Becomes null when the window is destroyed, so the test can see whether it still exists; a
    // plain pointer would be left dangling after the close.
    const QPointer<DocumentWindow> window = OpenDocument("page.html");
    ASSERT_TRUE(window);

    // While the preview waits, the timer ticks; at its first tick the user asks for another
    // preview and closes the document window and the frame.
    int ticks = 0;
    int busyTicks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // This runs nested inside PreviewInBrowser(), from the event loop it keeps going while it
        // waits. Only the first tick acts, so there is one further preview request and one attempt
        // to close each window.
        if (++ticks == 1) {
            ClickPreview();
            window->subWindow()->close();
            frame->close();
        }
        busyTicks += EditorBusy() ? 1 : 0;
    });
    // At 5 ms a tick, a single answer of 300 ms leaves room for dozens of them.
    timer.start(5);
    PreviewInBrowser(0);
    timer.stop();

    EXPECT_GT(ticks, 0);
    // Equal counts mean that the editor was busy at every tick, with no gap between the open
    // request and the activation.
    EXPECT_EQ(busyTicks, ticks);
    EXPECT_TRUE(messages.calls.isEmpty()) << Texts().join(" / ").toStdString();
    // The preview went on to its end on the window it began with; the second was dropped.
    EXPECT_EQ(counting.topics.join(' ').toStdString(), "WWW_OpenURL WWW_Activate");
    EXPECT_TRUE(window);
    EXPECT_TRUE(frame->isVisible());

    // Once the preview is over, the window and the frame close.
    for (int i = 0; i < 20 && (window || frame->isVisible()); ++i)
        QApplication::processEvents();
    // The closes were put off, so they need turns of the event loop. The limit of twenty makes a
    // close that never comes fail here instead of hanging the test.
    EXPECT_FALSE(window);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(BrowserPreview, WithoutASessionBusDdePreviewsFailAtOnce) {
    // Nothing listens at this path, so the result is a connection object that is not connected.
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/tarvane-bus"), QStringLiteral("tarvane-no-bus-2"));
    ASSERT_FALSE(none.isConnected());
    DbusDdeConversation noBus(none);
    ScopedDdeConversation use(noBus);
    WriteBrowsers({FormatBrowserEntry("Viewer", MakeProgram("viewer.sh"), "Yes")});
    StartFrame();
    OpenDocument("page.html");
    CountingDde counting(noBus);
    // Installed over the conversation set above, to count the calls while still passing them on to
    // the unconnected one.
    ScopedDdeConversation count(counting);
    // Every wait for the bus runs the event loop: a preview that fails at once runs none.
    int turns = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
    // A timer with interval 0 fires on each turn of the event loop, so even a short wait inside
    // the preview would raise the count.
    turn.start(0);
    PreviewInBrowser(0);
    turn.stop();
    EXPECT_EQ(turns, 0);
    EXPECT_EQ(counting.statuses, QList<DdeStatus>(7, DdeStatus::NoService));
    // The usual six repeats are still made; together with the zero turns above this shows that
    // each wait returned without waiting.
    EXPECT_EQ(counting.waits, 6);
    // The program starter is still the fixture's recorder here, so the one start is noted and no
    // process runs.
    EXPECT_EQ(programs.starts.size(), 1);
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "DDE Error.");
    // Named connections are kept for the whole process, so this one is released by the name it was
    // opened with.
    QDBusConnection::disconnectFromBus(QStringLiteral("tarvane-no-bus-2"));
}

} // namespace
} // namespace tarvane::test
