#pragma once
// Scripted stand-ins report what the test did not script (a question with no answer, a
// dialog with no script). In the test programs such a report fails the running test;
// a test that means to provoke one catches the reports instead.

#include "platform/Unscripted.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tarvane::test {

inline void FailUnscripted(const QString &what) {
    ADD_FAILURE() << "Unscripted: " << what.toStdString();
}

// Collects the reports made during its lifetime instead of failing the test.
class CatchUnscripted {
public:
    CatchUnscripted()
        : previous_(SetUnscriptedHandler([this](const QString &what) { reports << what; })) {}
    ~CatchUnscripted() { SetUnscriptedHandler(std::move(previous_)); }
    CatchUnscripted(const CatchUnscripted &) = delete;
    CatchUnscripted &operator=(const CatchUnscripted &) = delete;

    QStringList reports;

private:
    UnscriptedHandler previous_;
};

} // namespace tarvane::test
