#include "support/DirectDispatcher.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Run without a display even when started by hand.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const DirectDispatcher dispatcher;
    return RUN_ALL_TESTS();
}
