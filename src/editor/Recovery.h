#pragma once
// Unsaved text kept through a crash, a kill or a power cut (core/RecoveryFile.h has the
// files and their rules).
//
// While a document window's text has changes not yet saved, the keeper writes it to a
// recovery file of this editor's instance: 2 s after typing pauses, and at the latest 30 s
// after the first change not yet written while typing goes on (timers of the clock
// service). The text is copied line by line on the interface thread (Document::ForEachLine)
// and written by a thread of its own through the core's atomic writer, one file at a time
// and in order, so a later removal never races an earlier write. Saving (the changed mark
// cleared) or closing the window removes the file; a clean exit removes every file of the
// instance and its lock.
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
    // Writes the window's snapshot now (for a recovered document just opened).
    void snapshotNow(DocumentWindow *window);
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
        TimerId pause = 0;
        TimerId longest = 0;
        QDateTime lastEdit;
    };

    void followWindows();
    void follow(DocumentWindow *window);
    void edited(DocumentWindow *window);
    void pauseEnded(DocumentWindow *window);
    void snapshot(DocumentWindow *window);
    void forget(DocumentWindow *window, bool removeFile);
    void stopTimers(Kept &kept);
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
