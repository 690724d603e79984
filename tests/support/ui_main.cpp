#include "platform/ScriptedModalDialogs.h"
#include "support/TestEnv.h"
#include "support/Unscripted.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tarvane::test::UsePrivateConfig();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    tarvane::SetUnscriptedHandler(tarvane::test::FailUnscripted);
    // A modal dialog that no test scripted fails that test instead of waiting for a person.
    tarvane::ScriptedModalDialogs unscriptedDialogs;
    tarvane::ScopedModalDialogRunner useUnscripted(unscriptedDialogs);
    return RUN_ALL_TESTS();
}
