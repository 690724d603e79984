// Documents on disk: opening, saving, Save As, the recent files and files named on the
// command line, and that no failure ever costs a byte of the old file.

#include "FrameFixture.h"

#include "app/Main.h"
#include "core/AppInfo.h"
#include "core/FilePaths.h"
#include "core/SettingsKeys.h"
#include "core/TextHelpers.h"
#include "editor/ColoringState.h"
#include "editor/Colorize.h"
#include "editor/Document.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentSaving.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/RecentFiles.h"
#include "editor/RichTextBox.h"
#include "platform/CommonHelpers.h"
#include "platform/WarningDialog.h"
#include "support/HostileNames.h"
#include "support/TextFileFixtures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tarvane::test {
namespace {

// Expected only for the file of zero length; the other causes get a message of their own. The
// tests compare it character for character, so spelling, spaces and "\r\n" all count.
const QString kOpenError = "An error occured while attempting to open this file.\r\n\r\n"
                           "Probable cause;\r\n     1.The file is of zero length";
// Compared whole with the question a failed save asks. Its last sentence is why the box has Yes
// and No: Yes leads on to the Save As dialog, No gives the save up.
const QString kSaveError =
    "The file could not be saved.\r\n\r\nProbable causes;\r\n"
    "     1.You attempted to save the file to a read only drive\r\n"
    "     2.You attempted to replace a read only file.\r\n"
    "     3.The drive or device is not availiable or ready.\r\n\r\nWould you like to try again.";

// Opens without QIODevice::Text, so "\r\n" and lone "\r" reach the disk exactly as given. The
// ASSERT leaves only this helper when the open fails; the calling test goes on.
void WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened gives a marker text instead of nothing, so a comparison fails
// visibly and a missing file is not mistaken for an empty one.
QByteArray ReadBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Keeps the order of openWindows(), which tests compare against literal lists; duplicates stay in,
// so two copies of one file give two equal captions.
QStringList Captions() {
    QStringList captions;
    for (DocumentWindow *window : Documents().openWindows())
        captions << window->document()->caption();
    return captions;
}

// Reads entries 1 to 4 in menu order and leaves out null or hidden ones. Entry 0 never counts as a
// file; tests that care about it check its visibility themselves.
QStringList ShownEntries(const std::array<QAction *, 5> &entries) {
    QStringList shown;
    for (int i = 1; i <= 4; ++i) {
        if (entries[i] && entries[i]->isVisible())
            shown << entries[i]->text();
    }
    return shown;
}

// Looks the actions up by name, mnuFileArray0 to mnuFileArray4, and keeps each number as the
// index. That matches the frame's recentFileActions(), so ShownEntries works on both menus.
std::array<QAction *, 5> WindowEntries(DocumentWindow *window) {
    std::array<QAction *, 5> entries{};
    for (int i = 0; i < 5; ++i)
        entries[i] = window->action(QStringLiteral("mnuFileArray%1").arg(i));
    return entries;
}

// Hidden and system files are listed too, so a temporary file left by a save would show up.
// Sorting by name lets tests compare with a literal list.
QStringList FolderFiles(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// File-system permission checks of this thread made as another user: root may write
// anywhere, so the failure tests act as user nobody while the save runs.
class ScopedFilesystemUser {
public:
    // Does nothing unless the process is root, since any other user is already bound by
    // permissions. On Linux, moving the file-system user away from 0 also takes away root's right
    // to bypass permission checks. Both calls return the previous id, which is kept for the
    // destructor.
    ScopedFilesystemUser() {
        if (geteuid() != 0)
            return;
        oldGid_ = setfsgid(65534);
        oldUid_ = setfsuid(65534);
        active_ = true;
    }
    // Must run on the same thread as the constructor, because the ids belong to the thread. Going
    // back to user 0 also gives back the file rights that were dropped.
    ~ScopedFilesystemUser() {
        if (!active_)
            return;
        setfsuid(oldUid_);
        setfsgid(oldGid_);
    }

private:
    // Stays false for an ordinary user, so the destructor does not set the ids to the zeros below.
    bool active_ = false;
    int oldUid_ = 0;
    int oldGid_ = 0;
};

// Writing a file beyond `bytes` fails (EFBIG) while this lives.
class ScopedFileSizeLimit {
public:
    // The signal is ignored before the limit is set: by default SIGXFSZ ends the process, while an
    // ignored one lets the write return EFBIG. The limit counts for the whole process, so keep the
    // scope around the save alone.
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        // Lowers only the soft limit. The hard limit stays as it was, because an unprivileged
        // process could not raise it again afterwards.
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit before the old signal handler returns, so there is no moment in which a long
    // write could end the process.
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    sighandler_t oldHandler_ = nullptr;
};

// Base of the document tests. It keeps a copy of the shared colouring settings around each test
// and answers the warning dialog with a lambda, so tests may change Coloring() freely and no test
// stops at a dialog. Each test calls StartFrame itself, after any settings it needs beforehand.
class DocumentFiles : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Other users may read and enter the test folder but not write to it. Without that, a test
        // acting through ScopedFilesystemUser would fail at this folder and never reach the file
        // it is about.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther);
        // A copy by value, taken before the test body runs, so later changes to Coloring() do not
        // reach it.
        coloring = Coloring();
        // The "File Size" warning is a real dialog: never wait for it.
        SetWarningDialogRunner([this](WarningDialog &dialog) { warnings << dialog.windowTitle(); });
    }
    // The runner set in SetUp holds a pointer to this fixture, so it is replaced before the
    // fixture goes away.
    void TearDown() override {
        Coloring() = coloring;
        SetWarningDialogRunner({});
        FrameTest::TearDown();
    }
    // Replaces a file of the same name, so loops can call it again to get the original bytes back.
    // A name may contain a folder, as in "site/page.html", but that folder must already exist.
    QString MakeFile(const QString &name, const QByteArray &bytes) {
        const QString path = TempPath(name);
        WriteBytes(path, bytes);
        return path;
    }
    // Closes the frame without saving anything, ready for the next StartFrame.
    void CloseFrame() {
        // Every question asked while closing gets No, so changed documents are dropped and not
        // written. The default answer is taken away again afterwards, and the recorded messages
        // and dialog requests are emptied, so the next round of a loop counts from zero.
        messages.defaultAnswer = MsgAnswer::No;
        frame->close();
        frame.reset();
        messages.Clear();
        messages.defaultAnswer.reset();
        dialogs.fileRequests.clear();
    }

    // The settings as they were before the test; TearDown writes them back.
    ColoringState coloring;
    QStringList warnings;
};

// ---- Opening --------------------------------------------------------------------------

TEST_F(DocumentFiles, UnreadableFilesGiveTheOpenErrorAndChangeNoWindow) {
    StartFrame();
    QDir(dir.path()).mkdir("folder");
    const QString locked = MakeFile("locked.html", "<p>secret</p>");
    // Write permission without read permission: the file exists and is not empty, so only the
    // missing right to read can stop the open.
    QFile::setPermissions(locked, QFile::WriteOwner);
    const QString loop = TempPath("loop.html");
    // The link names itself as its target, so following it never arrives at a file.
    ASSERT_TRUE(QFile::link(loop, loop));
    // Only an empty file gets the old message; the others name the file and the cause.
    auto named = [](const QString &path, const QString &cause) {
        // Builds the message for every cause but the empty file: a fixed sentence, the path in
        // brackets, then the cause.
        return "An error occurred while attempting to open the file\r\n[" + path + "].\r\n\r\n" +
               cause;
    };
    // The picture's length of 9 is passed explicitly (six letters, two NULs and one more byte);
    // without it the byte array would end at the first NUL and hold plain text.
    const struct {
        const char *name;
        QString path;
        QString cause; // "" for the zero-length message
    } cases[] = {
        {"EmptyFile", MakeFile("empty.html", QByteArray()), ""},
        {"NulByte", MakeFile("picture.gif", QByteArray("GIF89a\0\0\x01", 9)),
         "It is not a text file."},
        {"Folder", TempPath("folder"), "It is a folder, not a file."},
        {"VanishedFile", TempPath("gone.html"), "The file does not exist."},
        {"Device", "/dev/null", "It is not a file but a device, a pipe or a socket."},
        {"NoReadPermission", locked, "You do not have permission to read it."},
        {"LinkThatLoops", loop,
         "It is a symbolic link that leads round in a loop and never reaches a file."},
    };
    // An empty untitled window would receive a file that opens, and one with text would not. A
    // failed open must leave both kinds alone, so both are tried.
    for (const bool untitledIsEmpty : {true, false}) {
        DocumentWindow *window = NewDocument();
        if (!untitledIsEmpty)
            window->txtHtml()->SetText("keep me");
        // Taken once before all the cases: every failure in the loop is compared with the same
        // state, so a change made by one of them shows in the later ones too.
        const QString textBefore = window->txtHtml()->Text();
        const QStringList captionsBefore = Captions();
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            messages.Clear();
            {
                // The block ends before the checks, so the thread is root again, if it was before,
                // when they run.
                ScopedFilesystemUser nobody; // root could read the locked file
                EXPECT_EQ(LoadDocument(c.path), nullptr);
            }
            ASSERT_EQ(messages.calls.size(), 1);
            EXPECT_EQ(messages.calls[0].title, "Error Opening File");
            // An empty cause selects the zero-length message; any other goes through named() with
            // the case's own path.
            EXPECT_EQ(messages.calls[0].text,
                      c.cause.isEmpty() ? kOpenError : named(c.path, c.cause));
            EXPECT_EQ(messages.calls[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(messages.calls[0].buttons, MsgButtons::Ok);
            EXPECT_EQ(Captions(), captionsBefore);
            EXPECT_EQ(window->txtHtml()->Text(), textBefore);
            EXPECT_EQ(ActiveDocument(), window);
        }
    }
}

TEST_F(DocumentFiles, TheReceivingWindowIsTheEmptyUntitledOneOrANewOne) {
    const struct {
        const char *name;
        int windowsBefore; // untitled windows open before, the active one last
        const char *activeText;
        bool reused;
        bool maximised;
    } cases[] = {
        {"NoWindowOpen", 0, "", false, true},
        {"EmptyUntitledIsReused", 1, "", true, false},
        {"UntitledWithTextIsKept", 1, "typed", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StartFrame();
        DocumentWindow *active = nullptr;
        for (int i = 0; i < c.windowsBefore; ++i)
            active = NewDocument();
        if (active) {
            active->txtHtml()->SetText(c.activeText);
            // Gives the active window a known, unmaximised state. The opened file is expected to
            // follow it, whether it takes over this window or gets a new one; only with no window
            // open does the new one come up maximised.
            active->subWindow()->showNormal();
        }
        const QString path = MakeFile("page.html", "<p>page</p>\r\n");

        DocumentWindow *window = LoadDocument(path);

        ASSERT_NE(window, nullptr);
        // With no window open before, active is null and the result is not, so the comparison
        // gives false as the table says.
        EXPECT_EQ(window == active, c.reused);
        EXPECT_EQ(ActiveDocument(), window);
        EXPECT_EQ(window->document()->caption(), path);
        EXPECT_EQ(window->txtHtml()->Text(), "<p>page</p>\r\n");
        EXPECT_FALSE(window->document()->isChanged());
        EXPECT_EQ(window->subWindow()->isMaximized(), c.maximised);
        // Reusing leaves the count at 1. Otherwise one window is added: 0 becomes 1, and 1 becomes
        // 2 when the untitled window has text.
        EXPECT_EQ(Documents().openWindows().size(), c.reused ? 1 : c.windowsBefore + 1);
        EXPECT_TRUE(messages.calls.isEmpty());
        CloseFrame();
    }
}

TEST_F(DocumentFiles, AFileAlreadyOpenAsksForEveryCopy) {
    StartFrame();
    const QString path = MakeFile("page.html", "<p>one</p>");
    DocumentWindow *first = LoadDocument(path);
    // Nothing is selected and the caret is at the start, so the text goes in front: "changed
    // <p>one</p>". This makes the open copy differ from the file on disk.
    first->txtHtml()->SetSelText("changed ");
    ASSERT_TRUE(first->document()->isChanged());
    DocumentWindow *other = NewDocument();
    other->txtHtml()->SetText("other");
    ASSERT_EQ(ActiveDocument(), other);

    // No opens nothing and returns null, but it brings the window that already has the file to the
    // front, with its unsaved edit untouched.
    messages.PushAnswer(MsgAnswer::No);
    EXPECT_EQ(LoadDocument(path), nullptr);
    EXPECT_EQ(ActiveDocument(), first);
    EXPECT_TRUE(first->document()->isChanged());
    EXPECT_EQ(first->txtHtml()->Text(), "changed <p>one</p>");
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "File already open");
    EXPECT_EQ(messages.calls[0].text, "The file [" + path +
                                          "] is already open on the desktop, would you like "
                                          "to open another copy?");
    EXPECT_EQ(messages.calls[0].buttons, MsgButtons::YesNo);

    messages.Clear();
    messages.PushAnswer(MsgAnswer::Yes);
    DocumentWindow *copy = LoadDocument(path);
    ASSERT_NE(copy, nullptr);
    // The second copy comes from the disk, so it lacks the "changed " typed into the first window.
    EXPECT_EQ(copy->txtHtml()->Text(), "<p>one</p>");
    messages.Clear();
    // Two windows hold the path by now, so two questions come and each needs an answer in the
    // queue.
    messages.PushAnswer(MsgAnswer::Yes);
    messages.PushAnswer(MsgAnswer::Yes);
    EXPECT_NE(LoadDocument(path), nullptr);
    EXPECT_EQ(messages.calls.size(), 2); // one question per open copy
    // Windows are listed in the order they were opened: the first copy, the untitled one, then the
    // two further copies.
    EXPECT_EQ(Captions(), (QStringList{path, "Untitled:2", path, path}));

    messages.Clear();
    // Differs from the open file only in case. It counts as another file, which presumes a file
    // system that tells the two names apart.
    const QString otherCase = MakeFile("PAGE.html", "upper");
    EXPECT_NE(LoadDocument(otherCase), nullptr); // another file: no question
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(DocumentFiles, TheFileSizeWarningComesBeforeTheWindowAbove30000Characters) {
    const struct {
        const char *name;
        int characters;
        bool autoUpdate;
        bool warned;
    } cases[] = {
        {"Exactly30000", 30000, true, false},
        {"Over30000", 30001, true, true},
        {"Over30000WithoutAutoUpdate", 30001, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StartFrame();
        // Without AutoUpdate even 30001 characters bring no warning, as the third case shows.
        Coloring().AutoUpdate = c.autoUpdate;
        // Line breaks count one character each, as in the window.
        const QByteArray line = QByteArray(99, 'a') + "\r\n";
        QByteArray bytes = line.repeated(c.characters / 100);
        const QString path = MakeFile("large.html", bytes);
        QStringList shown;
        // Stays at -1 when no warning comes, so it cannot be confused with a warning shown while
        // no window was open.
        qsizetype windowsWhenWarned = -1;
        // Replaces the fixture's runner to note how many windows are open at the moment of the
        // warning.
        SetWarningDialogRunner([&](WarningDialog &dialog) {
            shown << dialog.windowTitle();
            windowsWhenWarned = Documents().openWindows().size();
        });
        // Adds what whole lines cannot give: for 30001 characters, 300 lines and a single "b". For
        // 30000 the rest is 0 and the file stays as first written.
        if (c.characters % 100)
            WriteBytes(path, bytes + QByteArray(c.characters % 100, 'b'));

        DocumentWindow *window = LoadDocument(path);

        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->txtHtml()->TextLength(), c.characters);
        EXPECT_EQ(shown, c.warned ? QStringList{"File Size"} : QStringList{});
        if (c.warned) {
            // The frame starts without documents, so 0 means the warning came before the window
            // for the file was made.
            EXPECT_EQ(windowsWhenWarned, 0);
        }
        CloseFrame();
    }
}

// ---- Round trips ----------------------------------------------------------------------

TEST_F(DocumentFiles, OpeningAndSavingGivesBackTheSameBytes) {
    StartFrame();
    int n = 0;
    // As every file is read, and as a large file is: its text made in pieces.
    for (const bool inPieces : {false, true})
        for (const RoundTrip &c : RoundTrips()) {
            SCOPED_TRACE(std::string(c.name) + (inPieces ? " in pieces" : ""));
            // Pieces of 3 bytes, or of 64 KB for the megabyte line (no line break to end them).
            const qsizetype piece = c.bytes.size() > 4096 ? 64 * 1024 : 3;
            // The first value is the size from which a file is read in pieces, the second the size
            // of a piece. With 1, every case here goes that way; the ordinary pass keeps both at
            // their usual values.
            SetLargeFileReading(inPieces ? 1 : 8 * 1024 * 1024, inPieces ? piece : 2 * 1024 * 1024);
            // Saved in pieces as small, with the events run after each.
            SetDocumentSaving(inPieces ? int(piece) : 32 * 1024, inPieces ? 0 : 15);
            if (c.bytes.isEmpty())
                continue;
            // The counter runs on through both passes, so every case gets a new file and a new
            // copy, and no name meets an earlier round's file.
            const QString path = MakeFile(QStringLiteral("file%1.html").arg(++n), c.bytes);
            DocumentWindow *window = LoadDocument(path);
            ASSERT_NE(window, nullptr);
            // Marks the document changed without touching its text, so any byte that differs
            // afterwards comes from reading or writing and not from an edit.
            window->document()->setChanged(true);
            ASSERT_TRUE(SaveDocument(window));
            EXPECT_EQ(ReadBytes(path), c.bytes);

            // The copy did not exist before, so equal bytes here prove that they were written; the
            // old file alone would also match if nothing had been saved. The ".htm" typed is kept
            // as it is.
            const QString copy = TempPath(QStringLiteral("copy%1.htm").arg(n));
            dialogs.saveResults.enqueue(copy);
            ASSERT_TRUE(SaveDocumentAs(window));
            EXPECT_EQ(ReadBytes(copy), c.bytes);
            EXPECT_EQ(window->document()->caption(), copy);
            window->closeConfirmed();
        }
    // These settings are not tied to a window or a frame, so the usual values are put back for the
    // tests that follow.
    SetLargeFileReading(8 * 1024 * 1024, 2 * 1024 * 1024);
    SetDocumentSaving(32 * 1024, 15);
    EXPECT_FALSE(messages.AnyUnexpected());
}

// ---- Saving while events run ----------------------------------------------------------

class SavingWhileEventsRun : public DocumentFiles {
protected:
    // Leaves every test with a loaded file whose new text is not saved yet. A fatal failure here
    // keeps the test body from running, so the tests need not check window again.
    void SetUp() override {
        DocumentFiles::SetUp();
        SetDocumentSaving(5, 0); // the events run after every five characters
        StartFrame();
        path = MakeFile("page.html", "old");
        window = LoadDocument(path);
        ASSERT_NE(window, nullptr);
        // 22 characters, which at five a piece takes five pieces, so the events get several
        // chances to run in the middle of the save. The lines end in "\n" alone, as they do in the
        // file the tests expect.
        window->txtHtml()->SetText(QStringLiteral("<p>one</p>\n<p>two</p>\n"));
    }
    void TearDown() override {
        SetDocumentSaving(32 * 1024, 15);
        DocumentFiles::TearDown();
    }
    QString path;
    DocumentWindow *window = nullptr;
};

TEST_F(SavingWhileEventsRun, AKeyPressedWhileSavingIsTypedAfterwardsAndMarksTheText) {
    RichTextBox *box = window->txtHtml();
    // Puts the caret at the start, so the late "x" has one known place: before "<p>one</p>".
    box->SetSelStart(0);
    // The box passes its focus on to another widget, and that widget must have the focus for the
    // key to arrive.
    QWidget *typed = box->focusProxy();
    QApplication::setActiveWindow(typed->window());
    typed->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), typed);
    // As the window system delivers a key: queued, handled when the event loop next runs.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        typed->window()->windowHandle(), QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        typed->window()->windowHandle(), QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
    // The save itself runs the event loop, so the queued key comes up while the text is being
    // written. It is expected to be held back: the file gets the text without it, and the document
    // counts as saved.
    ASSERT_TRUE(SaveDocument(window));
    EXPECT_EQ(ReadBytes(path), "<p>one</p>\n<p>two</p>\n") << "the key is not half in the file";
    EXPECT_FALSE(window->document()->isChanged());
    // Only now is the key typed, after the save has cleared the change mark, so the mark is set
    // again and the "x" counts as unsaved.
    QCoreApplication::processEvents();
    EXPECT_EQ(box->PlainText(), "x<p>one</p>\n<p>two</p>\n") << "the key is not lost";
    EXPECT_TRUE(window->document()->isChanged());
}

TEST_F(SavingWhileEventsRun, AnEditAnEventMakesWhileSavingIsWholeInTheFile) {
    // A timer (or a drop) that changes the text while it is being written: the write
    // starts again, so the file never holds the text of before in one part and of after
    // in another.
    int edits = 0;
    QTimer editor;
    QObject::connect(&editor, &QTimer::timeout, [&] {
        // Only the first two ticks edit. Later ones just count, which gives the save a quiet
        // stretch in which a fresh start can get through to the end.
        if (++edits <= 2) {
            // Moves the caret to the end first, so the two edits are appended in order and the
            // expected file can be written out literally.
            window->txtHtml()->SetSelStart(window->txtHtml()->TextLength());
            window->txtHtml()->SetSelText(QStringLiteral("<p>%1</p>\n").arg(edits));
        }
    });
    // An interval of 0 makes the timer fire whenever the event loop gets to run, which during the
    // save is between the pieces.
    editor.start(0);
    ASSERT_TRUE(SaveDocument(window));
    editor.stop();
    // Guards the checks below: had the timer not run twice, the save would have been an ordinary
    // undisturbed one.
    ASSERT_GE(edits, 2) << "the timer ran while the text was written";
    EXPECT_EQ(ReadBytes(path), "<p>one</p>\n<p>two</p>\n<p>1</p>\n<p>2</p>\n");
    EXPECT_FALSE(window->document()->isChanged());
    // The filter keeps any name that contains "page.html", hidden ones included, so a temporary
    // file named after the page would raise the count above 1.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter("page.html").size(), 1)
        << "no temporary file is left behind";
}

TEST_F(SavingWhileEventsRun, EditsThatNeverStopStillLetTheSaveEnd) {
    QTimer editor;
    // Edits at every tick without end, so starting the write again each time the text changes
    // would never finish by itself.
    QObject::connect(&editor, &QTimer::timeout, [&] { window->txtHtml()->SetSelText("+"); });
    editor.start(0);
    ASSERT_TRUE(SaveDocument(window)); // the last try lets no event run
    editor.stop();
    // How many "+" get in depends on timing, so the file is compared with the window's text. The
    // timer is stopped first and no events run in between, so that text cannot move on before the
    // comparison.
    EXPECT_EQ(ReadBytes(path), window->txtHtml()->PlainText().toUtf8());
}

// A large file's tags are coloured piece by piece as it goes in: whatever the pieces, the
// colours are those of the same file read whole and coloured afterwards, tags across lines
// and pieces, comments, a comment left open at the end and odd line breaks included.
TEST_F(DocumentFiles, ALargeFileColoredAsItGoesInHasTheColorsOfOneColoredWhole) {
    // Changed before the frame starts, so the frame and the documents are made under these
    // settings; TearDown puts the old ones back.
    Coloring().ColoredView = true;
    Coloring().AutoOpen = true;
    Coloring().AutoUpdate = false;
    StartFrame();
    // Holds the awkward cases together: attributes over two lines, a comment over two lines, the
    // very short "<!-->", a "<" and ">" that are no tag, a lone "\r" and a comment never closed.
    // The \xe2\x80\xa8 and \xe2\x80\xa9 are the UTF-8 forms of U+2028 and U+2029, three bytes
    // each, so small pieces cut through them.
    const QByteArray page =
        "<html>\r\n<head><title>A &lt; B</title></head>\n<body bgcolor=\"#FFFFFF\"\n"
        "   text=\"#000000\">\n<!-- a comment\r\nover <b>lines</b> -->text<!-->after\n"
        "<p>\xe2\x80\xa8 line separator <i>\xe2\x80\xa9</i> paragraph\r"
        "a < b and c > d <br\n><hr>\n"
        "<!-- open to the end <tag>\n";
    const TagColor tag = CurrentTagColor();
    const QColor tagColor(tag.red, tag.green, tag.blue);
    // Each character's colour as a letter: t for the tag colour, b for black.
    QStringList colors;
    for (const qsizetype piece :
         {qsizetype(0), qsizetype(1), qsizetype(3), qsizetype(7), qsizetype(64)}) {
        SCOPED_TRACE(piece);
        // Piece 0 stands for reading the file whole with the usual settings. It runs first, so its
        // colours become the reference at the front of the list.
        SetLargeFileReading(piece ? 1 : 8 * 1024 * 1024, piece ? piece : 2 * 1024 * 1024);
        const QString path = MakeFile(QStringLiteral("coloured%1.html").arg(piece), page);
        DocumentWindow *window = LoadDocument(path);
        ASSERT_NE(window, nullptr);
        QString letters;
        for (int pos = 0; pos < window->txtHtml()->TextLength(); ++pos) {
            const QColor c = window->txtHtml()->ColorAt(pos);
            // Any colour other than the two expected becomes "?", so it shows up in the compared
            // strings instead of passing as black.
            letters += c == tagColor ? u't' : c == QColor(Qt::black) ? u'b' : u'?';
        }
        colors << letters;
        window->closeConfirmed();
    }
    SetLargeFileReading(8 * 1024 * 1024, 2 * 1024 * 1024);
    // Makes sure the reference is coloured at all; five texts without any colour would otherwise
    // agree with each other.
    ASSERT_GT(colors.front().count(u't'), 100);
    // Index 0 is the file read whole; 1 to 4 are pieces of 1, 3, 7 and 64. Comparing strings of
    // letters lets a failure show where the colours part.
    for (qsizetype i = 1; i < colors.size(); ++i)
        EXPECT_EQ(colors[i].toStdString(), colors.front().toStdString()) << "pieces run " << i;
}

TEST_F(DocumentFiles, EveryCharacterTypedComesBackFromTheFile) {
    // Characters that look like line breaks or marks to a reader; a text that begins with
    // U+FEFF, saved without a mark, must not lose it to the mark it looks like.
    const QString texts[] = {
        QStringView(u"\uFEFF<p>x</p>\n").toString(),
        QStringView(u"var s = \"a\u2028b\";\n\u2029\uFDD0\uFDD1").toString(),
    };
    StartFrame();
    int n = 0;
    // Saved whole, and in pieces of one, two and three characters.
    for (const int piece : {32 * 1024, 1, 2, 3})
        for (const QString &text : texts) {
            SCOPED_TRACE(text.toStdString() + " in pieces of " + std::to_string(piece));
            // The piece size applies to saving only; the file is read back in the ordinary way, so
            // a difference points to the writing.
            SetDocumentSaving(piece, 15);
            DocumentWindow *window = NewDocument();
            window->txtHtml()->SetText(text);
            const QString path = TempPath(QStringLiteral("typed%1.html").arg(++n));
            dialogs.saveResults.enqueue(path);
            ASSERT_TRUE(SaveDocument(window));
            // Closed before the file is loaded again, or the load would ask whether to open
            // another copy.
            window->closeConfirmed();

            DocumentWindow *reopened = LoadDocument(path);
            ASSERT_NE(reopened, nullptr);
            // A copy, because replace() changes the string in place. Text() gives line breaks as
            // "\r\n" although the file has "\n"; U+2028 and U+2029 must come back as they are and
            // not as line breaks.
            QString expected = text;
            EXPECT_EQ(reopened->txtHtml()->Text(), expected.replace("\n", "\r\n"));
            reopened->closeConfirmed();
        }
    SetDocumentSaving(32 * 1024, 15);
}

TEST_F(DocumentFiles, EditedLinesTakeTheFilesLineEnds) {
    StartFrame();
    const QString path = MakeFile("crlf.html", "one\r\ntwo\r\n");
    DocumentWindow *window = LoadDocument(path);
    // Typed at the start of the text, with one "\n" and one lone "\r". Both count as line breaks,
    // and the save writes both as "\r\n" because the file's own lines end that way.
    window->txtHtml()->SetSelText("zero\nhalf\r");
    ASSERT_TRUE(SaveDocument(window));
    EXPECT_EQ(ReadBytes(path), "zero\r\nhalf\r\none\r\ntwo\r\n");
}

TEST_F(DocumentFiles, ANewDocumentIsSavedAsUtf8WithLf) {
    StartFrame();
    DocumentWindow *window = NewDocument();
    // The text is given with "\r\n", but a document without a file has no line ends to keep and is
    // written with "\n". The two characters beyond ASCII become two and three bytes: C3 A9 and E2
    // 86 92.
    window->txtHtml()->SetText(QString::fromUtf8("<p>é →</p>\r\n<p>b</p>"));
    const QString path = TempPath("new.html");
    dialogs.saveResults.enqueue(path);
    ASSERT_TRUE(SaveDocument(window));
    EXPECT_EQ(ReadBytes(path), "<p>\xC3\xA9 \xE2\x86\x92</p>\n<p>b</p>");
}

TEST_F(DocumentFiles, SavingKeepsTheFilesPermissions) {
    StartFrame();
    const QString path = MakeFile("page.html", "old");
    // Read and write for the owner and read for the group, that is 0640. Nothing is granted to
    // others, so a file made anew with common default rights would not match.
    const QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QFile::setPermissions(path, perms);
    DocumentWindow *window = LoadDocument(path);
    window->txtHtml()->SetText("new");
    ASSERT_TRUE(SaveDocument(window));
    EXPECT_EQ(ReadBytes(path), "new");
    // QFile::permissions also reports what the current user may do, in the User flags. They are
    // masked out because only owner, group and others were set.
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              perms);
}

// ---- Characters the file's character set cannot hold ----------------------------------

TEST_F(DocumentFiles, ACharacterWindows1252CannotHoldAsksBeforeSavingAsUtf8) {
    // In Windows-1252 the byte E9 is "é" and 80 is the euro sign. Neither is valid UTF-8 here,
    // which leads to the encoding the test asserts below.
    const QByteArray original = "caf\xE9 \x80\r\nline two\r\n";
    for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
        StartFrame();
        const QString path = MakeFile("latin.html", original);
        DocumentWindow *window = LoadDocument(path);
        ASSERT_EQ(window->document()->format().encoding, TextEncoding::Windows1252);
        window->txtHtml()->SetSelection(window->txtHtml()->TextLength(), 0);
        window->txtHtml()->SetSelText(QString::fromUtf8("a → b"));
        messages.PushAnswer(answer);

        const bool saved = SaveDocument(window);

        ASSERT_EQ(messages.calls.size(), 1); // no "Error Saving File" after No
        EXPECT_EQ(messages.calls[0].title, "Save As UTF-8?");
        EXPECT_EQ(messages.calls[0].text,
                  "The file [" + path +
                      "] uses the Windows-1252 character set, which cannot hold the character "
                      "\"→\" (U+2192) in line 3.\r\n\r\nSave the file as UTF-8 instead?");
        EXPECT_EQ(messages.calls[0].buttons, MsgButtons::YesNo);
        // Yes saves and turns the document into a UTF-8 one. No counts as not saved: the change
        // mark, the encoding and the old bytes all stay, and no second message follows.
        EXPECT_EQ(saved, answer == MsgAnswer::Yes);
        EXPECT_EQ(window->document()->isChanged(), answer == MsgAnswer::No);
        if (answer == MsgAnswer::Yes) {
            // The whole text is converted, not just the new line: "é" becomes C3 A9 and the euro
            // sign E2 82 AC, while the "\r\n" line ends are kept.
            EXPECT_EQ(ReadBytes(path), "caf\xC3\xA9 \xE2\x82\xAC\r\nline two\r\na \xE2\x86\x92 b");
            EXPECT_EQ(window->document()->format().encoding, TextEncoding::Utf8);
        } else {
            EXPECT_EQ(ReadBytes(path), original);
            EXPECT_EQ(window->document()->format().encoding, TextEncoding::Windows1252);
        }
        CloseFrame();
    }
}

// ---- Save As --------------------------------------------------------------------------

TEST_F(DocumentFiles, SaveAsProposesUntitledAndCompletesTheExtension) {
    // MsgAnswer::Ok in the replace column marks a case in which no question may come. In the last
    // case page.html exists, but "page.htm" already has its extension, so the existing file does
    // not matter.
    const struct {
        const char *name;
        const char *typed;
        bool htmlExists;
        MsgAnswer replace; // asked only when the completed name exists
        const char *savedAs;
    } cases[] = {
        {"TypedWithoutExtension", "page", false, MsgAnswer::Ok, "page.html"},
        {"CompletedNameExistsReplace", "page", true, MsgAnswer::Yes, "page.html"},
        {"TypedHtmKept", "page.htm", true, MsgAnswer::Ok, "page.htm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StartFrame();
        // A first untitled window, so the one saved is the second. The proposed name is still
        // plain "untitled.html", without a number.
        NewDocument();
        DocumentWindow *window = NewDocument();
        window->txtHtml()->SetText("<p>x</p>");
        // The rounds share one temporary folder, so files saved by the round before are removed;
        // otherwise they would bring questions the table does not expect.
        QFile::remove(TempPath("page.html"));
        QFile::remove(TempPath("page.htm"));
        if (c.htmlExists)
            WriteBytes(TempPath("page.html"), "old");
        dialogs.saveResults.enqueue(TempPath(c.typed));
        if (c.replace != MsgAnswer::Ok)
            messages.PushAnswer(c.replace);

        ASSERT_TRUE(SaveDocumentAs(window));

        const QString saved = TempPath(c.savedAs);
        const FileDialogRequest &request = dialogs.fileRequests.at(0).request;
        EXPECT_EQ(request.title, "Save As");
        EXPECT_EQ(request.fileName, "untitled.html");
        EXPECT_EQ(request.filter, "Internet Document|*.;*.asp;*.htm;*.html;*.shtml;*.shtm;*.txt;"
                                  "*.text|All Files|*.*");
        EXPECT_EQ(ReadBytes(saved), "<p>x</p>");
        EXPECT_EQ(window->document()->caption(), saved);
        EXPECT_FALSE(window->document()->isChanged());
        if (c.replace != MsgAnswer::Ok) {
            ASSERT_EQ(messages.calls.size(), 1);
            EXPECT_EQ(messages.calls[0].title, "Save As");
            // The question names the completed path, page.html, although only "page" was typed:
            // the extension is added before the check for an existing file.
            EXPECT_EQ(messages.calls[0].text,
                      saved + "\r\nThis file already exists.\r\n\r\nReplace existing file?");
        } else {
            EXPECT_TRUE(messages.calls.isEmpty());
        }
        CloseFrame();
    }
}

TEST_F(DocumentFiles, NoToReplacingShowsTheDialogAgainWithTheCompletedName) {
    StartFrame();
    WriteBytes(TempPath("page.html"), "old");
    DocumentWindow *window = NewDocument();
    window->txtHtml()->SetText("new");
    // The queue plays out as: "page" is chosen, replacing page.html is refused, and the dialog
    // that then returns is cancelled. The cancel also ends the loop, which would otherwise keep
    // asking.
    dialogs.saveResults.enqueue(TempPath("page"));
    messages.PushAnswer(MsgAnswer::No);
    dialogs.saveResults.enqueue(std::nullopt);

    EXPECT_FALSE(SaveDocumentAs(window));

    ASSERT_EQ(dialogs.fileRequests.size(), 2);
    // The second dialog proposes the completed name, not the "page" that was typed.
    EXPECT_EQ(dialogs.fileRequests[1].request.fileName, TempPath("page.html"));
    EXPECT_EQ(ReadBytes(TempPath("page.html")), "old");
    EXPECT_EQ(window->document()->caption(), "Untitled:1");
    EXPECT_TRUE(window->document()->isChanged());
}

TEST_F(DocumentFiles, SaveAsOfADocumentWithAFileProposesItsPathUnchanged) {
    StartFrame();
    // Capitals, a space and an upper-case extension, so that any tidying of the proposed name
    // would show.
    const QString path = MakeFile("Mixed Case.HTML", "x");
    DocumentWindow *window = LoadDocument(path);
    dialogs.saveResults.enqueue(std::nullopt);
    EXPECT_FALSE(SaveDocumentAs(window));
    EXPECT_EQ(dialogs.fileRequests.at(0).request.fileName, path);
}

TEST_F(DocumentFiles, FileDialogsStartInTheActiveDocumentsFolderOrTheLastOneUsed) {
    StartFrame();
    QDir(dir.path()).mkpath("site");
    QDir(dir.path()).mkpath("other");
    const QString site = TempPath("site");
    const QString other = TempPath("other");
    const QString page = MakeFile("site/page.html", "<p>page</p>");
    // Only the folder part matters; earlier.html is never created.
    RememberFileDialogFolder(other + "/earlier.html");
    // Gives the folder in which the latest file dialog was told to start, whether that dialog was
    // then cancelled or not.
    auto lastFolder = [this] { return dialogs.fileRequests.last().request.folder; };

    NewDocument(); // untitled: the last folder used
    dialogs.openResults.enqueue(page);
    OpenWithDialog();
    EXPECT_EQ(lastFolder(), other);
    DocumentWindow *pageWindow = ActiveDocument();
    ASSERT_EQ(pageWindow->document()->caption(), page);

    // The active document now has a file in site, so its own folder is proposed.
    dialogs.openResults.enqueue(std::nullopt); // a document with a file: its folder
    OpenWithDialog();
    EXPECT_EQ(lastFolder(), site);
    dialogs.saveResults.enqueue(std::nullopt);
    SaveDocumentAs(pageWindow);
    EXPECT_EQ(lastFolder(), site);

    DocumentWindow *fresh = NewDocument(); // untitled again: where the page was chosen
    dialogs.saveResults.enqueue(other + "/new.html");
    // The start folder was recorded when the dialog opened, before the choice. So it is still
    // site, although the new file goes to other.
    ASSERT_TRUE(SaveDocumentAs(fresh));
    EXPECT_EQ(lastFolder(), site);

    // A new untitled window becomes active, so the folder can come only from the last one used.
    // The document just saved lies in other too and would hide which rule gave the answer.
    NewDocument();
    dialogs.openResults.enqueue(std::nullopt); // the save chose the other folder last
    OpenWithDialog();
    EXPECT_EQ(lastFolder(), other);
}

// ---- Failures while saving ------------------------------------------------------------

TEST_F(DocumentFiles, AReadOnlyFileAsksToTryAgainAndTheNewNameHeadsTheRecentList) {
    MainFrame &f = StartFrame();
    const QByteArray original = "<p>protected</p>\n";
    const QString path = MakeFile("locked.html", original);
    DocumentWindow *window = LoadDocument(path);
    // Taken away after loading, so opening succeeds and the save is what meets the read-only file.
    // ScopedFilesystemUser is not used here: the save must be refused even when the test runs as
    // root.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Puts another name in the recent list, so the new file has to move ahead of something.
    AddToRecentFiles(TempPath("older.html"));
    window->txtHtml()->SetText("<p>changed</p>");
    const QString other = TempPath("other.html");
    // Yes to trying again opens the Save As dialog with the old path proposed, and the queued
    // result sends the text to another file.
    messages.PushAnswer(MsgAnswer::Yes);
    dialogs.saveResults.enqueue(other);

    f.editToolClicked("Save"); // the toolbar's Save acts on the active window

    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "Error Saving File");
    EXPECT_EQ(messages.calls[0].text, kSaveError);
    EXPECT_EQ(messages.calls[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.fileRequests.at(0).request.fileName, path);
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(ReadBytes(other), "<p>changed</p>");
    EXPECT_EQ(window->document()->caption(), other);
    EXPECT_FALSE(window->document()->isChanged());
    // value(0) gives an empty string when the list is empty, so the check fails without reading
    // past its end. The frame's menu and the window's own are both looked at.
    EXPECT_EQ(ShownEntries(f.recentFileActions()).value(0), other);
    EXPECT_EQ(ShownEntries(WindowEntries(window)).value(0), other);
}

TEST_F(DocumentFiles, GivingUpASaveKeepsCaptionAndChangeMark) {
    StartFrame();
    const QString path = MakeFile("locked.html", "old");
    DocumentWindow *window = LoadDocument(path);
    QFile::setPermissions(path, QFile::ReadOwner);
    window->txtHtml()->SetText("new");
    // There are two ways to give up: No to the question, which shows no dialog, and Yes followed
    // by a cancelled dialog. After both, the document must still count as unsaved under its old
    // name.
    for (const bool cancelDialog : {false, true}) {
        messages.Clear();
        messages.PushAnswer(cancelDialog ? MsgAnswer::Yes : MsgAnswer::No);
        if (cancelDialog)
            dialogs.saveResults.enqueue(std::nullopt);
        EXPECT_FALSE(SaveDocument(window));
        EXPECT_EQ(window->document()->caption(), path);
        EXPECT_TRUE(window->document()->isChanged());
        EXPECT_EQ(ReadBytes(path), "old");
    }
}

TEST_F(DocumentFiles, FailedWritesLeaveTheOldFileByteIdentical) {
    StartFrame();
    const QString folder = TempPath("site");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadOther | QFile::ExeOther);
    const QByteArray original = "<p>the old page</p>\r\n";
    const QString path = folder + "/page.html";
    WriteBytes(path, original);
    // The file itself is writable by others. In the first case below only the folder can therefore
    // stop the save, not the file's own permissions.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                    QFile::WriteOther);
    DocumentWindow *window = LoadDocument(path);
    // 5000 characters, far more than the 64 bytes allowed in the second case, so that the write
    // breaks off partway.
    window->txtHtml()->SetText(QString(5000, u'n'));

    {
        SCOPED_TRACE("FolderBecameReadOnly");
        // The owner loses the right to write as well, so the folder is closed both to user nobody
        // and to an ordinary user who runs the tests and owns it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther);
        messages.PushAnswer(MsgAnswer::No);
        bool saved = true;
        {
            ScopedFilesystemUser nobody;
            saved = SaveDocument(window);
        }
        // Given back before the checks, so the second case fails because of the size limit and not
        // because of the folder.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_FALSE(saved);
        EXPECT_EQ(messages.calls.value(0).title, "Error Saving File");
    }
    {
        SCOPED_TRACE("WriteErrorHalfway");
        messages.Clear();
        messages.PushAnswer(MsgAnswer::No);
        bool saved = true;
        {
            // Covers the save only, since every file the process writes is limited while it lives.
            ScopedFileSizeLimit limit(64);
            saved = SaveDocument(window);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(messages.calls.value(0).title, "Error Saving File");
    }
    // Checked once after both failures: the old bytes are whole, no temporary file remains beside
    // them and the document still counts as changed.
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(FolderFiles(folder), QStringList{"page.html"});
    EXPECT_TRUE(window->document()->isChanged());
}

// ---- Recent files ---------------------------------------------------------------------

TEST_F(DocumentFiles, RecentFilesKeepTheFourLatestMostRecentFirst) {
    MainFrame &f = StartFrame();
    QMap<QString, QString> path;
    for (const char *name : {"A", "B", "C", "D", "E"})
        path[name] = MakeFile(QString(name) + ".html", name);
    for (const char *name : {"A", "B", "C", "D", "E"}) {
        dialogs.openResults.enqueue(path[name]);
        OpenWithDialog();
    }
    // Five files for four places: A, opened first, has dropped out.
    const QStringList edcb{path["E"], path["D"], path["C"], path["B"]};
    EXPECT_EQ(ShownEntries(f.recentFileActions()), edcb);

    // Answering No opens no new copy, but choosing the file still counts as using it. C moves from
    // third place to the front, and E, D and B keep their order: E D C B becomes C E D B.
    messages.PushAnswer(MsgAnswer::No); // C is open already
    dialogs.openResults.enqueue(path["C"]);
    OpenWithDialog();

    const QStringList cedb{path["C"], path["E"], path["D"], path["B"]};
    EXPECT_EQ(ShownEntries(f.recentFileActions()), cedb);
    // ShownEntries skips entry 0, so its visibility is checked here; it must show once the list
    // has files.
    EXPECT_TRUE(f.recentFileActions()[0]->isVisible());
    for (DocumentWindow *window : Documents().openWindows()) {
        EXPECT_EQ(ShownEntries(WindowEntries(window)), cedb);
        EXPECT_TRUE(WindowEntries(window)[0]->isVisible());
    }
    EXPECT_EQ(ReadSetting("Recent Files", "RecentFile1"), path["C"]);
    EXPECT_EQ(ReadSetting("Recent Files", "RecentFile4"), path["B"]);
    // Four entries in the settings as well: the file that dropped out leaves nothing behind.
    EXPECT_EQ(ReadSection("Recent Files").size(), 4);

    NewDocument(); // a window opened later shows the list too
    EXPECT_EQ(ShownEntries(WindowEntries(ActiveDocument())), cedb);
}

TEST_F(DocumentFiles, RecentEntriesCarryCtrlShiftF1ToF4) {
    MainFrame &f = StartFrame();
    DocumentWindow *window = NewDocument();
    // The same number has the same keys in the frame's menu and in a window's, so the keys reach
    // the same file either way.
    for (int i = 1; i <= 4; ++i) {
        const QKeySequence key(QStringLiteral("Ctrl+Shift+F%1").arg(i));
        EXPECT_EQ(f.recentFileActions()[i]->shortcut(), key);
        EXPECT_EQ(WindowEntries(window)[i]->shortcut(), key);
    }
}

TEST_F(DocumentFiles, ARecentEntryWhoseFileIsGoneSaysSoAndStaysListed) {
    // The two menus report the same trouble under titles that differ only in the "!" at the end,
    // so each has its expected title in the table.
    const struct {
        const char *name;
        bool fromWindow;
        QString title;
    } cases[] = {
        {"FrameMenu", false, AppTitle + " Error Opening File!"},
        {"WindowMenu", true, AppTitle + " Error Opening File"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MainFrame &f = StartFrame();
        const QString gone = TempPath("gone.html");
        // The file was never created. A name can be listed without existing, and the check comes
        // when the entry is chosen.
        AddToRecentFiles(gone);
        QAction *entry = f.recentFileActions()[1];
        if (c.fromWindow)
            entry = WindowEntries(NewDocument())[1];
        ASSERT_EQ(entry->text(), gone);

        entry->trigger();

        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].title, c.title);
        EXPECT_EQ(messages.calls[0].text, AppTitle + " could not find the file\r\n[" + gone + "].");
        EXPECT_EQ(messages.calls[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(ReadSetting("Recent Files", "RecentFile1"), gone);
        CloseFrame();
    }
}

TEST_F(DocumentFiles, ARecentEntryOpensItsFileAndMovesItToTheTop) {
    for (const bool fromWindow : {false, true}) {
        SCOPED_TRACE(fromWindow ? "WindowMenu" : "FrameMenu");
        MainFrame &f = StartFrame();
        const QString first = MakeFile("first.html", "1");
        const QString second = MakeFile("second.html", "2");
        AddToRecentFiles(first);
        AddToRecentFiles(second);
        // The file added last heads the list, so first is at number 2. Choosing it must swap the
        // two.
        QAction *entry = f.recentFileActions()[2];
        if (fromWindow)
            entry = WindowEntries(NewDocument())[2];
        ASSERT_EQ(entry->text(), first);

        entry->trigger();

        ASSERT_NE(ActiveDocument(), nullptr);
        EXPECT_EQ(ActiveDocument()->document()->caption(), first);
        EXPECT_EQ(ActiveDocument()->txtHtml()->Text(), "1");
        EXPECT_EQ(ShownEntries(f.recentFileActions()), (QStringList{first, second}));
        EXPECT_TRUE(messages.calls.isEmpty());
        CloseFrame();
    }
}

// "[*]" in a title is where Qt puts its modified mark: a file's name holding it must still
// show whole in the frame's title while its window is maximised.
TEST_F(DocumentFiles, ANameHoldingTheTitlesMarkPlaceShowsWhole) {
    MainFrame &f = StartFrame();
    // Qt reads "[*]" in a window title as the place for the modified mark and a doubled "[*][*]"
    // as a literal one. The name holds both forms, so each must be escaped correctly to appear
    // unchanged.
    const QString path = MakeFile("draft[*] [*][*].html", "<p>x</p>");
    dialogs.openResults.enqueue(path);
    OpenWithDialog();
    DocumentWindow *window = ActiveDocument();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->document()->caption(), path);
    EXPECT_EQ(window->document()->filePath(), path);
    // With the modified state on, an unescaped "[*]" would turn into a visible mark and not just
    // vanish.
    window->subWindow()->setWindowModified(true);
    window->subWindow()->showMaximized();
    QApplication::processEvents();
    // The title the window system is given, "[*]" marks worked out.
    ASSERT_NE(f.windowHandle(), nullptr);
    // While a document is maximised, the frame's title carries that document's title in square
    // brackets, so the path is looked for with them.
    EXPECT_TRUE(f.windowHandle()->title().contains("[" + path + "]"))
        << f.windowHandle()->title().toStdString();
}

TEST_F(DocumentFiles, AnAmpersandInAFileNameIsShownAndOpenedAsItIs) {
    MainFrame &f = StartFrame();
    const QString rock = MakeFile("rock&roll.html", "<p>rock</p>");
    dialogs.openResults.enqueue(rock);
    OpenWithDialog();
    DocumentWindow *window = ActiveDocument();
    ASSERT_NE(window, nullptr);
    NewDocument();

    // What a menu shows of an item is its text without the access-key marks.
    QAction *frameEntry = f.recentFileActions()[1];
    QAction *windowEntry = WindowEntries(window)[1];
    // iconText() is derived from the text with the access-key marks removed, so an "&" that had
    // not been doubled would be missing here.
    EXPECT_EQ(frameEntry->iconText(), rock);
    EXPECT_EQ(windowEntry->iconText(), rock);
    QMenu *windowMenu = window->menu("mnuWindow");
    // The menu is never opened in the test, so the signal that comes before showing it is sent by
    // hand to have the window list filled.
    emit windowMenu->aboutToShow();
    QStringList listed;
    // The windows are the checkable items of this menu; its other commands are left out.
    for (QAction *item : windowMenu->actions())
        if (item->isCheckable())
            listed << item->iconText();
    EXPECT_EQ(listed, (QStringList{"1 " + rock, "2 Untitled:2"}));

    // Each entry opens the file itself, into the empty untitled window left.
    for (const bool fromWindow : {false, true}) {
        SCOPED_TRACE(fromWindow ? "WindowMenu" : "FrameMenu");
        DocumentWindow *untitled = NewDocument();
        QAction *entry = fromWindow ? WindowEntries(untitled)[1] : frameEntry;
        // Closes the window that holds the file, or the entry would ask about opening another
        // copy. The events run next so that the closing is finished before the entry is triggered.
        window->closeConfirmed();
        QApplication::processEvents();
        entry->trigger();
        window = ActiveDocument();
        // The newest untitled window is active and empty, so the file must go into it and not into
        // a new one.
        ASSERT_EQ(window, untitled);
        EXPECT_EQ(window->document()->caption(), rock);
        EXPECT_EQ(window->txtHtml()->Text(), "<p>rock</p>");
    }
    EXPECT_TRUE(messages.calls.isEmpty());
    EXPECT_EQ(ReadSetting("Recent Files", "RecentFile1"), rock);
    // Opening the same file again and again must leave one entry; an escaped spelling of the name
    // saved beside the real one would show up here.
    EXPECT_EQ(ReadSetting("Recent Files", "RecentFile2"), "");
}

// ---- Command line ---------------------------------------------------------------------

TEST_F(DocumentFiles, CommandLineFilesOpenInTheirOwnWindows) {
    MainFrame &f = StartFrame();
    const QString one = MakeFile("one.html", "<p>1</p>");
    const QString two = MakeFile("two.htm", "<p>2</p>");
    const QString missing = TempPath("missing.html");

    // The missing file counts too: it opens as an empty document under its name, without a
    // message.
    EXPECT_EQ(OpenCommandLineFiles({one, missing, two}), 3);

    EXPECT_EQ(Captions(), (QStringList{one, missing, two}));
    EXPECT_TRUE(messages.calls.isEmpty());
    // The missing file is not listed, as it does not exist yet; the other two appear with the
    // latest first.
    EXPECT_EQ(ShownEntries(f.recentFileActions()), (QStringList{two, one}));
    const QVector<DocumentWindow *> windows = Documents().openWindows();
    EXPECT_TRUE(std::any_of(windows.begin(), windows.end(),
                            [](DocumentWindow *w) { return w->subWindow()->isMaximized(); }));
    EXPECT_TRUE(f.toolButton("Save")->isEnabled());
}

// HOME and the current folder for a test that goes through the start-up's folder change;
// both and the start folder are put back afterwards.
class ScopedStartFolders {
public:
    // The old values are read in the initialisers, before the body changes anything. The start
    // folder must exist, since relative names are resolved from it afterwards.
    ScopedStartFolders(const QString &home, const QString &start)
        : oldHome_(qgetenv("HOME")), oldCurrent_(QDir::currentPath()), oldStart_(StartFolder()) {
        qputenv("HOME", QFile::encodeName(home));
        QDir::setCurrent(start);
    }
    ~ScopedStartFolders() {
        qputenv("HOME", oldHome_);
        QDir::setCurrent(oldCurrent_);
        RememberStartFolder(oldStart_);
    }

private:
    QByteArray oldHome_;
    QString oldCurrent_, oldStart_;
};

// The leading colon matters because Qt takes paths that begin with ":" as names of built-in
// resources, so such a name has to get its folder before Qt opens it.
TEST_F(DocumentFiles, ANameStartingWithAColonIsAFileInTheStartFolder) {
    // `tarvane-web-editor ':page.html' ':fresh.html' sub/../':x.htm'` started in a folder
    // beside a home folder that holds files of the same names.
    const QString home = TempPath("home");
    const QString start = TempPath("start");
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(start));
    // Decoys: a name resolved against the home folder would read or overwrite one of these, and
    // the checks at the end would show it.
    for (const char *name : {":page.html", ":fresh.html", ":x.htm"})
        WriteBytes(home + '/' + name, "<p>home's own</p>");
    WriteBytes(start + "/:page.html", "<p>the real page</p>");
    WriteBytes(start + "/:x.htm", "<p>x</p>");
    MainFrame &f = StartFrame();
    QStringList files;
    {
        const ScopedStartFolders folders(home, start);
        // The folder "sub" does not exist, so "sub/../" has to be worked out from the text of the
        // path. All three names come back with the start folder in front.
        files = EnterHomeFolder({":page.html", ":fresh.html", "sub/../:x.htm"});
        // The current folder is now home, so a name still without its folder would lead to the
        // decoys from here on.
        EXPECT_EQ(QDir::currentPath(), home);
        EXPECT_EQ(files,
                  (QStringList{start + "/:page.html", start + "/:fresh.html", start + "/:x.htm"}));

        EXPECT_EQ(OpenCommandLineFiles(files), 3);
        EXPECT_EQ(Captions(), files);
        const QVector<DocumentWindow *> windows = Documents().openWindows();
        ASSERT_EQ(windows.size(), 3);
        EXPECT_EQ(windows[0]->txtHtml()->Text(), "<p>the real page</p>");
        // fresh.html is absent from the start folder, so it opens empty, although home has a file
        // of that name.
        EXPECT_EQ(windows[1]->txtHtml()->Text(), "");
        EXPECT_EQ(windows[2]->txtHtml()->Text(), "<p>x</p>");
        for (DocumentWindow *window : windows) {
            window->txtHtml()->SetText(window->txtHtml()->Text() + "<p>more</p>");
            ASSERT_TRUE(SaveDocument(window));
        }
        EXPECT_TRUE(dialogs.fileRequests.isEmpty()); // saved where they came from

        // A recent-file entry written without a folder is a file of the start folder too.
        ChangeSettings([](SettingsEdit &edit) {
            // Written straight into the settings without its folder, as AddToRecentFiles is not
            // involved. Opening the entry must find the start folder and record the full path
            // instead.
            edit.WriteSetting(setting::RecentFile(1), QStringLiteral(":x.htm"));
        });
        messages.PushAnswer(MsgAnswer::Yes); // another copy of the open ":x.htm"
        OpenRecentFile(":x.htm", RecentMenuOwner::DocumentWindow);
        EXPECT_EQ(Captions().last(), start + "/:x.htm");
        EXPECT_EQ(ReadSetting("Recent Files", "RecentFile1"), start + "/:x.htm");
    }
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "File already open");
    EXPECT_EQ(ReadBytes(start + "/:page.html"), "<p>the real page</p><p>more</p>");
    EXPECT_EQ(ReadBytes(start + "/:fresh.html"), "<p>more</p>");
    EXPECT_EQ(ReadBytes(start + "/:x.htm"), "<p>x</p><p>more</p>");
    // The decoys kept their text and, as the next check shows, got no company: nothing was saved
    // into home.
    for (const char *name : {":page.html", ":fresh.html", ":x.htm"})
        EXPECT_EQ(ReadBytes(home + '/' + name), "<p>home's own</p>") << name;
    EXPECT_EQ(FolderFiles(home), (QStringList{":fresh.html", ":page.html", ":x.htm"}));
    (void)f;
}

TEST_F(DocumentFiles, AnyNameOpensFromTheCommandLineSavesAndComesBackFromTheRecentFiles) {
    const QString start = TempPath("start");
    ASSERT_TRUE(QDir().mkpath(start));
    QStringList arguments, paths;
    for (const QString &hostile : HostileNames()) {
        // The name is used for the folder and for the file, so each path carries it twice, in the
        // middle and at the end.
        const QString folder = start + '/' + hostile;
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = hostile + ".html";
        // The text holds the position in the list, because paths has not grown yet at this point;
        // the loop below uses the same number to tell that the right file was opened.
        WriteBytes(folder + '/' + file, "<p>" + QByteArray::number(paths.size()) + "</p>");
        // "-dash" would be an option: the shell's user writes "./-dash/-dash.html" or "--".
        arguments << (hostile.startsWith('-') ? "./" : "") + hostile + '/' + file;
        paths << folder + '/' + file;
    }
    MainFrame &f = StartFrame();
    {
        const ScopedStartFolders folders(TempPath("home"), start);
        ASSERT_EQ(EnterHomeFolder(arguments), paths);
    }
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        SCOPED_TRACE(path.toStdString());
        // One file at a time. Each round closes its windows again, so ActiveDocument() is the one
        // just opened.
        EXPECT_EQ(OpenCommandLineFiles({path}), 1);
        DocumentWindow *window = ActiveDocument();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->document()->caption(), path);
        EXPECT_EQ(window->txtHtml()->Text(), QString("<p>%1</p>").arg(i));
        window->txtHtml()->SetText("<p>saved</p>");
        ASSERT_TRUE(SaveDocument(window));
        EXPECT_EQ(ReadBytes(path), "<p>saved</p>");
        // The folder was made for this file alone, so a second entry would mean a leftover or a
        // file saved under an altered name.
        EXPECT_EQ(FolderFiles(QFileInfo(path).path()), QStringList{QFileInfo(path).fileName()});

        // The settings file gives the path back exactly, to this run and to the next.
        EXPECT_EQ(ReadSetting("Recent Files", "RecentFile1"), path);
        // A second store reads the settings file from the disk, as the next run of the program
        // would, and not from what this run holds in memory.
        EXPECT_EQ(
            SettingsStore(TempPath("settings.ini")).ReadSetting("Recent Files", "RecentFile1", ""),
            path);
        // The menu shows it on one line, "&" as itself; the entry opens exactly that file.
        QAction *entry = f.recentFileActions()[1];
        // The entry keeps the exact path as its data, apart from the caption it shows, since a
        // name with a line break or a tab cannot appear unaltered on one line.
        EXPECT_EQ(entry->data().toString(), path);
        EXPECT_EQ(entry->text(), RecentFileCaption(path));
        EXPECT_FALSE(entry->text().contains('\n') || entry->text().contains('\t'));
        window->txtHtml()->SetText("<p>changed</p>");
        messages.PushAnswer(MsgAnswer::No); // "File already open": go to that window
        entry->trigger();
        EXPECT_EQ(ActiveDocument(), window);
        EXPECT_EQ(window->txtHtml()->Text(), "<p>changed</p>");
        // Drops the edit, so closing asks nothing. A question here would add to the messages
        // counted below.
        window->document()->setChanged(false);
        ASSERT_TRUE(window->subWindow()->close());
        QApplication::processEvents();
        entry->trigger();
        ASSERT_NE(ActiveDocument(), nullptr);
        EXPECT_EQ(ActiveDocument()->document()->caption(), path);
        // "<p>saved</p>" shows that the text was read from the disk again and that the dropped
        // "<p>changed</p>" never reached it.
        EXPECT_EQ(ActiveDocument()->txtHtml()->Text(), "<p>saved</p>");
        ASSERT_TRUE(ActiveDocument()->subWindow()->close());
        QApplication::processEvents();
        // One question in the whole round: the first trigger met the open window, the second found
        // the file closed.
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].title, "File already open");
        messages.Clear();
    }
}

TEST_F(DocumentFiles, ACommandLineLinkThatLoopsGivesTheOpenErrorNotANewDocument) {
    StartFrame();
    const QString loop = TempPath("loop.html");
    ASSERT_TRUE(QFile::link(loop, loop));

    // Nothing is counted as opened. The looping link must be told apart from a missing file, which
    // would open as an empty document under its name.
    EXPECT_EQ(OpenCommandLineFiles({loop}), 0);

    EXPECT_TRUE(Captions().isEmpty());
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "Error Opening File");
    EXPECT_TRUE(messages.calls[0].text.endsWith(
        "It is a symbolic link that leads round in a loop and never reaches a file."))
        << messages.calls[0].text.toStdString();
    EXPECT_TRUE(messages.calls[0].text.contains("[" + loop + "]"));
}

TEST_F(DocumentFiles, ACommandLineFileThatDoesNotExistIsWrittenThereOnTheFirstSave) {
    for (const bool alone : {true, false}) {
        SCOPED_TRACE(alone ? "Alone" : "AfterAnother");
        MainFrame &f = StartFrame();
        const QString other = MakeFile("other.html", "<p>o</p>");
        const QString fresh = TempPath("fresh.html");
        // The round before saved this file, so it is removed to be missing again.
        QFile::remove(fresh);
        const QStringList files = alone ? QStringList{fresh} : QStringList{other, fresh};

        EXPECT_EQ(OpenCommandLineFiles(files), files.size());

        DocumentWindow *window = ActiveDocument();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->document()->caption(), fresh);
        // The document already has its path, although nothing is on disk yet; this is what lets
        // Save go ahead without a dialog.
        EXPECT_TRUE(window->document()->hasFile());
        EXPECT_EQ(window->txtHtml()->Text(), "");
        EXPECT_FALSE(window->document()->isChanged());
        EXPECT_FALSE(QFileInfo::exists(fresh));
        EXPECT_TRUE(messages.calls.isEmpty());

        window->txtHtml()->SetText("<p>new</p>\r\n");
        f.editToolClicked("Save");

        EXPECT_TRUE(dialogs.fileRequests.isEmpty()); // no Save As: the name is known
        // The "\r\n" set above is written as "\n", as for any new document, because there was no
        // file whose line ends could be kept.
        EXPECT_EQ(ReadBytes(fresh), "<p>new</p>\n");
        EXPECT_FALSE(window->document()->isChanged());
        // The first save puts the file at the top of the recent list, ahead of other.html in the
        // second round.
        EXPECT_EQ(ShownEntries(f.recentFileActions()).value(0), fresh);
        CloseFrame();
    }
}

} // namespace
} // namespace tarvane::test
