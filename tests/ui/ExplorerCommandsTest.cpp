// The side pane's file commands: Open with the desktop's application, Edit, New Folder,
// Delete and Refresh, and files dropped on the frame's empty background.

#include "ExplorerFixture.h"

#include "core/FilePaths.h"
#include "core/SettingsStore.h"
#include "editor/Document.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RichTextBox.h"
#include "explorer/ExplorerCommands.h"
#include "explorer/FileAssociations.h"
#include "explorer/FileCommands.h"
#include "explorer/PaneDrops.h"
#include "support/ChildProcess.h"
#include "support/HostileNames.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QMdiArea>
#include <QMimeData>
#include <QMimeDatabase>
#include <QMutex>
#include <QSemaphore>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <unistd.h>

namespace tarvane::test {
namespace {

using ExplorerCommandsTest = ExplorerTest;

// Drives the side pane's file menu and its drops on a folder of sample files, with scripted
// services that record each program start, association query and message box. A typical test
// starts the frame, shows the folder, selects a file, runs a menu item through Choose and then
// looks at the open documents, the recorded calls and the disk. Answers to a question have to be
// queued before the item is chosen, because the command asks while it runs. Captions gives the
// captions of the open windows in the order Documents() lists them; for an opened file the caption
// is its path.
QStringList Captions() {
    QStringList captions;
    for (DocumentWindow *window : Documents().openWindows())
        captions << window->document()->caption();
    return captions;
}

// Runs an item of the file menu as the user's click would.
void Choose(QMenu *menu, const char *id) {
    QAction *item = menu->findChild<QAction *>(QString::fromLatin1(id));
    // A failed ASSERT leaves only this function; the calling test runs on, already marked as
    // failed.
    ASSERT_NE(item, nullptr) << id;
    // Triggering a disabled action does nothing at all, so without this check a test that expects
    // no effect could pass for the wrong reason.
    ASSERT_TRUE(item->isEnabled()) << id;
    // The menu closes before the action runs, as with a click, so that a command does not run
    // under an open popup.
    menu->hide();
    item->trigger();
}

// ---- Open -----------------------------------------------------------------------------

TEST_F(ExplorerCommandsTest, OpenHandsTheFileToTheDesktop) {
    StartFrame();
    ShowSite(0);
    Select("index.htm");
    Choose(ShowMenu(), "mnuToolBoxView");
    EXPECT_EQ(programs.opened, QStringList{SitePath("index.htm")});
    EXPECT_TRUE(messages.calls.isEmpty());
    // Open goes to the desktop only; the editor must not load the file as well, although it could.
    EXPECT_FALSE(AnyDocumentOpen());
}

TEST_F(ExplorerCommandsTest, OpenWithNothingSelectedOpensTheFolder) {
    StartFrame();
    NewDocument();
    ShowSite(0);
    Choose(ShowMenu(), "mnuToolBoxView");
    // With no file selected the pane's folder itself is opened, its path ending in a slash. The
    // open document plays no part in this.
    EXPECT_EQ(programs.opened, QStringList{site + "/"});
}

TEST_F(ExplorerCommandsTest, OpenOfATypeWithoutApplicationSaysSo) {
    StartFrame();
    // The file has to exist before the folder is shown, so that the list has it to select.
    WriteFile(SitePath("data.xyz"), "x");
    ShowSite(0);
    Select("data.xyz");
    // The queued false says that no application is known for the file.
    associations.answers.enqueue(false);
    Choose(ShowMenu(), "mnuToolBoxView");
    EXPECT_EQ(associations.asked, QStringList{SitePath("data.xyz")});
    // The association is looked up first, so after a "no" nothing is started.
    EXPECT_TRUE(programs.opened.isEmpty());
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text,
              "Could not open the file [" + SitePath("data.xyz") +
                  "]\r\n\r\nProbable cause: No application is associated with the file "
                  "extention .XYZ");
    EXPECT_EQ(messages.calls[0].title, "Couldn't open file.");
    EXPECT_EQ(messages.calls[0].icon, MsgIcon::Critical);
}

TEST_F(ExplorerCommandsTest, OpenWithNoDesktopOpenerInstalledSaysSo) {
    StartFrame();
    ShowSite(0);
    // The same failure is tried with a file and, once the selection is cleared, with the folder;
    // the message has to name the path that was tried.
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "AFile" : "TheFolder");
        messages.Clear();
        programs.opened.clear();
        if (selected)
            Select("index.htm");
        else
            pane().filFiles()->selectionModel()->clear();
        const QString path = selected ? SitePath("index.htm") : site + "/";
        programs.openResults.enqueue(false); // no xdg-open, nor anything like it
        Choose(ShowMenu(), "mnuToolBoxView");
        // The attempt is recorded even when the answer is false, so an entry here means that the
        // opening was tried, not that it worked.
        EXPECT_EQ(programs.opened, QStringList{path});
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].text,
                  "Could not open the file [" + path +
                      "]\r\n\r\nProbable cause: No program that opens files with the "
                      "desktop's application (xdg-open) is installed.");
        EXPECT_EQ(messages.calls[0].title, "Couldn't open file.");
        EXPECT_EQ(messages.calls[0].icon, MsgIcon::Critical);
        EXPECT_EQ(messages.calls[0].buttons, MsgButtons::Ok);
    }
}

TEST_F(ExplorerCommandsTest, FilesThatWouldRunAreNeverHandedOn) {
    struct Case {
        const char *name;
        QByteArray bytes;
        bool executable;
        bool runs;
    };
    // The first literal is split after \x7F because a hex escape swallows all hex digits that
    // follow, and the E of ELF is one. The length is given so that the array is built from exactly
    // those 7 bytes.
    const Case cases[] = {
        {"tool",
         QByteArray("\x7F"
                    "ELF\x02\x01\x01",
                    7) +
             QByteArray(60, '\0'),
         true, true},
        {"run.sh", "#!/bin/sh\necho hi\n", true, true},
        {"start.desktop", "[Desktop Entry]\nType=Application\nExec=xterm\n", false, true},
        {"page.htm", "<html><body>x</body></html>\n", true, false},
        {"notes.txt", "plain words\n", false, false},
        {"logo.gif", GifBytes(2, 2), false, false},
    };
    for (const Case &c : cases) {
        const QString path = TempPath(c.name);
        WriteFile(path, c.bytes);
        if (c.executable)
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        // The verdict rests on the file type alone. An executable page.htm does not run by its
        // type, while start.desktop does without the executable bit; the bit is a separate reason
        // to refuse, tested below.
        EXPECT_EQ(RunsWhenOpened(QMimeDatabase().mimeTypeForFile(path)), c.runs) << c.name;
    }
}

TEST_F(ExplorerCommandsTest, OpenRefusesFilesThatWouldRunAndSaysWhy) {
    const QString program = "The file is a program, an installer, a script or a launcher, "
                            "which would run if it were opened.";
    const QString marked = "The file is marked as executable, so it would run if it were opened.";
    struct Case {
        const char *name;
        QByteArray bytes;
        bool executable;
        QString cause; // empty: handed to the desktop
    };
    // Name and contents each suffice for a refusal: run.sh has no "#!" line and is caught by its
    // name, readme.txt has a harmless name and is caught by its first line. Setup.EXE and
    // App.AppImage cover capitals. The two marked rows are of harmless types and refused for the
    // executable bit only; the last two have neither reason and are handed on.
    const Case cases[] = {
        {"tool.jar", QByteArray("PK\x03\x04", 4) + QByteArray(40, '\0'), false, program},
        {"Setup.EXE", "MZ", false, program},
        {"setup.msi", "x", false, program},
        {"old.com", "x", false, program},
        {"run.bat", "@echo off\r\n", false, program},
        {"run.cmd", "@echo off\r\n", false, program},
        {"saver.scr", "MZ", false, program},
        {"info.pif", "x", false, program},
        {"App.AppImage", "x", false, program},
        {"start.desktop", "[Desktop Entry]\nType=Application\nExec=xterm\n", false, program},
        {"run.sh", "echo hi\n", false, program},
        {"readme.txt", "#!/bin/sh\necho hi\n", false, program},
        {"page.htm", "<p>x</p>\n", true, marked},
        {"photo.gif", GifBytes(2, 2), true, marked},
        {"plain.htm", "<p>x</p>\n", false, QString()},
        {"notes.txt", "plain words\n", false, QString()},
    };
    StartFrame();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All three records are cleared in each round, so that what is found afterwards belongs to
        // this file.
        messages.Clear();
        programs.opened.clear();
        associations.asked.clear();
        const QString path = SitePath(c.name);
        WriteFile(path, c.bytes);
        if (c.executable)
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        // Called directly, without frame selection or menu, so each refusal is the function's own
        // and holds for any caller that opens through it.
        ShellOpenFile(path);
        if (c.cause.isEmpty()) {
            EXPECT_EQ(programs.opened, QStringList{path});
            EXPECT_TRUE(messages.calls.isEmpty());
            continue;
        }
        EXPECT_TRUE(programs.opened.isEmpty());
        // The refusal comes before the question of an application; a file that would run is not
        // even looked up.
        EXPECT_TRUE(associations.asked.isEmpty());
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].text,
                  "Could not open the file [" + path + "]\r\n\r\nProbable cause: " + c.cause);
        EXPECT_EQ(messages.calls[0].title, "Couldn't open file.");
        EXPECT_EQ(messages.calls[0].icon, MsgIcon::Critical);
    }

    // Through the menu too.
    messages.Clear();
    programs.opened.clear();
    // The loop has left its files in the folder, so the list shown now contains tool.jar.
    ShowSite(0);
    Select("tool.jar");
    Choose(ShowMenu(), "mnuToolBoxView");
    EXPECT_TRUE(programs.opened.isEmpty());
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "Couldn't open file.");
}

TEST_F(ExplorerCommandsTest, TheDesktopIsAskedOnceAboutEachTypeAndNotOnTheWindowsThread) {
    WriteFile(SitePath("a.html"), "<html><body>a</body></html>\n");
    WriteFile(SitePath("b.html"), "<html><body>b</body></html>\n");
    WriteFile(SitePath("c.txt"), "plain words\n");
    // The lambda below runs on another thread than the test body, so the list and both flags are
    // changed only under this lock.
    QMutex lock;
    QStringList asked;
    bool offTheWindowsThread = true;
    bool eventsRan = true;
    QSemaphore eventRun;
    // An empty string is an answer, namely that the type has no default application. It differs
    // from no value, which means that the desktop could not be asked. The table is changed only
    // between calls, when no question is running.
    QHash<QString, QString> defaults; // none for any type
    DesktopAssociations desktop([&](const QString &type) -> std::optional<QString> {
        // Waits for an event the window's thread runs meanwhile.
        const bool ran = eventRun.tryAcquire(1, 10000);
        const QMutexLocker locked(&lock);
        asked << type;
        // Both flags start true and are only ever combined with &&, so one wrong question is
        // enough to leave them false.
        offTheWindowsThread = offTheWindowsThread && QThread::currentThread() != qApp->thread();
        eventsRan = eventsRan && ran;
        return defaults.value(type, QString());
    });
    auto openable = [&](const char *name) {
        // The timer fires once the event loop runs, which here has to happen inside
        // HasApplicationFor. It releases 8 permits at once because one call may ask about several
        // types, and each question takes one.
        QTimer::singleShot(0, [&] { eventRun.release(8); });
        const bool answer = desktop.HasApplicationFor(SitePath(name));
        // Takes back the permits left over, so that they cannot satisfy the questions of the next
        // call.
        eventRun.acquire(eventRun.available());
        return answer;
    };

    // Nothing for HTML nor for the types it derives from (plain text among them).
    const QStringList html =
        QStringList{"text/html"} + QMimeDatabase().mimeTypeForName("text/html").allAncestors();
    // Needed for the steps below: only if HTML derives from plain text does the later answer for
    // c.txt show what is remembered and what is asked again.
    ASSERT_TRUE(html.contains("text/plain"));
    EXPECT_FALSE(openable("a.html"));
    // The file's own type is asked about first, then the types it derives from in their order,
    // until one has an application; here none has.
    EXPECT_EQ(asked, html);
    // Another file of the type: the answer is known.
    EXPECT_FALSE(openable("b.html"));
    EXPECT_EQ(asked, html);
    // Another type is asked about once.
    defaults["text/plain"] = QString("org.gnome.TextEditor.desktop");
    // The first call has to ask, the second has to use the remembered answer.
    EXPECT_TRUE(openable("c.txt"));
    EXPECT_TRUE(openable("c.txt"));
    // Plain text was already asked about on behalf of HTML but is asked about once more as a type
    // of its own: what is remembered is the result for a file's type, not the answer for each
    // ancestor. As it has an application now, none of its ancestors follow.
    EXPECT_EQ(asked, html + QStringList{"text/plain"});
    EXPECT_TRUE(offTheWindowsThread);
    EXPECT_TRUE(eventsRan);

    // A desktop that cannot be asked decides alone.
    DesktopAssociations unanswered(
        [](const QString &) -> std::optional<QString> { return std::nullopt; });
    // No value must not be read as "no application". The answer is yes, so the file is still
    // handed on and the desktop has the last word.
    EXPECT_TRUE(unanswered.HasApplicationFor(SitePath("a.html")));
}

// ---- Edit -----------------------------------------------------------------------------

TEST_F(ExplorerCommandsTest, EditOpensTheFileInTheEditor) {
    StartFrame();
    ShowSite(0);
    Select("page.html");
    Choose(ShowMenu(), "mnuToolBoxOpen");
    EXPECT_EQ(Captions(), QStringList{SitePath("page.html")});
    Select("notes.txt");
    Choose(ShowMenu(), "mnuToolBoxOpen"); // the document's own copy now
    // The first document holds a file, so the second file gets a window of its own and both stay
    // open, in the order of opening.
    EXPECT_EQ(Captions(), (QStringList{SitePath("page.html"), SitePath("notes.txt")}));
}

TEST_F(ExplorerCommandsTest, AnyFolderAndFileNameWorksInThePane) {
    for (const QString &hostile : HostileNames()) {
        SCOPED_TRACE(hostile.toStdString());
        const QString folder = site + '/' + hostile;
        // The awkward name is used twice, for the folder and inside it for the file, so it is
        // tried in every part of the path that the pane puts together.
        const QString path = folder + '/' + hostile + ".htm";
        ASSERT_TRUE(QDir().mkpath(folder));
        WriteFile(path, "<p>x</p>");
        StartFrame();
        ASSERT_TRUE(pane().setDirectoryPath(folder));
        EXPECT_EQ(pane().directoryPath(), folder);
        pane().chooseFileType(0);
        Select(hostile + ".htm");
        EXPECT_EQ(pane().filePath(), path);
        Choose(ShowMenu(), "mnuToolBoxView");
        // The path reaches the desktop as one unchanged string, with nothing quoted or escaped.
        EXPECT_EQ(programs.opened, QStringList{path});
        Choose(ShowMenu(), "mnuToolBoxOpen");
        EXPECT_EQ(Captions(), QStringList{path});
        EXPECT_EQ(ActiveDocument()->txtHtml()->Text(), "<p>x</p>");
        EXPECT_TRUE(messages.calls.isEmpty());

        // The folder is stored at exit and shown again at the next start.
        messages.defaultAnswer = MsgAnswer::No;
        frame->close();
        frame.reset();
        // Read after the frame is gone, so the value comes from what was stored and not from a
        // living pane.
        EXPECT_EQ(ReadSetting("File Explorer", "Path"), folder);
        StartFrame();
        // This frame was given no folder by the test; the path can only come from the settings,
        // which must have kept each character of the name.
        EXPECT_EQ(pane().directoryPath(), folder);
        frame->close();
        frame.reset();
        // The next name compares the whole record with its own path alone, so this round's entry
        // has to go.
        programs.opened.clear();
    }
}

// ---- New Folder -----------------------------------------------------------------------

TEST_F(ExplorerCommandsTest, NewFolderMakesItAndTheTreeShowsIt) {
    StartFrame();
    ShowSite(0);
    messages.PushInput(QString("Pages"));
    Choose(ShowMenu(), "mnuToolBoxNewFolder");
    // One call in all: the input box, and no message after a success.
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].kind, MessageCall::Kind::InputBox);
    EXPECT_EQ(messages.calls[0].title, "Create Directory.");
    EXPECT_EQ(messages.calls[0].text, "Enter the new directory name.\r\n\r\nCurrent directory "
                                      "is:\r\n[" +
                                          site + "]");
    EXPECT_EQ(messages.calls[0].defaultText, "");
    EXPECT_TRUE(QFileInfo(SitePath("Pages")).isDir());
    auto *tree = pane().dirFiles();
    // The cast is unchecked and relies on the tree using a QFileSystemModel directly. If a proxy
    // model were put between them, this would have to change.
    auto *model = static_cast<QFileSystemModel *>(tree->model());
    // QFileSystemModel reads folders in the background, so the new one turns up only after events
    // have run.
    EXPECT_TRUE(WaitUntil([&] { return model->index(SitePath("Pages")).isValid(); }));
    // Making a folder does not move the pane into it: both the path and the tree's current item
    // stay on the parent.
    EXPECT_EQ(pane().directoryPath(), site);
    EXPECT_EQ(model->filePath(tree->currentIndex()), site);
}

TEST_F(ExplorerCommandsTest, NewFolderRefusesWhatCannotBeOneNewFolder) {
    StartFrame();
    NewDocument();
    // Made beforehand, so that the first case meets a folder of that name; index.htm meets a file
    // and gets a message of its own.
    QDir().mkpath(SitePath("Pages"));
    ShowSite(0);
    const QString mkdirError = "An error occured while attempting to create the directory,"
                               "\r\n\r\n[";
    struct Case {
        QString answer;
        QString text; // the message; "" for none
        QString title;
    };
    // An answer has to be one plain name: a path with a slash and ".." are refused with the same
    // message as a failed creation. An empty answer is passed over in silence.
    const Case cases[] = {
        {"Pages", mkdirError + SitePath("Pages") + "]", "Mkdir Error."},
        {"index.htm", "The directory " + SitePath("index.htm") + " already exists.",
         "Couldn't create new directory"},
        {"a/b", mkdirError + SitePath("a/b") + "]", "Mkdir Error."},
        {"../up", mkdirError + SitePath("../up") + "]", "Mkdir Error."},
        {"..", mkdirError + SitePath("..") + "]", "Mkdir Error."},
        {"", "", ""},
    };
    // Taken after "Pages" was made; at the end the folder must list exactly the same entries.
    const QStringList before = QDir(site).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const Case &c : cases) {
        messages.Clear();
        messages.PushInput(c.answer);
        Choose(ShowMenu(), "mnuToolBoxNewfolder");
        // The input box is recorded among the calls too, so only the message boxes are counted.
        const qsizetype boxes = messages.CountOf(MessageCall::Kind::MsgBox);
        // An ASSERT, because the checks below take the last call to be the message box.
        ASSERT_EQ(boxes, c.text.isEmpty() ? 0 : 1) << c.answer.toStdString();
        if (boxes) {
            EXPECT_EQ(messages.calls.last().text, c.text);
            EXPECT_EQ(messages.calls.last().title, c.title);
            EXPECT_EQ(messages.calls.last().icon, MsgIcon::Exclamation);
        }
    }
    // Cancelled: nothing asked after the input box.
    messages.Clear();
    // No value is a cancelled box, as against the empty answer tested above; both have to end
    // without a message.
    messages.PushInput(std::nullopt);
    Choose(ShowMenu(), "mnuToolBoxNewfolder");
    EXPECT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(QDir(site).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // A folder made from "../up" would lie beside the site folder, where the comparison of its
    // entries cannot see it.
    EXPECT_FALSE(QFileInfo::exists(TempPath("up")));
    EXPECT_FALSE(QFileInfo::exists(SitePath("a")));
}

// ---- Delete ---------------------------------------------------------------------------

TEST_F(ExplorerCommandsTest, DeleteAsksAndRemovesTheFileForGood) {
    StartFrame();
    ShowSite(0);
    Select("notes.txt");
    // Queued before the command runs, since the question is asked and answered within Choose.
    messages.PushAnswer(MsgAnswer::Yes);
    Choose(ShowMenu(), "mnuToolBoxDelete");
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text,
              "Are you sure you want to delete,\r\n\r\n[" + SitePath("notes.txt") + "]?");
    EXPECT_EQ(messages.calls[0].title, "Delete File?");
    EXPECT_EQ(messages.calls[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.calls[0].icon, MsgIcon::Exclamation);
    // The file is gone from the disk as soon as the command returns; the pane's list follows
    // later, so it is waited for.
    EXPECT_FALSE(QFileInfo::exists(SitePath("notes.txt")));
    EXPECT_TRUE(WaitUntil([&] { return !pane().listedFiles().contains("notes.txt"); }));
    // A list still being read is empty and would satisfy the wait above as well. Seeing another
    // file shows that the folder really was read again.
    EXPECT_TRUE(WaitUntil([&] { return pane().listedFiles().contains("index.htm"); }));
}

TEST_F(ExplorerCommandsTest, DeleteAnsweredNoDeletesNothingButRereads) {
    StartFrame();
    ShowSite(0);
    Select("notes.txt");
    // A reread gives the list a new model, so comparing the pointers before and after tells
    // whether one took place.
    const QAbstractItemModel *before = pane().filFiles()->model();
    messages.PushAnswer(MsgAnswer::No);
    Choose(ShowMenu(), "mnuToolBoxDelete");
    EXPECT_TRUE(QFileInfo::exists(SitePath("notes.txt")));
    EXPECT_NE(pane().filFiles()->model(), before); // read afresh
    // and the selection comes back once it has read the folder
    EXPECT_TRUE(WaitUntil([&] { return pane().selectedFileName() == "notes.txt"; }));
}

TEST_F(ExplorerCommandsTest, DeletingAFileGoneMeanwhileSaysSoAndRereads) {
    StartFrame();
    ShowSite(0);
    Select("notes.txt");
    // Removed behind the pane's back; no events run before the command, which therefore still
    // finds the name selected.
    QFile::remove(SitePath("notes.txt"));
    const QAbstractItemModel *before = pane().filFiles()->model();
    Choose(ShowMenu(), "mnuToolBoxDelete");
    // Only the error is shown: the file is looked for before the question is asked, so no answer
    // had to be queued.
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text,
              "The File [ " + SitePath("notes.txt") + " ]\r\nCould not be found!");
    EXPECT_EQ(messages.calls[0].title, "Error Deleteing File.");
    // The list was out of date, so this error rereads it, unlike a failed deletion.
    EXPECT_NE(pane().filFiles()->model(), before);
}

TEST_F(ExplorerCommandsTest, DeletingALinkLeavesItsTarget) {
    StartFrame();
    ASSERT_TRUE(QFile::link(SitePath("page.html"), SitePath("link.htm")));
    ShowSite(0);
    Select("link.htm");
    messages.PushAnswer(MsgAnswer::Yes);
    Choose(ShowMenu(), "mnuToolBoxDelete");
    // Asked of the link itself, because exists() follows links and would also say false for a link
    // whose target had been deleted.
    EXPECT_FALSE(QFileInfo(SitePath("link.htm")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(SitePath("link.htm")));
    EXPECT_TRUE(QFileInfo(SitePath("page.html")).isFile());
}

// Answers the question, and puts a folder where the file was before saying Yes.
class FolderInTheFilesPlace : public ScriptedMessages {
public:
    MsgAnswer MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                     const QString &title) override {
        // Only the question triggers the swap, not the error box that follows. It happens after
        // the command has found the file and before it deletes it, the one moment that an earlier
        // check cannot cover.
        if (title == "Delete File?") {
            QFile::remove(path);
            QDir().mkdir(path);
        }
        // The base class still records the call and gives the queued answer, so the test reads it
        // as with any scripted box.
        return ScriptedMessages::MsgBox(text, buttons, icon, title);
    }
    // The file to swap; it has to be set before the command runs.
    QString path;
};

TEST_F(ExplorerCommandsTest, AFolderIsNeverDeletedAndAFailureKeepsTheList) {
    StartFrame();
    ShowSite(0);
    Select("notes.txt");
    FolderInTheFilesPlace answers;
    // For the rest of this test the boxes go to answers instead of the fixture's messages, so the
    // calls have to be read from there.
    ScopedMessageService use(answers);
    answers.path = SitePath("notes.txt");
    answers.PushAnswer(MsgAnswer::Yes);
    const QAbstractItemModel *before = pane().filFiles()->model();
    Choose(ShowMenu(), "mnuToolBoxDelete");
    // The command was told Yes for a file but finds a folder by that name, which has to survive
    // even though it is empty.
    EXPECT_TRUE(QFileInfo(SitePath("notes.txt")).isDir());
    // The question, then the failure; the ASSERT guards the look at the second entry.
    ASSERT_EQ(answers.calls.size(), 2);
    EXPECT_EQ(answers.calls[1].text,
              "The File [ " + SitePath("notes.txt") + " ]\r\nCould not be deleted!");
    EXPECT_EQ(answers.calls[1].title, "Error Deleteing File.");
    EXPECT_EQ(pane().filFiles()->model(), before); // not reread after a failure
}

bool DropRoot() {
    // The group is changed first, because a process that has given up root may no longer change
    // its group. There is no way back from this, so it may be called only in a child process. A
    // user who is not root has nothing to give up.
    return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
}

TEST_F(ExplorerCommandsTest, DeletingInAReadOnlyFolderCouldNotBeDeleted) {
    const QString folder = TempPath("locked");
    QDir().mkpath(folder);
    const QString path = folder + "/page.htm";
    WriteFile(path, "x");
    // Others may enter the test's folder, so that the child can act as an ordinary user.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther);
    // Removing a file needs write permission on its folder, not on the file. The folder therefore
    // has none, while the file below stays writable for everyone, which leaves the folder as the
    // only obstacle.
    QFile::setPermissions(folder,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                    QFile::WriteOther);
    // Differs from the child's 0 for success and 1 for a wrong outcome, so that the parent can
    // skip the test instead of failing it.
    constexpr int kCannotDropRoot = 77;
    // Root could delete the file in spite of the folder's rights, so the deletion is tried in a
    // child that has given them up while the test process keeps its own.
    const int exitCode = RunInChild([&] {
        if (!DropRoot())
            return kCannotDropRoot;
        ScriptedMessages answers;
        ScopedMessageService use(answers);
        answers.PushAnswer(MsgAnswer::Yes);
        const DeleteOutcome outcome = DeleteFileAsked(path);
        const bool said =
            answers.calls.size() == 2 &&
            answers.calls[1].text == "The File [ " + path + " ]\r\nCould not be deleted!";
        // A failed EXPECT in the child would not count in the parent, so outcome and message are
        // folded into the exit code.
        return outcome == DeleteOutcome::Failed && said ? 0 : 1;
    });
    // Write permission comes back before the possible skip, so that the temporary folder can be
    // cleared away in either case.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (exitCode == kCannotDropRoot)
        GTEST_SKIP() << "cannot drop root rights";
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(QFileInfo(path).isFile());
}

// ---- Refresh --------------------------------------------------------------------------

TEST_F(ExplorerCommandsTest, RefreshShowsAFileAnotherProgramMadeAndKeepsTheSelection) {
    StartFrame();
    // File type 2 is not the first entry, so the check at the end would notice a refresh that
    // resets the choice.
    ShowSite(2);
    Select("page.html");
    // Made after the folder was shown, as another program would do it: a file for the list and a
    // folder for the tree, both of which have to turn up.
    WriteFile(SitePath("new.htm"), "made elsewhere");
    QDir().mkpath(SitePath("made elsewhere"));
    Choose(ShowMenu(), "mnuToolBoxRefresh");
    EXPECT_TRUE(WaitUntil([&] { return pane().listedFiles().contains("new.htm"); }));
    // The selection returns only after the list has been read again, hence the wait.
    EXPECT_TRUE(WaitUntil([&] { return pane().selectedFileName() == "page.html"; }));
    auto *model = static_cast<QFileSystemModel *>(pane().dirFiles()->model());
    EXPECT_TRUE(WaitUntil([&] { return model->index(SitePath("made elsewhere")).isValid(); }));
    EXPECT_EQ(pane().cboFileType()->currentIndex(), 2);
}

// ---- Drops on the frame's background --------------------------------------------------

TEST_F(ExplorerCommandsTest, APaneFileDroppedOnTheBackgroundOpensWhenItIsADocument) {
    StartFrame();
    ShowSite(0);
    QWidget *background = frame->mdiArea()->viewport();
    // Made once, before anything is selected, and used for both drags. The drop therefore has to
    // take the file from the pane's selection at that moment, not from the data.
    std::unique_ptr<QMimeData> data(PaneFileDragData());
    Select("logo.gif");
    // The drop is accepted whatever the file is; whether it is a document is decided only
    // afterwards, and a picture opens nothing.
    EXPECT_EQ(DragAndDrop(background, data.get()), Qt::CopyAction); // the drop cursor shows
    EXPECT_FALSE(AnyDocumentOpen());
    Select("index.htm");
    EXPECT_EQ(DragAndDrop(background, data.get()), Qt::CopyAction);
    EXPECT_EQ(Captions(), QStringList{SitePath("index.htm")});
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(ExplorerCommandsTest, FilesFromTheFileManagerOpenWhenTheyAreDocuments) {
    StartFrame();
    QWidget *background = frame->mdiArea()->viewport();
    QMimeData files;
    // Five entries, of which two are opened: the picture, the folder and the web address are
    // passed over without stopping the rest, and the order of the list is kept.
    files.setUrls({QUrl::fromLocalFile(SitePath("index.htm")),
                   QUrl::fromLocalFile(SitePath("logo.gif")), QUrl::fromLocalFile(site),
                   QUrl::fromLocalFile(SitePath("notes.txt")),
                   QUrl("https://example.com/page.htm")});
    EXPECT_EQ(DragAndDrop(background, &files), Qt::CopyAction);
    EXPECT_EQ(Captions(), (QStringList{SitePath("index.htm"), SitePath("notes.txt")}));

    QMimeData text;
    text.setText("just words");
    EXPECT_EQ(DragAndDrop(background, &text), Qt::IgnoreAction);
    // The same kind of drag from another running editor is not ours.
    QMimeData foreign;
    // The data type alone is not enough: its content has to show that the drag came from this
    // running program, since another process means its own pane's selection.
    foreign.setData(PaneFileMimeType, "1");
    EXPECT_EQ(DragAndDrop(background, &foreign), Qt::IgnoreAction);
    // Still the two windows from the first drop; neither refused drag opened anything.
    EXPECT_EQ(Documents().openWindows().size(), 2);
}

TEST_F(ExplorerCommandsTest, ADroppedFileUrlWithoutAFolderIsAFileOfTheStartFolder) {
    // The start folder is remembered beyond this test, so the old one is kept and put back after
    // the drop.
    const QString before = StartFolder();
    RememberStartFolder(site);
    WriteFile(site + "/:page.htm", "<p>colon</p>");
    QMimeData files;
    // After "file:" these two have no leading slash, so their paths are relative: ":page.htm",
    // whose name begins with the second colon, and "index.htm". Both are completed with the start
    // folder, while the third is absolute and stays as it is.
    files.setUrls({QUrl("file::page.htm"), QUrl("file:index.htm"),
                   QUrl::fromLocalFile(SitePath("notes.txt"))});
    // The translation is checked by itself first, then once more through a real drop on the frame.
    EXPECT_EQ(DroppedLocalFiles(&files),
              (QStringList{site + "/:page.htm", SitePath("index.htm"), SitePath("notes.txt")}));
    StartFrame();
    EXPECT_EQ(DragAndDrop(frame->mdiArea()->viewport(), &files), Qt::CopyAction);
    RememberStartFolder(before);
    EXPECT_EQ(Captions(),
              (QStringList{site + "/:page.htm", SitePath("index.htm"), SitePath("notes.txt")}));
    // The text shows that the file with the colon was really read, and not just that a window got
    // its name.
    EXPECT_EQ(Documents().openWindows().value(0)->txtHtml()->Text(), "<p>colon</p>");
}

} // namespace
} // namespace tarvane::test
