#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

// For tests that start the toolkit as the program does: each through an
// application object of its own.
int main(int argc, char** argv) {
    // Run without a display even when started by hand.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
