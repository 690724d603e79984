#include "editor/Recovery.h"

#include "core/AppInfo.h"
#include "core/FileBytes.h"
#include "core/TextHelpers.h"
#include "editor/ColoringCommands.h"
#include "editor/Document.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/PartBreaks.h"
#include "editor/RichTextBox.h"
#include "editor/StandIns.h"
#include "platform/EventGuard.h"
#include "platform/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QTextBlock>
#include <QTextDocument>
#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tarvane {

namespace {

constexpr QFileDevice::Permissions kPrivateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes the file with mode 0600 when it does not exist, so that the atomic writer, which
// keeps an existing file's mode, never leaves it readable by others. False when it could
// not be made; *made says whether it was made now.
bool MakePrivateFile(const QString &path, bool *made) {
    *made = false;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        *made = true;
        return true;
    }
    return errno == EEXIST;
}

// Writes bytes to path atomically, as a private file.
bool WritePrivateFile(const QString &path, const QByteArray &bytes) {
    bool made = false;
    if (!MakePrivateFile(path, &made))
        return false;
    if (WriteFileAtomically(path, bytes))
        return true;
    if (made)
        QFile::remove(path); // an empty file would read as a damaged one
    return false;
}

// The writer thread gives way to the interface thread on a busy machine: encoding and
// hashing a large text takes it a tenth of a second of processor time.
void YieldToTheInterface() {
    static thread_local bool done = false;
    if (!done) {
        setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 10);
        done = true;
    }
}

bool IsUntitledCaption(const QString &caption) {
    return caption.startsWith(QStringLiteral("UNTITLED"), Qt::CaseInsensitive);
}

std::unique_ptr<RecoveryKeeper> g_keeper;

// Where a part break (editor/PartBreaks.h) is in the copy, which keeps the box's positions
// while it is made; taken out when it is written. A lone low surrogate: no text holds one.
constexpr char16_t kPartBreakInCopy = 0xDFFF;

// The text of positions [from, to) of a box's document, line breaks as '\n' and every
// character given back as the text holds it (see Document::ForEachLine). Only the lines
// of the range are read.
void AppendDocumentText(const QTextDocument *text, qsizetype from, qsizetype to, QString &out) {
    const bool parts = HasPartBreaks(text); // a part break is no line break of the text
    for (QTextBlock block = text->findBlock(int(from)); block.isValid() && block.position() < to;
         block = block.next()) {
        const QString line = block.text();
        const qsizetype start = std::max<qsizetype>(from - block.position(), 0);
        const qsizetype end = std::min<qsizetype>(to - block.position(), line.size());
        if (end > start) {
            const qsizetype at = out.size();
            out += QStringView(line).sliced(start, end - start);
            char16_t *chars = reinterpret_cast<char16_t *>(out.data()) + at;
            for (qsizetype i = 0; i < end - start; ++i)
                chars[i] = TextCharacterOf(chars[i]);
        }
        if (to - block.position() > line.size() && block.next().isValid())
            out +=
                parts && ContinuesLine(block.next()) ? QChar(kPartBreakInCopy) : QLatin1Char('\n');
    }
}

} // namespace

RecoveryKeeper::RecoveryKeeper(DocumentTable &table, const QString &folder,
                               const RecoveryInstance &instance)
    : table_(table), folder_(folder), instance_(instance), writer_(std::make_unique<QThreadPool>()),
      failed_(std::make_shared<std::atomic<bool>>(false)) {
    writer_->setMaxThreadCount(1); // one file at a time, in the order asked
    const bool folderMade =
        QDir().mkpath(folder_) && QFile::setPermissions(folder_, kPrivateFolder);
    if (!folderMade || !WritePrivateFile(QDir(folder_).filePath(LockFileName(instance_)),
                                         LockFileBytes(instance_))) {
        turnOff();
        return;
    }
    on_ = true;
    connect(&table_, &DocumentTable::openWindowsChanged, this, [this] { followWindows(); });
    followWindows();
}

RecoveryKeeper::~RecoveryKeeper() {
    for (auto &[window, kept] : kept_) {
        stopTimers(kept);
        stopCopy(kept);
    }
    writer_->waitForDone();
}

QString RecoveryKeeper::fileOf(const DocumentWindow *window) const {
    const auto it = kept_.find(window);
    return it == kept_.end() ? QString() : it->second.file;
}

void RecoveryKeeper::followWindows() {
    const QVector<DocumentWindow *> open = table_.openWindows();
    for (DocumentWindow *window : open) {
        if (!kept_.count(window))
            follow(window);
    }
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (!it->second.window || !open.contains(it->second.window)) {
            // Closed: after a save, or with "No" to the save question.
            stopTimers(it->second);
            stopCopy(it->second);
            if (!it->second.file.isEmpty())
                removeFile(it->second.file);
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
}

void RecoveryKeeper::follow(DocumentWindow *window) {
    kept_[window].window = window;
    Document *document = window->document();
    const auto onChange = [this, window] { edited(window); };
    connect(document->text(), &QTextDocument::contentsChange, this,
            [this, window](int position, int removed, int added) {
                changedAt(window, position, removed, added);
            });
    connect(document->text(), &QTextDocument::contentsChanged, this, onChange);
    connect(document, &Document::captionChanged, this, onChange);
    connect(document, &Document::formatChanged, this, onChange);
    connect(document, &Document::changedChanged, this, onChange);
    connect(window, &QObject::destroyed, this, [this, window] {
        const auto it = kept_.find(window);
        if (it == kept_.end())
            return;
        stopTimers(it->second);
        stopCopy(it->second);
        if (!it->second.file.isEmpty())
            removeFile(it->second.file);
        kept_.erase(it);
    });
    if (document->isChanged())
        edited(window);
}

// Every key comes here: it only notes the change, and starts the timers that are not running.
void RecoveryKeeper::edited(DocumentWindow *window) {
    const auto it = kept_.find(window);
    if (!on_ || it == kept_.end())
        return;
    Kept &kept = it->second;
    if (!window->document()->isChanged()) {
        // Saved (or read anew): nothing of it needs keeping.
        stopTimers(kept);
        stopCopy(kept);
        if (!kept.file.isEmpty())
            removeFile(kept.file);
        kept.file.clear();
        return;
    }
    kept.quietMs = 0;
    if (!Clock().IsTimerRunning(kept.pause))
        kept.pause = Clock().StartTimer(kRecoveryTickMs, window, [this, window] { tick(window); });
    if (!Clock().IsTimerRunning(kept.longest))
        kept.longest = Clock().StartTimer(kRecoveryLongestMs, window,
                                          [this, window] { startSnapshot(window); });
}

// A change while a copy is under way: a change in the part already copied is put into the
// copy now; one after it is copied with the rest.
void RecoveryKeeper::changedAt(DocumentWindow *window, int position, int removed, int added) {
    const auto it = kept_.find(window);
    if (it == kept_.end() || !it->second.copying || position >= it->second.front)
        return;
    Kept &kept = it->second;
    const QTextDocument *text = window->document()->text();
    const qsizetype length = text->characterCount() - 1;
    if (position + qsizetype(removed) > kept.front || position + qsizetype(added) > length) {
        kept.copy.truncate(position); // the copy goes on from the change
        kept.front = position;
        return;
    }
    QString changed;
    AppendDocumentText(text, position, position + added, changed);
    kept.copy.replace(position, removed, changed);
    kept.front += added - removed;
}

void RecoveryKeeper::tick(DocumentWindow *window) {
    const auto it = kept_.find(window);
    if (it == kept_.end())
        return;
    Kept &kept = it->second;
    kept.quietMs += kRecoveryTickMs;
    if (kept.quietMs < kRecoveryPauseMs) {
        kept.pause = Clock().StartTimer(kRecoveryTickMs, window, [this, window] { tick(window); });
        return;
    }
    startSnapshot(window);
}

bool RecoveryKeeper::copying(const DocumentWindow *window) const {
    const auto it = kept_.find(window);
    return it != kept_.end() && it->second.copying;
}

void RecoveryKeeper::startSnapshot(DocumentWindow *window) {
    const auto it = kept_.find(window);
    if (!on_ || it == kept_.end())
        return;
    Kept &kept = it->second;
    stopTimers(kept);
    if (kept.copying || !window->document()->isChanged())
        return;
    kept.copying = true;
    kept.copy.clear();
    // With room for what is typed while the copy goes on: growing the copy past its room
    // would move the whole text at once (about 100 ms for 10 MB).
    kept.copy.reserve(window->document()->text()->characterCount() + kRecoverySliceChars);
    kept.front = 0;
    kept.slice = Clock().StartTimer(kRecoverySliceGapMs, window,
                                    [this, window] { copySlice(window, false); });
}

void RecoveryKeeper::snapshotNow(DocumentWindow *window) {
    startSnapshot(window);
    copySlice(window, true);
}

void RecoveryKeeper::copySlice(DocumentWindow *window, bool whole) {
    const auto it = kept_.find(window);
    if (!on_ || it == kept_.end() || !it->second.copying)
        return;
    Kept &kept = it->second;
    Clock().StopTimer(kept.slice);
    kept.slice = 0;
    if (!window->document()->isChanged()) {
        kept.copying = false;
        kept.copy = QString();
        return;
    }
    const QTextDocument *text = window->document()->text();
    const qsizetype length = text->characterCount() - 1;
    if (EditorBusy() && !whole) {
        // The text may be going in piece by piece: go on once that work is over.
        RunWhenIdle([self = QPointer<RecoveryKeeper>(this), w = QPointer<DocumentWindow>(window)] {
            if (self && w)
                self->copySlice(w, false);
        });
        return;
    }
    do {
        // Whole lines: up to the end of the line where the slice's size is reached.
        const QTextBlock last =
            text->findBlock(int(std::min(kept.front + kRecoverySliceChars, length)));
        const qsizetype to =
            last.isValid() ? std::min<qsizetype>(last.position() + last.length(), length) : length;
        AppendDocumentText(text, kept.front, std::max(to, kept.front), kept.copy);
        kept.front = std::max(to, kept.front);
    } while (whole && kept.front < length);
    if (kept.front < length) {
        kept.slice = Clock().StartTimer(kRecoverySliceGapMs, window,
                                        [this, window] { copySlice(window, false); });
        return;
    }
    kept.copying = false;
    if (kept.copy.size() != length) {
        // The copy lost its way (it never should): take the text again, whole.
        kept.copy.clear();
        AppendDocumentText(text, 0, length, kept.copy);
    }
    write(window, kept);
}

void RecoveryKeeper::write(DocumentWindow *window, Kept &kept) {
    const Document *document = window->document();
    RecoverySnapshot snapshot;
    snapshot.caption = document->caption();
    snapshot.format = document->format();
    // The caret's place in the text: the part breaks before it are not in the text.
    snapshot.caret = TextPositions(document->text()).inText(window->txtHtml()->CaretPosition());
    snapshot.text = std::move(kept.copy);
    kept.copy = QString();
    if (HasPartBreaks(document->text()))
        snapshot.text.remove(QChar(kPartBreakInCopy));
    if (kept.file.isEmpty())
        kept.file = QDir(folder_).filePath(RecoveryFileName(instance_, ++lastNumber_));
    writer_->start([this, path = kept.file, snapshot = std::move(snapshot), failed = failed_] {
        YieldToTheInterface();
        if (failed->load())
            return;
        if (!WritePrivateFile(path, RecoveryFileBytes(snapshot))) {
            failed->store(true);
            QMetaObject::invokeMethod(
                this, [this] { reportFailure(); }, Qt::QueuedConnection);
        }
    });
}

void RecoveryKeeper::adopt(DocumentWindow *window, const QString &file) {
    if (!kept_.count(window))
        follow(window);
    kept_[window].file = file;
}

void RecoveryKeeper::stopTimers(Kept &kept) {
    Clock().StopTimer(kept.pause);
    Clock().StopTimer(kept.longest);
    kept.pause = kept.longest = 0;
}

void RecoveryKeeper::stopCopy(Kept &kept) {
    Clock().StopTimer(kept.slice);
    kept.slice = 0;
    kept.copying = false;
    kept.copy = QString();
}

void RecoveryKeeper::removeFile(const QString &file) {
    writer_->start([file] { QFile::remove(file); });
}

void RecoveryKeeper::waitForWrites() {
    writer_->waitForDone();
    reportFailure();
}

void RecoveryKeeper::reportFailure() {
    if (failed_->load())
        turnOff();
}

void RecoveryKeeper::turnOff() {
    on_ = false;
    for (auto &[window, kept] : kept_) {
        stopTimers(kept);
        stopCopy(kept);
    }
    if (saidOff_)
        return;
    saidOff_ = true;
    Messages().MsgBox(
        QStringLiteral("Unsaved text cannot be kept in the folder") + NewLine + NewLine +
            QStringLiteral("[") + folder_ + QStringLiteral("]") + NewLine + NewLine +
            QStringLiteral("(the disk may be full, or the folder may not be written). "
                           "Recovery of unsaved text is off until the editor starts again; "
                           "save your work as usual."),
        MsgButtons::Ok, MsgIcon::Exclamation, AppTitle);
}

void RecoveryKeeper::finish() {
    on_ = false;
    for (auto &[window, kept] : kept_) {
        stopTimers(kept);
        stopCopy(kept);
    }
    kept_.clear();
    writer_->waitForDone();
    const QDir dir(folder_);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (RecoveryFileOwner(name) == instance_)
            QFile::remove(dir.filePath(name));
    }
}

QString RecoveryKeeper::claim(const QString &leftPath) {
    if (!on_)
        return QString();
    const QString mine = QDir(folder_).filePath(RecoveryFileName(instance_, ++lastNumber_));
    // A rename is atomic: of two editors starting at once, only one takes the file.
    if (::rename(QFile::encodeName(leftPath).constData(), QFile::encodeName(mine).constData()) != 0)
        return QString();
    return mine;
}

QList<LeftRecoveryFile> FindLeftRecoveryFiles(const QString &folder, const RecoveryInstance &self) {
    QList<LeftRecoveryFile> found;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const std::optional<RecoveryInstance> owner = RecoveryFileOwner(name);
        if (!IsRecoveryFileName(name) || !InstanceGone(*owner, self, ProcessStartTime))
            continue;
        const QString path = dir.filePath(name);
        QFile file(path);
        RecoveryFileContent content;
        if (file.open(QIODevice::ReadOnly))
            content = ReadRecoveryFile(file.readAll());
        if (content.state == RecoveryFileState::UnknownVersion)
            continue; // a newer editor's: left alone
        found.append({path, std::move(content)});
    }
    return found;
}

namespace {

// Removes the lock files of instances that no longer run and left no recovery file.
void RemoveLeftLocks(const QString &folder, const RecoveryInstance &self) {
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files);
    for (const QString &name : names) {
        const std::optional<RecoveryInstance> owner = RecoveryFileOwner(name);
        if (!owner || !name.endsWith(QStringLiteral(".lock")) ||
            !InstanceGone(*owner, self, ProcessStartTime))
            continue;
        const bool hasFiles = std::any_of(names.begin(), names.end(), [&](const QString &other) {
            return IsRecoveryFileName(other) && RecoveryFileOwner(other) == owner;
        });
        if (!hasFiles)
            QFile::remove(dir.filePath(name));
    }
}

DocumentWindow *OpenRecovered(RecoveryKeeper &keeper, const QString &claimed,
                              const RecoverySnapshot &snapshot) {
    const bool first = !AnyDocumentOpen();
    const int slot = AllocateDocumentSlot();
    // An untitled document is named after its new window, as File New names it.
    const QString caption = IsUntitledCaption(snapshot.caption)
                                ? QStringLiteral("Untitled:%1").arg(slot)
                                : snapshot.caption;
    DocumentWindow *window = CreateDocumentWindow(slot, caption);
    if (!window)
        return nullptr;
    ApplyScreenFont(window->txtHtml());
    ActivateDocument(window);
    window->document()->setFormat(snapshot.format);
    // The first window fills the frame, as a new or opened first document does; before the
    // text goes in, so its lines are laid out once, at their width.
    if (first)
        window->subWindow()->showMaximized();
    const QPointer<DocumentWindow> alive(window);
    PutDocumentText(window, snapshot.text);
    if (!alive)
        return nullptr;
    window->txtHtml()->SetSelStart(
        TextPositions(window->document()->text())
            .ofCharacter(std::min<qsizetype>(snapshot.caret, window->txtHtml()->TextLength())));
    window->txtHtml()->ScrollToCaret();
    keeper.adopt(window, claimed);
    window->document()->setChanged(true);
    return window;
}

} // namespace

int OfferRecoveredDocuments(RecoveryKeeper &keeper) {
    if (!keeper.isOn())
        return 0;
    const QList<LeftRecoveryFile> left = FindLeftRecoveryFiles(keeper.folder(), keeper.instance());
    QList<LeftRecoveryFile> good;
    for (const LeftRecoveryFile &file : left) {
        if (file.content.state == RecoveryFileState::Good) {
            good.append(file);
            continue;
        }
        Messages().MsgBox(QStringLiteral("The recovery file") + NewLine + NewLine +
                              QStringLiteral("[") + file.path + QStringLiteral("]") + NewLine +
                              NewLine +
                              QStringLiteral("is damaged or incomplete and was skipped. It is "
                                             "left in its folder."),
                          MsgButtons::Ok, MsgIcon::Exclamation, AppTitle);
    }
    int opened = 0;
    if (!good.isEmpty()) {
        QString list;
        for (const LeftRecoveryFile &file : good)
            list +=
                QStringLiteral("[") + file.content.snapshot.caption + QStringLiteral("]") + NewLine;
        const MsgAnswer answer = Messages().MsgBox(
            QStringLiteral("The editor did not close normally. It kept the unsaved text of "
                           "these documents:") +
                NewLine + NewLine + list + NewLine +
                QStringLiteral("Do you want to open them now?") + NewLine + NewLine +
                QStringLiteral("No keeps the text for the next start; Cancel deletes it."),
            MsgButtons::YesNoCancel, MsgIcon::Question, AppTitle);
        if (answer == MsgAnswer::Yes) {
            for (const LeftRecoveryFile &file : good) {
                const QString claimed = keeper.claim(file.path);
                if (claimed.isEmpty())
                    continue; // another editor took it first
                QFile bytes(claimed);
                if (!bytes.open(QIODevice::ReadOnly))
                    continue;
                const RecoveryFileContent content = ReadRecoveryFile(bytes.readAll());
                if (content.state == RecoveryFileState::Good &&
                    OpenRecovered(keeper, claimed, content.snapshot))
                    ++opened;
            }
        } else if (answer == MsgAnswer::Cancel &&
                   Messages().MsgBox(QStringLiteral("Delete the unsaved text of these "
                                                    "documents for good?") +
                                         NewLine + NewLine + list,
                                     MsgButtons::YesNo, MsgIcon::Exclamation,
                                     AppTitle) == MsgAnswer::Yes) {
            for (const LeftRecoveryFile &file : good)
                QFile::remove(file.path);
        }
    }
    RemoveLeftLocks(keeper.folder(), keeper.instance());
    return opened;
}

void StartRecovery() {
    if (g_keeper)
        return;
    g_keeper = std::make_unique<RecoveryKeeper>(Documents(), RecoveryFolderPath());
    OfferRecoveredDocuments(*g_keeper);
}

void EndRecovery() {
    if (!g_keeper)
        return;
    g_keeper->finish();
    g_keeper.reset();
}

RecoveryKeeper *ActiveRecoveryKeeper() {
    return g_keeper.get();
}

} // namespace tarvane
