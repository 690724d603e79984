#pragma once
// A file launcher for tests: records every file it was asked to open and answers from a
// queue the test fills (Opened when it is empty).
//
//     ScriptedLauncher launcher;
//     ScopedFileLauncher use(launcher);
//     launcher.results.enqueue(LaunchResult::NoApplication);

#include "explorer/FileLauncher.h"

#include <QQueue>
#include <QStringList>

namespace tarvane {

class ScriptedLauncher : public FileLauncher {
public:
    LaunchResult OpenWithDefaultApplication(const QString &path) override {
        opened.append(path);
        return results.isEmpty() ? LaunchResult::Opened : results.dequeue();
    }

    QStringList opened;
    QQueue<LaunchResult> results;
};

// Installs a launcher for its lifetime and then puts the previous one back.
class ScopedFileLauncher {
public:
    explicit ScopedFileLauncher(FileLauncher &launcher) : previous_(InstalledFileLauncher()) {
        SetFileLauncher(&launcher);
    }
    ~ScopedFileLauncher() { SetFileLauncher(previous_); }
    ScopedFileLauncher(const ScopedFileLauncher &) = delete;
    ScopedFileLauncher &operator=(const ScopedFileLauncher &) = delete;

private:
    FileLauncher *previous_;
};

} // namespace tarvane
