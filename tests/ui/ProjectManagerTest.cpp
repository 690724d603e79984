// The project manager through its entry points, with the real dialog filled by the test and
// every question answered by script.

#include "WizardFixture.h"

#include "editor/CommandRegistry.h"
#include "editor/Document.h"
#include "project/DirectoryDialog.h"
#include "project/ProjectListView.h"
#include "project/ProjectManager.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

namespace tarvane::test {
namespace {

using Manager = ProjectManagerDialog;

// Drives the project manager dialog from its menu entries and checks what it shows, asks and
// writes. A test queues its scripts and answers first: `modal` runs scripts inside dialogs,
// `dialogs` answers file requests, `messages` answers questions. The click or menu action that
// uses them comes after, because the dialogs run inside that call. Once it returns, the recorded
// runs, calls and files on disk are compared. The folders and the project setup are shared through
// the fixture, and tests end by checking that no recorder saw an unexpected call.
class ProjectManagerTest : public WizardTest {
protected:
    // The base comes first. Each file then gets its own name as content, so a byte comparison
    // after a copy also shows that the right file was copied.
    void SetUp() override {
        WizardTest::SetUp();
        site = TempPath("site");
        out = TempPath("out");
        QDir().mkpath(site);
        QDir().mkpath(out);
        for (const char *name : {"index.htm", "page.html", "logo.gif"})
            Put(site + "/" + name, QByteArray("<p>") + name + "</p>\n");
        // The first member gives the projects folder, which is not created here; a test that needs
        // it on disk makes it. The returned setup is kept for TearDown.
        previousSetup = SetProjectSetup({[this] { return TempPath("Projects"); }, {}, {}});
    }
    // The installed setup holds a lambda that captures this fixture, so it has to be replaced
    // before the fixture is destroyed.
    void TearDown() override {
        SetProjectSetup(previousSetup);
        WizardTest::TearDown();
    }
    // A failed ASSERT returns from this helper only, so the calling test carries on. An existing
    // file is cut to nothing before the write.
    static void Put(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray Bytes(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // A project file of the given files, added at the fixture's time.
    QString WriteProject(const QString &name, const QStringList &files) {
        QByteArray bytes = "{!*" + name.toLatin1() + "*!}\r\n(!**!)\r\n";
        for (const QString &file : files)
            bytes += "[!*" + file.toUtf8() + ";12/7/58 08:50 PM;]\r\n";
        // The project name is also the file name, so a second call with the same name in one test
        // replaces the first file.
        const QString path = TempPath(name + ".tpj");
        Put(path, bytes + "\r\n");
        return path;
    }
    // The manager of a script (the dialog the runner was given).
    static Manager &M(QDialog &dialog) { return static_cast<Manager &>(dialog); }
    // Replaces the whole text, so an empty string clears what an earlier round typed.
    static void TypeNotes(QDialog &dialog, const QString &text) {
        Child<QPlainTextEdit>(dialog, "txtNotes")->setPlainText(text);
    }
    static QString Label(QDialog &dialog) { return Child<QLabel>(dialog, "lblFilename")->text(); }
    // Reads the rows in list order, so a comparison checks the sorting as well as the content.
    static QStringList Names(QDialog &dialog) {
        QStringList names;
        ProjectListView *list = M(dialog).list();
        for (int row = 0; row < list->count(); ++row)
            names << list->text(row, ProjectListView::NameColumn);
        return names;
    }
    // Adds a file with "Add File to Project...".
    void Add(QDialog &dialog, const QString &path) {
        // Queued before the click, because the file dialog is asked for its result while the click
        // is still being handled.
        dialogs.openResults.enqueue(path);
        Click(dialog, "cmdAdd");
    }
    // Opens the manager from the Tools menu; the script runs in it and leaves it open (then
    // it is cancelled) or closes it.
    void RunFromTools(DialogScript script) {
        // The script runs inside Trigger. When this helper returns the manager has closed, and a
        // test can read modal.runs and the files on disk.
        modal.PushReject(std::move(script));
        Trigger("mnuToolsProject");
    }
    // Opens a project file from the File menu (Ctrl+J).
    void RunFromFile(const QString &path, DialogScript script) {
        // The file must load as a project. For one that doesn't, no manager appears and the script
        // would stay queued, so such tests queue the path and trigger the action themselves.
        dialogs.openResults.enqueue(path);
        modal.PushReject(std::move(script));
        Trigger("mnuFileProject");
    }
    // The caption of a document opened from disk is its full path, which is why the tests look for
    // site + "/index.htm" and not the bare name.
    QStringList Captions() const {
        QStringList captions;
        for (DocumentWindow *w : Documents().openWindows())
            captions << w->document()->caption();
        return captions;
    }
    // Called last, after the manager has closed. EXPECT lets all three recorders report, even when
    // the first one fails.
    void ExpectNoSurprises() {
        EXPECT_FALSE(modal.AnyUnexpected());
        EXPECT_FALSE(messages.AnyUnexpected());
        EXPECT_FALSE(dialogs.AnyUnexpected());
    }

    // `site` holds the source files and `out` is the target of copies. Both exist once SetUp is
    // done.
    QString site, out;
    // The setup in force before this test, held from SetUp to TearDown. A test that installs
    // another setup must leave this value alone.
    ProjectSetup previousSetup;
};

// The projects folder is created halfway through. The first file dialog therefore gets an empty
// start folder, and the later save dialog gets the real one.
TEST_F(ProjectManagerTest, EntryPointsAndACancelledFileDialogShowNoManager) {
    EXPECT_EQ(window->action("mnuFileProject")->shortcut(), QKeySequence("Ctrl+J"));
    EXPECT_TRUE(window->action("mnuFileProject")->isEnabled());
    // File menu: the project dialog comes first; cancelled, no manager is shown.
    dialogs.openResults.enqueue(std::nullopt);
    Trigger("mnuFileProject");
    EXPECT_TRUE(modal.runs.isEmpty());
    // Fatal, because the next line indexes the first request.
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    // Refers to an element of the recorder's list. It is read only before the next dialog adds a
    // request, which could move the elements.
    const FileDialogRequest &request = dialogs.fileRequests[0].request;
    EXPECT_EQ(request.title, "Open Project");
    EXPECT_EQ(request.filter, "Tarvane Project File|*.tpj|All Files|*.*");
    EXPECT_EQ(request.folder, ""); // the projects folder does not exist yet
    // Tools menu: an empty, untitled project.
    QDir().mkpath(TempPath("Projects"));
    RunFromTools([&](QDialog &dialog) {
        EXPECT_EQ(Label(dialog), "Untitled");
        EXPECT_FALSE(M(dialog).projectChanged());
        EXPECT_EQ(M(dialog).list()->count(), 0);
        EXPECT_EQ(Child<QTabWidget>(dialog, "SSTab1")->currentIndex(), 1); // "Project Files"
        EXPECT_TRUE(Child<QPushButton>(dialog, "cmdOK")->isDefault());
        // A cancelled save dialog still leaves its request on record, so its title and folder can
        // be checked after the manager has closed.
        dialogs.saveResults.enqueue(std::nullopt);
        Click(dialog, "cmdSaveAs");
    });
    ASSERT_EQ(modal.runs.size(), 1);
    EXPECT_EQ(modal.runs[0].title, "Tarvane Project Manager");
    EXPECT_EQ(dialogs.fileRequests.last().request.title, "Save Project");
    EXPECT_EQ(dialogs.fileRequests.last().request.folder, TempPath("Projects"));
    ExpectNoSurprises();
}

// The main frame has its own action for this command, apart from the one on the document window,
// so it is checked separately.
TEST_F(ProjectManagerTest, TheMainFramesFileMenuOpensAProjectToo) {
    QAction *item = frame->frameAction("mnuFileProject");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Open &Project...");
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+J"));
    const QString path = WriteProject("Site", {site + "/index.htm"});
    dialogs.openResults.enqueue(path);
    modal.PushReject([&](QDialog &dialog) { EXPECT_EQ(Names(dialog), QStringList{"index.htm"}); });
    // The action is triggered directly, without opening a menu. Its enabled state is refreshed by
    // hand first, since triggering a disabled QAction does nothing.
    Commands().updateEnabled({item});
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(modal.runs.size(), 1);
    ExpectNoSurprises();
}

TEST_F(ProjectManagerTest, TheSiteIsSavedAsFiveLinesAndReadsBackUnchanged) {
    const QString path = TempPath("Site.tpj");
    RunFromTools([&](QDialog &dialog) {
        Type(dialog, "txtName", "Site");
        // The notes use a bare line feed in the editor. The file stores it as CR LF, and loading
        // gives the bare one back, as the second half of this test shows.
        TypeNotes(dialog, "a\nb");
        Add(dialog, site + "/index.htm");
        EXPECT_TRUE(M(dialog).projectChanged());
        // The new project has no file yet, so Save asks for a name as Save As would. In the second
        // run the path is known, and Save writes without a dialog.
        dialogs.saveResults.enqueue(path);
        Click(dialog, "cmdSave");
        EXPECT_FALSE(M(dialog).projectChanged());
        EXPECT_EQ(Label(dialog), path);
        Click(dialog, "cmdOK"); // saved: asks nothing
    });
    // The five lines are the name, the two halves of the notes "a" and "b", the one file entry and
    // an empty last line. The added time is the fixture's fixed clock, which keeps the bytes
    // predictable.
    EXPECT_EQ(Bytes(path), "{!*Site*!}\r\n(!*a\r\nb*!)\r\n[!*" + site.toUtf8() +
                               "/index.htm;12/7/58 08:50 PM;]\r\n\r\n");
    EXPECT_EQ(modal.runs.at(0).result, QDialog::Accepted);

    RunFromFile(path, [&](QDialog &dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtName")->text(), "Site");
        EXPECT_EQ(Child<QPlainTextEdit>(dialog, "txtNotes")->toPlainText(), "a\nb");
        EXPECT_EQ(Label(dialog), path);
        ProjectListView *list = M(dialog).list();
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->text(0, ProjectListView::NameColumn), "index.htm");
        EXPECT_EQ(list->text(0, ProjectListView::TypeColumn), "Internet HTM Document");
        EXPECT_EQ(list->text(0, ProjectListView::LocationColumn), site + "/index.htm");
        EXPECT_EQ(list->text(0, ProjectListView::AddedColumn), "12/7/58 08:50 PM");
        EXPECT_FALSE(M(dialog).projectChanged());
        // Saved again unchanged: the same bytes.
        Click(dialog, "cmdSave");
    });
    EXPECT_EQ(Bytes(path), "{!*Site*!}\r\n(!*a\r\nb*!)\r\n[!*" + site.toUtf8() +
                               "/index.htm;12/7/58 08:50 PM;]\r\n\r\n");
    ExpectNoSurprises();
}

// Cancel differs from Ok, New and Load here: a changed project is dropped without the save
// question. The bytes taken beforehand show that the file on disk was not touched.
TEST_F(ProjectManagerTest, CancelAfterAnEditAsksNothingAndKeepsNothing) {
    const QString path = WriteProject("Site", {site + "/index.htm"});
    const QByteArray before = Bytes(path);
    RunFromFile(path, [&](QDialog &dialog) {
        Type(dialog, "txtName", "Changed");
        EXPECT_TRUE(M(dialog).projectChanged());
        Click(dialog, "cmdCancel");
    });
    EXPECT_EQ(modal.runs.at(0).result, QDialog::Rejected);
    EXPECT_TRUE(messages.calls.isEmpty());
    EXPECT_EQ(Bytes(path), before);
    ExpectNoSurprises();
}

// After New the project counts as changed though nothing was typed, so Ok and a further New both
// raise the save question. The steps depend on each other, because each starts from the state the
// last one left.
TEST_F(ProjectManagerTest, NewOffersToSaveAChangedProjectAndOkOnUntitledAsksForAName) {
    const QString path = WriteProject("Site", {site + "/index.htm"});
    RunFromFile(path, [&](QDialog &dialog) {
        // Unchanged: New asks nothing, empties the project and counts as an edit.
        Click(dialog, "cmdNew");
        EXPECT_TRUE(messages.calls.isEmpty());
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtName")->text(), "");
        EXPECT_EQ(Label(dialog), "Untitled");
        EXPECT_EQ(M(dialog).list()->count(), 0);
        EXPECT_TRUE(M(dialog).projectChanged());
        // "&Ok" on the untitled project: the question, then a name for it (cancelled: the
        // manager stays).
        messages.PushAnswer(MsgAnswer::Yes);
        // Yes on an untitled project leads to the name dialog. Cancelling that also cancels the
        // Ok, so the manager stays open with the project still unsaved.
        dialogs.saveResults.enqueue(std::nullopt);
        Click(dialog, "cmdOK");
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].text, "Save changes to Untitled?");
        EXPECT_EQ(messages.calls[0].title, "Save Changes?");
        EXPECT_EQ(messages.calls[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(messages.calls[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(dialogs.fileRequests.last().request.title, "Save Project");
        EXPECT_TRUE(dialog.isVisible());
        // Now a name, a change, and New again: Yes saves it there first.
        const QString other = TempPath("Other.tpj");
        Type(dialog, "txtName", "Other");
        messages.PushAnswer(MsgAnswer::Yes);
        dialogs.saveResults.enqueue(other);
        Click(dialog, "cmdNew");
        EXPECT_EQ(messages.calls.last().text, "Save changes to Untitled?");
        // The earlier New had emptied the list, so the file has the typed name, empty notes and no
        // entries, followed by the blank line.
        EXPECT_EQ(Bytes(other), "{!*Other*!}\r\n(!**!)\r\n\r\n");
        // The label is back to "Untitled" although the save had just given the project a path: New
        // drops the path after saving.
        EXPECT_EQ(Label(dialog), "Untitled");
    });
    ExpectNoSurprises();
}

// No and Cancel part ways at the question. No goes on to the file dialog without saving, while
// Cancel ends the command there.
TEST_F(ProjectManagerTest, LoadAnsweredNoWritesNothingAndAsksForTheProject) {
    const QString path = WriteProject("Site", {site + "/index.htm"});
    const QByteArray before = Bytes(path);
    RunFromFile(path, [&](QDialog &dialog) {
        Type(dialog, "txtName", "Edited");
        messages.PushAnswer(MsgAnswer::No);
        dialogs.openResults.enqueue(std::nullopt);
        Click(dialog, "cmdOpen");
        // The question names the full path once the project has a file; an untitled one is called
        // "Untitled".
        EXPECT_EQ(messages.calls.at(0).text, "Save changes to " + path + "?");
        EXPECT_EQ(dialogs.fileRequests.last().request.title, "Open Project");
        // The load was cancelled: the project stays as it was.
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtName")->text(), "Edited");
        // Cancel on the question stops the command before any dialog.
        const int requests = int(dialogs.fileRequests.size());
        messages.PushAnswer(MsgAnswer::Cancel);
        Click(dialog, "cmdOpen");
        // The count is unchanged, so the question's Cancel came before any open dialog. No result
        // was queued for one either.
        EXPECT_EQ(dialogs.fileRequests.size(), requests);
    });
    EXPECT_EQ(Bytes(path), before);
    ExpectNoSurprises();
}

// "*!}" closes the name in a project file and "*!)" closes the notes, so either one inside the
// text would look like the end of its field. Five commands with two fields each make ten rounds,
// and all must refuse to save.
TEST_F(ProjectManagerTest, MarkersInTheNameOrNotesAreNeverSaved) {
    const QString path = TempPath("Site.tpj");
    // One command that can lead to a save, and whether it puts the save question first. Where it
    // does, a Yes is queued so that the save is really tried.
    struct Case {
        const char *command;
        bool asks; // New and Load offer the save first
    };
    const Case cases[] = {{"cmdSave", false}, {"cmdSaveAs", false}, {"cmdNew", true},
                          {"cmdOpen", true}, {"cmdOK", true}};
    RunFromTools([&](QDialog &dialog) {
        for (const Case &c : cases) {
            for (const bool inName : {true, false}) {
                // Each round expects exactly one notice, so the calls of the round before must go
                // first.
                messages.Clear();
                // Only one field is bad per round: the name with empty notes, or the notes with
                // the plain name "ok". The notice must then name the right field.
                Type(dialog, "txtName", inName ? "a*!}b" : "ok");
                TypeNotes(dialog, inName ? "" : "x*!)y");
                if (c.asks)
                    messages.PushAnswer(MsgAnswer::Yes);
                Click(dialog, c.command);
                const QStringList notices = messages.NoticeTexts();
                ASSERT_EQ(notices.size(), 1) << c.command;
                EXPECT_EQ(notices[0], inName ? "The characters \"*!}\" can not be used in "
                                               "succession in the project title.  Please "
                                               "change them before saving."
                                             : "The characters \"*!)\" can not be used in "
                                               "succession in the project description.  Please "
                                               "change them before saving.");
                EXPECT_EQ(messages.calls.last().title, "Project not saved");
                // The refusal also stops what would follow the save. New must not empty the
                // project, Load must not ask for a file, and Ok must not close the manager.
                EXPECT_TRUE(dialog.isVisible()) << c.command;
                EXPECT_EQ(Child<QLineEdit>(dialog, "txtName")->text(), inName ? "a*!}b" : "ok");
            }
        }
    });
    // Not even Save As got as far as its file dialog, so the text is checked before a name is
    // asked for.
    EXPECT_TRUE(dialogs.fileRequests.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    ExpectNoSurprises();
}

TEST_F(ProjectManagerTest, AFileThatIsNoProjectChangesNothing) {
    const QString good = WriteProject("Site", {site + "/index.htm"});
    const QString bad = TempPath("bad.tpj");
    // The name is opened with "{!*" but its line has no closing "*!}", so the file doesn't load
    // although its notes are well formed.
    Put(bad, "{!*Broken\r\n(!*notes*!)\r\n");
    RunFromFile(good, [&](QDialog &dialog) {
        dialogs.openResults.enqueue(bad);
        Click(dialog, "cmdOpen");
        EXPECT_EQ(messages.NoticeTexts(),
                  QStringList{"An error occured while trying to load the project.\r\nPlease try "
                              "again."});
        EXPECT_EQ(messages.calls.last().title, "Project not loaded.");
        // The path, name, list and changed state must all be those of the first project. A failed
        // load may not leave a mixture of the two.
        EXPECT_EQ(Label(dialog), good);
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtName")->text(), "Site");
        EXPECT_EQ(Names(dialog), QStringList{"index.htm"});
        EXPECT_FALSE(M(dialog).projectChanged());
    });
    // From the File menu a file that is no project shows no manager.
    dialogs.openResults.enqueue(bad);
    // Counted after the first run, so an equal number later means the menu entry started no
    // further manager.
    const qsizetype runs = modal.runs.size();
    Trigger("mnuFileProject");
    EXPECT_EQ(modal.runs.size(), runs);
    ExpectNoSurprises();
}

TEST_F(ProjectManagerTest, ASaveThatFailsSaysSoAndKeepsTheProjectChanged) {
    RunFromTools([&](QDialog &dialog) {
        Type(dialog, "txtName", "Site");
        // The folder doesn't exist and saving doesn't create it, so the write fails after the name
        // was accepted.
        dialogs.saveResults.enqueue(TempPath("no such folder/Site.tpj"));
        Click(dialog, "cmdSaveAs");
        EXPECT_EQ(messages.NoticeTexts(),
                  QStringList{"An error occured while trying to save the project.\r\nPlease try "
                              "again."});
        // This title ends with a full stop. The refusal of marker characters uses "Project not
        // saved" without one, so the two must not be merged into one string.
        EXPECT_EQ(messages.calls.last().title, "Project not saved.");
        EXPECT_TRUE(M(dialog).projectChanged());
        // The path that failed is not taken over; the project stays untitled and changed.
        EXPECT_EQ(Label(dialog), "Untitled");
    });
    ExpectNoSurprises();
}

// The picture is passed over without a message, as the document beside it can be opened. The
// project is unchanged, so the manager closes without a question.
TEST_F(ProjectManagerTest, OpenForEditingOpensOnlyTheDocumentsAndCloses) {
    const QString path = WriteProject("Site", {site + "/index.htm", site + "/logo.gif"});
    RunFromFile(path, [&](QDialog &dialog) { Click(dialog, "cmdOpenAll"); });
    EXPECT_EQ(modal.runs.at(0).result, QDialog::Accepted);
    EXPECT_TRUE(Captions().contains(site + "/index.htm"));
    EXPECT_FALSE(Captions().contains(site + "/logo.gif"));
    EXPECT_TRUE(messages.calls.isEmpty());
    ExpectNoSurprises();
}

TEST_F(ProjectManagerTest, OpenForEditingGoesLastToFirstAndReportsADeletedDocument) {
    // Worked from the end: index.htm opens, gone.htm is reported, then page.html opens last and so
    // becomes the active window.
    const QString path = WriteProject(
        "Site", {site + "/page.html", site + "/gone.htm", site + "/index.htm"});
    RunFromFile(path, [&](QDialog &dialog) { Click(dialog, "cmdOpenAll"); });
    EXPECT_EQ(messages.NoticeTexts(),
              QStringList{"The file [" + site + "/gone.htm] opened for editing.\r\nReason: The "
                          "file does not exist."});
    EXPECT_EQ(messages.calls.last().title, "Project error.");
    // The first entry opened last and is active.
    EXPECT_EQ(ActiveDocument()->document()->caption(), site + "/page.html");
    EXPECT_TRUE(Captions().contains(site + "/index.htm"));
    EXPECT_EQ(modal.runs.at(0).result, QDialog::Accepted);

    // A project whose only document is gone: reported, and the manager still closes.
    messages.Clear();
    const QString gone = WriteProject("Gone", {site + "/gone.htm", site + "/logo.gif"});
    RunFromFile(gone, [&](QDialog &dialog) { Click(dialog, "cmdOpenAll"); });
    // One notice for the missing document and none for the picture. A document that fails to open
    // doesn't hold the manager open, unlike a project or selection with nothing editable in it.
    EXPECT_EQ(messages.NoticeTexts().size(), 1);
    EXPECT_EQ(modal.runs.last().result, QDialog::Accepted);
    ExpectNoSurprises();
}

TEST_F(ProjectManagerTest, OpenForEditingWithNothingToOpenStaysAndSaysWhy) {
    // Row 0 is the picture and row 1 the document; the selections below rely on this order.
    const QString path = WriteProject("Site", {site + "/logo.gif", site + "/index.htm"});
    RunFromFile(path, [&](QDialog &dialog) {
        // With no row selected the command gives the "No editable" notice and stays open.
        // Selecting only the picture brings a second notice.
        Click(dialog, "cmdOpenSelected");
        EXPECT_EQ(messages.NoticeTexts().last(),
                  "The selected files could not be opened for editing.\r\nCause: No editable "
                  "Internet documents were selected.");
        M(dialog).list()->setSelected(0, true); // the picture
        Click(dialog, "cmdOpenSelected");
        EXPECT_EQ(messages.NoticeTexts().size(), 2);
        // Selecting a row leaves other rows selected, so the picture is taken out before the
        // document is chosen.
        M(dialog).list()->setSelected(0, false);
        M(dialog).list()->setSelected(1, true);
        // Changed: the question names closing.
        Type(dialog, "txtName", "Edited");
        // No drops the edit but not the command: the document still opens and the manager closes.
        messages.PushAnswer(MsgAnswer::No);
        Click(dialog, "cmdOpenSelected");
        EXPECT_EQ(messages.calls.last().text, "Save changes to " + path + " before closing?");
    });
    EXPECT_EQ(modal.runs.at(0).result, QDialog::Accepted);
    EXPECT_EQ(Captions().count(site + "/index.htm"), 1);
    // An empty project.
    messages.Clear();
    // An empty project has its own notice, and it leaves the manager open too.
    RunFromTools([&](QDialog &dialog) {
        Click(dialog, "cmdOpenAll");
        EXPECT_EQ(messages.NoticeTexts(), QStringList{"The Project could not be opened for "
                                                      "editing.\r\nCause: Project contains no "
                                                      "files."});
        EXPECT_TRUE(dialog.isVisible());
    });
    ExpectNoSurprises();
}

TEST_F(ProjectManagerTest, CopyWithOverwriteOffAsksForEachFileThatIsThere) {
    // Two of the three targets exist already, so two questions are expected. logo.gif is new in
    // the folder and is copied without one.
    Put(out + "/index.htm", "old");
    Put(out + "/page.html", "old");
    const QString path =
        WriteProject("Site", {site + "/index.htm", site + "/page.html", site + "/logo.gif"});
    RunFromFile(path, [&](QDialog &dialog) {
        // Queued inside the manager's script, because Copy opens the directory dialog during the
        // click further down. The dialog is accepted once this inner script has filled it.
        modal.PushAccept([&](QDialog &directory) {
            EXPECT_EQ(directory.windowTitle(), "Directory Explorer");
            // Nothing selected: all files, "Selected Files" disabled.
            EXPECT_TRUE(Child<QRadioButton>(directory, "optAll")->isChecked());
            EXPECT_FALSE(Child<QRadioButton>(directory, "optSelected")->isEnabled());
            EXPECT_TRUE(Child<QCheckBox>(directory, "chkOverwrite")->isChecked());
            ASSERT_TRUE(static_cast<DirectoryDialog &>(directory).setDirectoryPath(out));
            EXPECT_EQ(Child<QLineEdit>(directory, "txtDirectory")->text(), out);
            Child<QCheckBox>(directory, "chkOverwrite")->setChecked(false);
        });
        messages.PushAnswer(MsgAnswer::Yes); // page.html (last to first)
        messages.PushAnswer(MsgAnswer::No);  // index.htm
        Click(dialog, "cmdCopy");
        EXPECT_TRUE(dialog.isVisible());
    });
    // Two questions and one summary. Of three files one was refused, so the summary counts 3 - 1 =
    // 2.
    ASSERT_EQ(messages.calls.size(), 3);
    EXPECT_EQ(messages.calls[0].text, "Overwrite " + out + "/page.html?");
    EXPECT_EQ(messages.calls[0].title, "Overwrite File.");
    EXPECT_EQ(messages.calls[0].icon, MsgIcon::Question);
    EXPECT_EQ(messages.calls[1].text, "Overwrite " + out + "/index.htm?");
    EXPECT_EQ(messages.calls[2].text, "2 files were copied.");
    EXPECT_EQ(messages.calls[2].title, "Files Copied");
    EXPECT_EQ(messages.calls[2].icon, MsgIcon::Information);
    // The No answer belongs to index.htm, the second file asked about. Were the order of copying
    // turned round, this check and the next would both fail.
    EXPECT_EQ(Bytes(out + "/index.htm"), "old");
    EXPECT_EQ(Bytes(out + "/page.html"), Bytes(site + "/page.html"));
    EXPECT_EQ(Bytes(out + "/logo.gif"), Bytes(site + "/logo.gif"));
    ExpectNoSurprises();
}

// A missing source is reported and skipped, and the copy goes on with the rest. The summary counts
// only what was copied, here 2 of 3.
TEST_F(ProjectManagerTest, CopyOfThreeFilesWithOneMissingCopiesTwo) {
    Put(out + "/index.htm", "old");
    const QString path =
        WriteProject("Site", {site + "/index.htm", site + "/gone.htm", site + "/logo.gif"});
    RunFromFile(path, [&](QDialog &dialog) {
        modal.PushAccept([&](QDialog &directory) {
            static_cast<DirectoryDialog &>(directory).setDirectoryPath(out);
        });
        Click(dialog, "cmdCopy");
    });
    EXPECT_EQ(messages.NoticeTexts(),
              (QStringList{"The File " + site + "/gone.htm] could not be found.",
                           "2 files were copied."}));
    EXPECT_EQ(messages.calls[0].title, "Error Copying File");
    // Overwrite on: replaced without a question.
    EXPECT_EQ(Bytes(out + "/index.htm"), Bytes(site + "/index.htm"));
    // Hidden files are listed too, so an empty gone.htm or a leftover working file in the target
    // folder would fail the check.
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"index.htm", "logo.gif"}));
    ExpectNoSurprises();
}

TEST_F(ProjectManagerTest, CopySelectedOnlyAndEmptyProjects) {
    const QString path = WriteProject("Site", {site + "/index.htm", site + "/logo.gif"});
    RunFromFile(path, [&](QDialog &dialog) {
        // Row 1 is logo.gif. A selection made before Copy turns on "Selected Files" and makes it
        // the preset choice.
        M(dialog).list()->setSelected(1, true);
        modal.PushAccept([&](QDialog &directory) {
            EXPECT_TRUE(Child<QRadioButton>(directory, "optSelected")->isChecked());
            EXPECT_TRUE(Child<QRadioButton>(directory, "optSelected")->isEnabled());
            static_cast<DirectoryDialog &>(directory).setDirectoryPath(out);
        });
        Click(dialog, "cmdCopy");
        // Cancelled copy dialog: nothing.
        modal.PushReject();
        Click(dialog, "cmdCopy");
    });
    // Copy was clicked twice but gave one summary, so the cancelled directory dialog reported
    // nothing.
    EXPECT_EQ(messages.NoticeTexts(), QStringList{"1 files were copied."});
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{"logo.gif"});
    messages.Clear();
    // No script is queued for a directory dialog, because an empty project is turned down before
    // one is shown.
    RunFromTools([&](QDialog &dialog) { Click(dialog, "cmdCopy"); });
    EXPECT_EQ(messages.NoticeTexts(), QStringList{"No files in current project."});
    EXPECT_EQ(messages.calls[0].title, "Project not loaded");
    ExpectNoSurprises();
}

TEST_F(ProjectManagerTest, CreateNewDirectoryMakesOneFolderInTheCurrentOne) {
    const QString path = WriteProject("Site", {site + "/index.htm"});
    RunFromFile(path, [&](QDialog &dialog) {
        // The directory dialog is left by cancelling, so no files are copied. The new folder is
        // made by the button itself and doesn't wait for the dialog to be accepted.
        modal.PushReject([&](QDialog &directory) {
            auto &d = static_cast<DirectoryDialog &>(directory);
            d.setDirectoryPath(out);
            messages.PushInput(QString("new"));
            Click(directory, "cmdCreate");
            EXPECT_TRUE(QFileInfo(out + "/new").isDir());
            EXPECT_EQ(messages.calls.last().title, "Create Directory.");
            EXPECT_EQ(messages.calls.last().text, "Enter the new directory name.\r\n\r\nCurrent "
                                                  "directory is:\r\n[" +
                                                      out + "]");
            // "new" exists by now, "../up" would lead out of the current folder and ".." is its
            // parent. All three get the same error, which shows the current folder and the typed
            // name joined by a slash.
            for (const QString &bad : {QString("new"), QString("../up"), QString("..")}) {
                messages.PushInput(bad);
                Click(directory, "cmdCreate");
                EXPECT_EQ(messages.calls.last().text,
                          "An error occured while attempting to create the directory,\r\n\r\n[" +
                              out + "/" + bad + "]");
                EXPECT_EQ(messages.calls.last().title, "Mkdir Error.");
            }
            // With `out` as the current folder, "../up" would have ended up here, beside it.
            EXPECT_FALSE(QFileInfo::exists(TempPath("up")));
            // A cancelled name prompt; no folder is asked for.
            messages.PushInput(std::nullopt);
            Click(directory, "cmdCreate");
        });
        Click(dialog, "cmdCopy");
    });
    ExpectNoSurprises();
}

TEST_F(ProjectManagerTest, ADriveThatIsGoneAsksToRetryAndTheFolderStays) {
    // Nothing creates this path, so the drive entry that uses it can't be opened.
    const QString gone = TempPath("media/GONE");
    // Replaces the fixture's setup to supply a drive list, with the root as entry 0 and the
    // missing drive as entry 1. The return value is not stored, so previousSetup still holds the
    // setup TearDown must restore. The drive lambda refers to the local `gone` and may be called
    // only while this test body runs.
    SetProjectSetup({[this] { return TempPath("Projects"); }, {},
                     [&] { return QList<DriveEntry>{{"/", "/"}, {gone, gone + " [GONE]"}}; }});
    const QString path = WriteProject("Site", {site + "/index.htm"});
    RunFromFile(path, [&](QDialog &dialog) {
        modal.PushReject([&](QDialog &directory) {
            auto &d = static_cast<DirectoryDialog &>(directory);
            ASSERT_TRUE(d.setDirectoryPath(out));
            EXPECT_EQ(Child<QComboBox>(directory, "drvFiles")->currentIndex(), 0);
            // Retry tries the drive again, which fails again and asks a second time; Cancel ends
            // it. That makes the two calls expected below.
            messages.PushAnswer(MsgAnswer::Retry);
            messages.PushAnswer(MsgAnswer::Cancel);
            d.chooseDrive(1);
            ASSERT_EQ(messages.calls.size(), 2);
            EXPECT_EQ(messages.calls[0].text, gone + "/ is not accessable");
            EXPECT_EQ(messages.calls[0].title, "Tarvane Web Editor  Error Opening Drive");
            EXPECT_EQ(messages.calls[0].buttons, MsgButtons::RetryCancel);
            EXPECT_EQ(messages.calls[0].icon, MsgIcon::Critical);
            // The folder changes only when a drive opens. After the failure it is still `out`,
            // while choosing entry 0 moves it to that drive's root.
            EXPECT_EQ(d.directoryPath(), out);
            d.chooseDrive(0);
            EXPECT_EQ(d.directoryPath(), "/");
            EXPECT_EQ(Child<QLineEdit>(directory, "txtDirectory")->text(), "/");
        });
        Click(dialog, "cmdCopy");
    });
    ExpectNoSurprises();
}

TEST_F(ProjectManagerTest, HeaderSortsOnceWhileArrangeKeepsTheOrder) {
    // Neither sorted by name nor by type, so each sort below must visibly change the order.
    const QString path =
        WriteProject("Site", {site + "/page.html", site + "/logo.gif", site + "/index.htm"});
    RunFromFile(path, [&](QDialog &dialog) {
        ProjectListView *list = M(dialog).list();
        // A click on "Type" sorts by type once; a file added later goes to the end.
        emit list->detailsView()->header()->sectionClicked(ProjectListView::TypeColumn);
        // "Internet GIF Image File" < "Internet HTM Document" < "Internet HTML Document".
        EXPECT_EQ(Names(dialog), (QStringList{"logo.gif", "index.htm", "page.html"}));
        // a.htm, like b.htm and 0.htm later, is not on disk. Adding a file takes its path and
        // doesn't need the file to exist.
        Add(dialog, site + "/a.htm");
        EXPECT_EQ(Names(dialog), (QStringList{"logo.gif", "index.htm", "page.html", "a.htm"}));
        // Arrange By Name keeps the list sorted: the next file lands in its place.
        QMenu *menu = M(dialog).popupMenu();
        auto *byName = menu->findChild<QAction *>("mnuProjectArrangeName");
        ASSERT_NE(byName, nullptr);
        byName->trigger();
        EXPECT_TRUE(byName->isChecked());
        EXPECT_FALSE(menu->findChild<QAction *>("mnuProjectArrangeDont")->isChecked());
        EXPECT_EQ(Names(dialog), (QStringList{"a.htm", "index.htm", "logo.gif", "page.html"}));
        // With the list a, index, logo, page, the new name belongs in second place, not at the
        // end.
        Add(dialog, site + "/b.htm");
        EXPECT_EQ(Names(dialog),
                  (QStringList{"a.htm", "b.htm", "index.htm", "logo.gif", "page.html"}));
        // The order is what the file keeps.
        dialogs.saveResults.enqueue(TempPath("sorted.tpj"));
        // Saving also clears the changed state, so the Load that follows raises no save question
        // and needs no queued answer.
        Click(dialog, "cmdSaveAs");
        // A project loaded meanwhile comes in sorted too.
        dialogs.openResults.enqueue(TempPath("Site.tpj"));
        Click(dialog, "cmdOpen");
        // The file lists page, logo, index. The arrangement belongs to the view and not to the
        // project, so it still applies after a load.
        EXPECT_EQ(Names(dialog), (QStringList{"index.htm", "logo.gif", "page.html"}));
        Add(dialog, site + "/b.htm");
        EXPECT_EQ(Names(dialog).first(), "b.htm");
        // Don't Sort: the next one goes to the end.
        menu->findChild<QAction *>("mnuProjectArrangeDont")->trigger();
        // "0.htm" would come first in a list sorted by name, so finding it last shows that sorting
        // is off.
        Add(dialog, site + "/0.htm");
        EXPECT_EQ(Names(dialog).last(), "0.htm");
    });
    // a.htm was added after page.html but is written before it, so the entries are saved in list
    // order and not in order of adding.
    EXPECT_TRUE(Bytes(TempPath("sorted.tpj")).indexOf("/a.htm;") <
                Bytes(TempPath("sorted.tpj")).indexOf("/page.html;"));
    ExpectNoSurprises();
}

TEST_F(ProjectManagerTest, RemoveViewsAndThePopupMenu) {
    const QString path =
        WriteProject("Site", {site + "/page.html", site + "/logo.gif", site + "/index.htm"});
    RunFromFile(path, [&](QDialog &dialog) {
        ProjectListView *list = M(dialog).list();
        // Two rows with one between them. Removing row 0 moves row 2 up to row 1, so the command
        // must cope with shifting rows to leave just logo.gif.
        list->setSelected(0, true);
        list->setSelected(2, true);
        Click(dialog, "cmdRemove");
        EXPECT_EQ(Names(dialog), QStringList{"logo.gif"});
        EXPECT_TRUE(M(dialog).projectChanged());
        EXPECT_EQ(list->text(0, ProjectListView::TypeColumn), "Internet GIF Image File");

        QMenu *menu = M(dialog).popupMenu();
        QStringList captions;
        // Separators have no caption and are written as "-", so the comparison also fixes the
        // grouping of the menu.
        for (QAction *item : menu->actions())
            captions << (item->isSeparator() ? "-" : item->text());
        EXPECT_EQ(captions, (QStringList{"&View", "-", "Arrange &Icons", "-", "&New  Project...",
                                         "&Load Project...", "&Save Project",
                                         "Sa&ve Project As...", "A&dd File...", "Remove &File",
                                         "&Edit All", "E&dit Selected", "&Copy Files..."}));
        // Each menu item with the view it must switch to. Details is last on purpose of the steps
        // after the loop: the mouse press goes to the details view, which has to be the one on
        // show.
        const std::pair<const char *, ProjectListView::View> views[] = {
            {"mnuProjectViewLarge", ProjectListView::View::LargeIcons},
            {"mnuProjectViewSmall", ProjectListView::View::SmallIcons},
            {"mnuProjectViewList", ProjectListView::View::List},
            {"mnuProjectViewDetails", ProjectListView::View::Details},
        };
        EXPECT_TRUE(menu->findChild<QAction *>("mnuProjectViewDetails")->isChecked());
        for (const auto &[name, view] : views) {
            QAction *item = menu->findChild<QAction *>(name);
            ASSERT_NE(item, nullptr) << name;
            item->trigger();
            EXPECT_TRUE(item->isChecked());
            EXPECT_EQ(list->view(), view);
            // Counts the checked items after each switch, since the four must behave as one
            // choice: turning one on turns the previous one off.
            int checked = 0;
            for (const auto &[other, unused] : views)
                checked += menu->findChild<QAction *>(other)->isChecked();
            EXPECT_EQ(checked, 1);
        }
        // The right button over the list pops the menu up.
        QTest::mousePress(list->detailsView()->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        EXPECT_TRUE(menu->isVisible());
        // The menu doesn't block the mouse press and is still open here, so it is closed before
        // the next button is clicked.
        menu->hide();
        Click(dialog, "cmdHelp");
        ASSERT_FALSE(dialogs.helpCalls.isEmpty());
        EXPECT_EQ(dialogs.helpCalls.last().key, "Project Manager");
    });
    ExpectNoSurprises();
}

TEST_F(ProjectManagerTest, AFileWithASemicolonInItsPathIsNotAdded) {
    // The file is really created, so it is turned down for its name and not for being absent. In a
    // saved entry the semicolon ends the path, as in [!*path;time;], and one inside the path would
    // cut it short.
    Put(site + "/a;b.htm", "x");
    RunFromTools([&](QDialog &dialog) {
        Add(dialog, site + "/a;b.htm");
        EXPECT_EQ(M(dialog).list()->count(), 0);
        EXPECT_EQ(messages.NoticeTexts().size(), 1);
        // An add that was turned down is no edit, so the project stays unchanged.
        EXPECT_FALSE(M(dialog).projectChanged());
        // A cancelled Browse adds nothing.
        dialogs.openResults.enqueue(std::nullopt);
        Click(dialog, "cmdAdd");
        EXPECT_EQ(M(dialog).list()->count(), 0);
    });
    ExpectNoSurprises();
}

} // namespace
} // namespace tarvane::test
