#pragma once
// A program starter for tests: records what would have been started or opened and answers
// from queues the test fills (true when they are empty: the program started).
//
//     ScriptedPrograms programs;
//     ScopedProgramStarter use(programs);
//     programs.startResults.enqueue(false); // the browser cannot be started
//     ... run the code under test ...
//     EXPECT_EQ(programs.starts.at(0).arguments, QStringList{"file:///tmp/a.html"});

#include "platform/ProgramStarter.h"
#include "platform/ScopedService.h"

#include <QList>
#include <QQueue>

namespace tarvane {

struct ProgramStart {
    QString program;
    QStringList arguments;
};

class ScriptedPrograms : public ProgramStarter {
public:
    bool StartDetached(const QString &program, const QStringList &arguments) override {
        starts.append({program, arguments});
        return startResults.isEmpty() ? defaultResult : startResults.dequeue();
    }
    bool OpenWithDefaultApplication(const QString &path) override {
        opened.append(path);
        return openResults.isEmpty() ? defaultResult : openResults.dequeue();
    }

    QList<ProgramStart> starts;
    QStringList opened;
    QQueue<bool> startResults;
    QQueue<bool> openResults;
    bool defaultResult = true;
};

using ScopedProgramStarter =
    ScopedService<ProgramStarter, SetProgramStarter, InstalledProgramStarter>;

} // namespace tarvane
