// Unsaved text kept in recovery files: when they are written and removed, their privacy,
// the offer at start, and an editor killed while its text was changed.

#include "FrameFixture.h"

#include "core/RecoveryFile.h"
#include "editor/Document.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentOpen.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/PartBreaks.h"
#include "editor/Recovery.h"
#include "editor/RichTextBox.h"
#include "platform/ScriptedClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTest>
#include <signal.h>
#include <sys/stat.h>

namespace tarvane::test {
namespace {

// An editor that no longer runs: no process ever has this id.
const RecoveryInstance kGone{99999999, 42};

class Recovery : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        folder = TempPath(QStringLiteral("state/Tarvane Web Editor/recovery"));
    }
    // This test's own instance: the test process under another start time, so that files
    // of the real instance count as another editor's that runs.
    RecoveryInstance Self() const {
        RecoveryInstance self = CurrentInstance();
        self.startTime += 1;
        return self;
    }
    RecoveryKeeper &Keep() {
        keeper = std::make_unique<RecoveryKeeper>(Documents(), folder, Self());
        return *keeper;
    }
    void TearDown() override {
        if (keeper)
            keeper->waitForWrites();
        FrameTest::TearDown();
        keeper.reset();
    }
    // A key press and release for each character, as a keyboard gives letters beyond ASCII.
    // Moves the clock on, then lets a snapshot started meanwhile copy its last slices.
    void Advance(qint64 ms) {
        clock.Advance(ms);
        for (DocumentWindow *window : Documents().openWindows()) {
            while (keeper && keeper->copying(window))
                clock.FireNext();
        }
    }
    static void Type(DocumentWindow *window, const QString &text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, window->txtHtml()->focusProxy(), Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
    }
    QStringList Files() const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    RecoveryFileContent Read(const QString &path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? ReadRecoveryFile(file.readAll())
                                              : RecoveryFileContent{};
    }
    void Leave(const QString &name, const QByteArray &bytes) {
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static void PutBytes(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Bytes(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QString folder;
    ScriptedClock clock;
    ScopedClockService useClock{clock};
    std::unique_ptr<RecoveryKeeper> keeper;
};

TEST_F(Recovery, WrittenAfterAPauseAndAtLatestEveryThirtySecondsOfTyping) {
    StartFrame();
    RecoveryKeeper &keep = Keep();
    ASSERT_TRUE(keep.isOn());
    EXPECT_EQ(Files(), QStringList{LockFileName(Self())});
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);

    DocumentWindow *window = NewDocument();
    Type(window, QStringLiteral("<p>Grüße"));
    Advance(kRecoveryPauseMs - 1);
    keep.waitForWrites();
    EXPECT_TRUE(keep.fileOf(window).isEmpty()) << "no snapshot before the pause is over";
    Advance(1);
    keep.waitForWrites();
    const QString file = keep.fileOf(window);
    ASSERT_FALSE(file.isEmpty());
    RecoveryFileContent kept = Read(file);
    ASSERT_EQ(kept.state, RecoveryFileState::Good);
    EXPECT_EQ(kept.snapshot.caption, "Untitled:1");
    EXPECT_EQ(kept.snapshot.text, "<p>Grüße");
    EXPECT_EQ(kept.snapshot.caret, 8);
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ASSERT_EQ(stat(QFile::encodeName(QDir(folder).filePath(LockFileName(Self()))).constData(),
                   &info),
              0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    // Typing without a pause of 2 s: the text is kept 30 s after the first key, not later.
    int keys = 0;
    for (int ms = 0; ms < kRecoveryLongestMs - 1000; ms += 1000, ++keys) {
        Type(window, QStringLiteral("a"));
        Advance(1000);
    }
    keep.waitForWrites();
    EXPECT_EQ(Read(file).snapshot.text, "<p>Grüße");
    Type(window, QStringLiteral("b"));
    Advance(1000);
    keep.waitForWrites();
    EXPECT_EQ(Read(file).snapshot.text, "<p>Grüße" + QString(keys, QLatin1Char('a')) + "b");
    EXPECT_TRUE(messages.calls.isEmpty());
}

// The copy of a long text goes in slices; whatever is typed between two slices, before,
// across or after the part already copied, the file holds the text exactly as it is.
TEST_F(Recovery, ChangesTypedWhileTheCopyGoesOnAreInTheSnapshot) {
    StartFrame();
    RecoveryKeeper &keep = Keep();
    QString page;
    for (int i = 0; page.size() < 3 * kRecoverySliceChars; ++i)
        page += QStringLiteral("<p>Zeile %1 äöü \u2028 €</p>\n").arg(i);
    // The same with lines of 15,000 characters, shown in parts (editor/PartBreaks.h).
    QString longLines;
    for (int i = 0; longLines.size() < 3 * kRecoverySliceChars; ++i)
        longLines += QStringLiteral("<td>Zeile %1 äöü \u2028 €</td>").arg(i) +
                     (i % 600 == 599 ? QStringLiteral("\n") : QString());
    const struct {
        const char *name;
        double where;  // where the change starts, as a share of the text
        int removed;   // characters replaced
        QString added;
    } changes[] = {
        {"typed at the start", 0.0, 0, QStringLiteral("x")},
        {"a line break typed in the copied part", 0.1, 0, QStringLiteral("\n")},
        {"lines removed in the copied part", 0.2, 300, QString()},
        {"a change across the copy's front", 0.3, 100000, QStringLiteral("<b>\nneu\n</b>")},
        {"typed after the front", 0.9, 5, QStringLiteral("ende")},
        {"pasted lines at the very end", 1.0, 0, QStringLiteral("\na\nb\n")},
    };
    for (const QString &text : {page, longLines})
    for (const auto &change : changes) {
        SCOPED_TRACE(change.name);
        SCOPED_TRACE(text == page ? "short lines" : "lines in parts");
        DocumentWindow *window = NewDocument();
        window->txtHtml()->SetText(text);
        window->document()->setChanged(true);
        keep.startSnapshot(window);
        ASSERT_TRUE(clock.FireNext()); // the first slice only
        ASSERT_TRUE(keep.copying(window));
        RichTextBox *box = window->txtHtml();
        const int at = int(change.where * box->TextLength());
        box->SetSelection(at, std::min(change.removed, box->TextLength() - at));
        box->SetSelText(change.added);
        for (int slices = 0; keep.copying(window) && slices < 10; ++slices)
            ASSERT_TRUE(clock.FireNext());
        EXPECT_FALSE(keep.copying(window));
        keep.waitForWrites();
        QString now;
        window->document()->ForEachLine([&now](QStringView line) {
            now += line;
            now += QLatin1Char('\n');
            return true;
        });
        now.chop(1);
        const RecoveryFileContent kept = Read(keep.fileOf(window));
        ASSERT_EQ(kept.state, RecoveryFileState::Good);
        EXPECT_EQ(kept.snapshot.text.size(), now.size());
        EXPECT_TRUE(kept.snapshot.text == now);
        window->document()->setChanged(false);
        window->closeConfirmed();
        QApplication::processEvents();
    }
}

TEST_F(Recovery, SavingClosingWithNoAndACleanExitRemoveTheFiles) {
    StartFrame();
    RecoveryKeeper &keep = Keep();
    const QString path = TempPath(QStringLiteral("page.html"));
    PutBytes(path, "<p>caf\xe9</p>\r\n");
    DocumentWindow *window = LoadDocument(path);
    ASSERT_TRUE(window);
    Type(window, QStringLiteral("x"));
    Advance(kRecoveryPauseMs);
    keep.waitForWrites();
    const QString file = keep.fileOf(window);
    ASSERT_TRUE(QFile::exists(file));
    const RecoverySnapshot kept = Read(file).snapshot;
    EXPECT_EQ(kept.caption, path);
    EXPECT_EQ(kept.format, (TextFileFormat{TextEncoding::Windows1252, false, LineEnd::CrLf}));

    ASSERT_TRUE(SaveDocument(window));
    keep.waitForWrites();
    EXPECT_FALSE(QFile::exists(file)) << "saved: nothing to keep";
    Advance(kRecoveryLongestMs);
    keep.waitForWrites();
    EXPECT_EQ(Files(), QStringList{LockFileName(Self())});

    // Saved after the last snapshot and before the next: nothing is left either.
    Type(window, QStringLiteral("y"));
    Advance(kRecoveryPauseMs);
    Type(window, QStringLiteral("z"));
    ASSERT_TRUE(SaveDocument(window));
    Advance(kRecoveryLongestMs);
    keep.waitForWrites();
    EXPECT_EQ(Files(), QStringList{LockFileName(Self())});

    // Closed with "No" to the save question.
    Type(window, QStringLiteral("w"));
    Advance(kRecoveryPauseMs);
    keep.waitForWrites();
    EXPECT_EQ(Files().size(), 2);
    messages.PushAnswer(MsgAnswer::No);
    window->subWindow()->close();
    QApplication::processEvents();
    keep.waitForWrites();
    EXPECT_EQ(Files(), QStringList{LockFileName(Self())});

    // Two documents at once, then a clean exit.
    DocumentWindow *first = NewDocument();
    DocumentWindow *second = NewDocument();
    Type(first, QStringLiteral("one"));
    Type(second, QStringLiteral("two"));
    Advance(kRecoveryPauseMs);
    keep.waitForWrites();
    ASSERT_NE(keep.fileOf(first), keep.fileOf(second));
    EXPECT_EQ(Read(keep.fileOf(first)).snapshot.text, "one");
    EXPECT_EQ(Read(keep.fileOf(second)).snapshot.text, "two");
    EXPECT_EQ(Files().size(), 3);
    keep.finish();
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder));
}

// The caret is kept as a place in the text: a line shown in parts (editor/PartBreaks.h) may
// be cut elsewhere when the text comes back, and the caret is at its character all the same.
TEST_F(Recovery, TheCaretComesBackToItsCharacterInALineShownInParts) {
    StartFrame();
    QString text = QStringLiteral("<p>\n");
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("<b>%1</b>").arg(i % 10);
    const RecoverySnapshot left{QStringLiteral("Untitled:2"), {}, 9004, text};
    Leave(RecoveryFileName(kGone, 1), RecoveryFileBytes(left));
    Leave(LockFileName(kGone), LockFileBytes(kGone));
    RecoveryKeeper &keep = Keep();
    messages.PushAnswer(MsgAnswer::Yes);
    ASSERT_EQ(OfferRecoveredDocuments(keep), 1);
    RichTextBox *box = Documents().openWindows().value(0)->txtHtml();
    ASSERT_TRUE(HasPartBreaks(box->TextDocument()));
    EXPECT_EQ(TextPositions(box->TextDocument()).inText(box->CaretPosition()), 9004);
    EXPECT_EQ(box->PlainText(), text);
}

TEST_F(Recovery, LeftDocumentsAreOfferedAndOpenAsChangedWindows) {
    StartFrame();
    const QString path = TempPath(QStringLiteral("old page.htm"));
    PutBytes(path, "<b>\x80</b>\r\n");
    RecoverySnapshot page{path, {TextEncoding::Windows1252, false, LineEnd::CrLf}, 6,
                          QStringLiteral("<b>€</b>\n<i>é</i>")};
    RecoverySnapshot untitled{QStringLiteral("Untitled:4"), {}, 0, QStringLiteral("draft")};
    Leave(RecoveryFileName(kGone, 1), RecoveryFileBytes(page));
    Leave(RecoveryFileName(kGone, 2), RecoveryFileBytes(untitled));
    Leave(RecoveryFileName(kGone, 3), RecoveryFileBytes(untitled).chopped(9)); // cut short
    Leave(RecoveryFileName(kGone, 4),
          RecoveryFileBytes(untitled).replace("recovery 1\n", "recovery 9\n"));
    Leave(LockFileName(kGone), LockFileBytes(kGone));
    // A second editor that runs (the test process itself): its file is not offered.
    Leave(RecoveryFileName(CurrentInstance(), 1), RecoveryFileBytes(untitled));

    RecoveryKeeper &keep = Keep();
    messages.PushAnswer(MsgAnswer::Yes);
    EXPECT_EQ(OfferRecoveredDocuments(keep), 2);
    ASSERT_EQ(messages.calls.size(), 2);
    EXPECT_TRUE(messages.calls[0].IsNotice());
    EXPECT_EQ(messages.calls[0].title, "Tarvane Web Editor");
    EXPECT_TRUE(messages.calls[0].text.contains(
        "[" + QDir(folder).filePath(RecoveryFileName(kGone, 3)) + "]"));
    const MessageCall &question = messages.calls[1];
    EXPECT_EQ(question.title, "Tarvane Web Editor");
    EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
    EXPECT_TRUE(question.text.contains("[" + path + "]\r\n[Untitled:4]\r\n")) << question.text.toStdString();

    QVector<DocumentWindow *> windows = Documents().openWindows();
    ASSERT_EQ(windows.size(), 2);
    Document *recovered = windows[0]->document();
    EXPECT_EQ(recovered->caption(), path);
    EXPECT_TRUE(recovered->isChanged());
    EXPECT_EQ(recovered->format(), page.format);
    EXPECT_EQ(windows[0]->txtHtml()->Text(), QString(page.text).replace("\n", "\r\n"));
    EXPECT_EQ(windows[0]->txtHtml()->CaretPosition(), 6);
    // The first window filled the frame, as a first window always does; the active one
    // after it fills it too.
    EXPECT_TRUE(windows[1]->subWindow()->isMaximized());
    EXPECT_EQ(windows[1]->document()->caption(), "Untitled:2");
    EXPECT_EQ(windows[1]->txtHtml()->Text(), "draft");
    EXPECT_TRUE(windows[1]->document()->isChanged());

    // The files are this editor's now, the damaged one and the newer one stay where they
    // were, the running editor's is untouched and the gone editor's lock stays beside its
    // damaged file.
    EXPECT_EQ(keep.fileOf(windows[0]), QDir(folder).filePath(RecoveryFileName(Self(), 1)));
    EXPECT_EQ(Read(keep.fileOf(windows[0])).snapshot, page);
    QStringList expected{LockFileName(kGone), RecoveryFileName(kGone, 3),
                         RecoveryFileName(kGone, 4), RecoveryFileName(CurrentInstance(), 1),
                         LockFileName(Self()), RecoveryFileName(Self(), 1),
                         RecoveryFileName(Self(), 2)};
    expected.sort();
    EXPECT_EQ(Files(), expected);

    // Save writes the text where it belongs, in its file's format, and the file goes.
    ASSERT_TRUE(SaveDocument(windows[0]));
    EXPECT_EQ(Bytes(path), "<b>\x80</b>\r\n<i>\xe9</i>");
    keep.waitForWrites();
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(RecoveryFileName(Self(), 1))));
}

TEST_F(Recovery, DecliningKeepsTheFilesUntilTheUserDeletesThem) {
    StartFrame();
    const RecoverySnapshot untitled{QStringLiteral("Untitled:1"), {}, 0, QStringLiteral("x")};
    Leave(RecoveryFileName(kGone, 1), RecoveryFileBytes(untitled));
    Leave(LockFileName(kGone), LockFileBytes(kGone));
    const QString left = QDir(folder).filePath(RecoveryFileName(kGone, 1));
    RecoveryKeeper &keep = Keep();

    messages.PushAnswer(MsgAnswer::No);
    EXPECT_EQ(OfferRecoveredDocuments(keep), 0);
    EXPECT_TRUE(QFile::exists(left));
    // Cancel, then No to deleting: still kept, and offered again.
    messages.PushAnswer(MsgAnswer::Cancel);
    messages.PushAnswer(MsgAnswer::No);
    EXPECT_EQ(OfferRecoveredDocuments(keep), 0);
    EXPECT_TRUE(QFile::exists(left));
    EXPECT_EQ(messages.calls.size(), 3);
    EXPECT_TRUE(messages.calls[2].text.startsWith("Delete the unsaved text"));
    messages.PushAnswer(MsgAnswer::Cancel);
    messages.PushAnswer(MsgAnswer::Yes);
    EXPECT_EQ(OfferRecoveredDocuments(keep), 0);
    EXPECT_EQ(Files(), QStringList{LockFileName(Self())}) << "the file and its lock are gone";
    EXPECT_FALSE(Documents().AnyDocumentOpen());
    EXPECT_FALSE(messages.AnyUnexpected());
}

TEST_F(Recovery, AFolderThatCannotBeWrittenTurnsRecoveryOffOnce) {
    StartFrame();
    // The state folder is a file: no folder can be made in it.
    PutBytes(TempPath(QStringLiteral("state")), "not a folder");
    RecoveryKeeper &keep = Keep();
    EXPECT_FALSE(keep.isOn());
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_TRUE(messages.calls[0].IsNotice());
    EXPECT_EQ(messages.calls[0].title, "Tarvane Web Editor");
    EXPECT_TRUE(messages.calls[0].text.contains("Recovery of unsaved text is off"));
    DocumentWindow *window = NewDocument();
    Type(window, QStringLiteral("abc"));
    Advance(kRecoveryLongestMs);
    keep.waitForWrites();
    EXPECT_EQ(window->txtHtml()->Text(), "abc");
    EXPECT_EQ(messages.calls.size(), 1);
}

TEST_F(Recovery, AWriteThatFailsTurnsRecoveryOffOnce) {
    StartFrame();
    // Where the first snapshot goes stands a folder: writing it fails like a full disk.
    QDir().mkpath(QDir(folder).filePath(RecoveryFileName(Self(), 1)));
    RecoveryKeeper &keep = Keep();
    ASSERT_TRUE(keep.isOn());
    DocumentWindow *first = NewDocument();
    DocumentWindow *second = NewDocument();
    Type(first, QStringLiteral("abc"));
    Advance(kRecoveryPauseMs);
    keep.waitForWrites();
    EXPECT_FALSE(keep.isOn());
    Type(second, QStringLiteral("def"));
    Advance(kRecoveryLongestMs);
    keep.waitForWrites();
    QApplication::processEvents();
    EXPECT_EQ(messages.NoticeTexts().size(), 1);
    EXPECT_EQ(Files(), QStringList{LockFileName(Self())});
}

// The editor's own keeper: a child editor types into a Windows-1252 page with CR LF line
// ends and into an untitled document, is killed, and this start offers both texts back.
TEST_F(Recovery, TextTypedBeforeAKillIsOfferedBackExactly) {
    const QString path = TempPath(QStringLiteral("Seite ü.html"));
    const QByteArray original = "<p>caf\xe9 \x80 5</p>\r\n<p>zwei</p>\r\n";
    PutBytes(path, original);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), TempPath(QStringLiteral("state")));
    const auto typeAndKill = [&](const QString &file, const QString &typed) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(TARVANE_RECOVERY_TYPIST), {file, typed});
        ASSERT_TRUE(child.waitForStarted(-1));
        QByteArray out;
        while (!out.contains("kept\n") && child.state() == QProcess::Running) {
            child.waitForReadyRead(-1);
            out += child.readAllStandardOutput();
        }
        ASSERT_EQ(out, "kept\n") << child.readAllStandardError().toStdString();
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(-1));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    };
    typeAndKill(path, QStringLiteral("Grüße ä\nx"));
    typeAndKill(QStringLiteral("-"), QStringLiteral("ein Entwurf"));
    EXPECT_EQ(Bytes(path), original) << "the page itself was never written";

    qputenv("XDG_STATE_HOME", TempPath(QStringLiteral("state")).toUtf8());
    StartFrame();
    messages.PushAnswer(MsgAnswer::Yes);
    StartRecovery();
    qunsetenv("XDG_STATE_HOME");
    RecoveryKeeper *keep = ActiveRecoveryKeeper();
    ASSERT_TRUE(keep);
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_TRUE(messages.calls[0].text.contains("[" + path + "]")) << messages.calls[0].text.toStdString();
    QVector<DocumentWindow *> windows = Documents().openWindows();
    ASSERT_EQ(windows.size(), 2);
    DocumentWindow *page = windows[0]->document()->caption() == path ? windows[0] : windows[1];
    DocumentWindow *draft = page == windows[0] ? windows[1] : windows[0];
    EXPECT_EQ(draft->txtHtml()->Text(), "ein Entwurf");
    EXPECT_TRUE(page->document()->isChanged());
    ASSERT_TRUE(SaveDocument(page));
    EXPECT_EQ(Bytes(path), original + "Gr\xfc\xdf" "e \xe4\r\nx");

    messages.defaultAnswer = MsgAnswer::No;
    frame->close();
    frame.reset();
    const QString ownFolder = keep->folder();
    EndRecovery();
    EXPECT_TRUE(QDir(ownFolder).entryList(QDir::Files).isEmpty()) << "a clean exit leaves none";
}

} // namespace
} // namespace tarvane::test
