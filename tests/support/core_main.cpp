/*
 * Runs the linked GoogleTest cases under a private configuration, with no QApplication.
 */
#include "support/TestEnv.h"

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    tarvane::test::UsePrivateConfig();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
