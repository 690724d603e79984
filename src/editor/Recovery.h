#pragma once
// Unsaved text kept through a crash, a kill or a power cut (core/RecoveryFile.h has the
// files and their rules).
//
// While a document window's text has changes not yet saved, the keeper writes it to a
// recovery file of this editor's instance: about 2 s after typing pauses (a tick every
// 0.5 s counts the quiet time, so a key costs no timer), and at the latest 30 s after the
// first change not yet written while typing goes on (timers of the clock service).
//
// No key waits for a snapshot: the text is copied on the interface thread in slices of
// whole lines (about 256 K characters, a few milliseconds each) from the event loop, 1 ms
// apart, and a
// change typed meanwhile into the part already copied is put into the copy at once (only
// that change is read). The copy is then written by a thread of its own through the core's
// atomic writer, one file at a time and in order, so a later removal never races an
// earlier write. Saving (the changed mark cleared) or closing the window removes the file;
// a clean exit removes every file of the instance and its lock.
//
// The folder is made private (0700) and every file in it is 0600. When the folder cannot be
// made or a file cannot be written (a full disk, a read-only state folder), the keeper says
// once that recovery is off and writes nothing more; the editor goes on as before.

#include "core/RecoveryFile.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <map>
#include <memory>

class QThreadPool;

namespace tarvane {

class Document;
class DocumentTable;
class DocumentWindow;

// How long typing pauses before a snapshot, and the longest a change waits while typing
// goes on.
constexpr int kRecoveryPauseMs = 2000;
constexpr int kRecoveryLongestMs = 30000;
constexpr int kRecoveryTickMs = 500;
// The characters copied in one slice (whole lines: a longer line is one slice).
constexpr qsizetype kRecoverySliceChars = 256 * 1024;
// The time between two slices: a timer of 0 ms would run every slice in one go from
// QCoreApplication::processEvents(); 1 ms lets the keys in between.
constexpr int kRecoverySliceGapMs = 1;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // Keeps the windows of table in folder, as instance (the running process unless given).
    RecoveryKeeper(DocumentTable &table, const QString &folder,
                   const RecoveryInstance &instance = CurrentInstance());
    // Waits for the writes under way; leaves the files (finish() removes them).
    ~RecoveryKeeper() override;

    bool isOn() const { return on_; }
    QString folder() const { return folder_; }
    const RecoveryInstance &instance() const { return instance_; }

    // The recovery file of a window's document ("" when it has none yet).
    QString fileOf(const DocumentWindow *window) const;
    // Starts a snapshot of the window's text, as the timers do: the copy goes on in slices
    // from the event loop (timers of the clock service).
    void startSnapshot(DocumentWindow *window);
    // Copies the window's text at once and hands it to the writer (for measuring).
    void snapshotNow(DocumentWindow *window);
    // Whether a copy of the window's text is under way.
    bool copying(const DocumentWindow *window) const;
    // The window's document was recovered from file, now this instance's: its snapshots
    // replace that file.
    void adopt(DocumentWindow *window, const QString &file);
    // Takes a file left by an editor that no longer runs: renames it to one of this
    // instance's names, which only one editor can do. Its new path, or "" when another
    // editor took it first (or recovery is off).
    QString claim(const QString &leftPath);
    // Waits until every write and removal asked for so far is done.
    void waitForWrites();
    // A clean exit: waits for the writes, then removes every file of this instance and its
    // lock. The keeper keeps nothing afterwards.
    void finish();

private:
    struct Kept {
        QPointer<DocumentWindow> window;
        QString file;
        TimerId pause = 0;   // the tick that counts the quiet time
        TimerId longest = 0; // 30 s after the first change not yet written
        TimerId slice = 0;   // the next slice of a copy under way
        int quietMs = 0;     // since the last change
        bool copying = false;
        QString copy;         // the text copied so far: positions [0, front)
        qsizetype front = 0;
    };

    void followWindows();
    void follow(DocumentWindow *window);
    void edited(DocumentWindow *window);
    void changedAt(DocumentWindow *window, int position, int removed, int added);
    void tick(DocumentWindow *window);
    void copySlice(DocumentWindow *window, bool whole);
    void write(DocumentWindow *window, Kept &kept);
    void forget(DocumentWindow *window, bool removeFile);
    void stopTimers(Kept &kept);
    void stopCopy(Kept &kept);
    void removeFile(const QString &file);
    void turnOff();
    void reportFailure();

    DocumentTable &table_;
    QString folder_;
    RecoveryInstance instance_;
    bool on_ = false;
    bool saidOff_ = false;
    int lastNumber_ = 0;
    std::map<const DocumentWindow *, Kept> kept_;
    std::unique_ptr<QThreadPool> writer_;
    std::shared_ptr<std::atomic<bool>> failed_;
};

// A recovery file left behind by an editor that no longer runs.
struct LeftRecoveryFile {
    QString path;
    RecoveryFileContent content;
};
// The recovery files in folder of instances that no longer run, by name; damaged ones
// included, those of an unknown version left out.
QList<LeftRecoveryFile> FindLeftRecoveryFiles(const QString &folder, const RecoveryInstance &self);

// At start: offers back the documents left in the keeper's folder by editors that no longer
// run, with one question. Yes opens each as a changed window with its path and caption (the
// file becomes the keeper's); No keeps the files for the next start; Cancel asks whether to
// delete them for good. A damaged file is named in a notice and left where it is. The number
// of windows opened.
int OfferRecoveredDocuments(RecoveryKeeper &keeper);

// The editor's own keeper: StartRecovery at start-up (after the first window), EndRecovery
// after a clean exit.
void StartRecovery();
void EndRecovery();
RecoveryKeeper *ActiveRecoveryKeeper();

} // namespace tarvane
