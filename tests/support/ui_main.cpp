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
    return RUN_ALL_TESTS();
}
