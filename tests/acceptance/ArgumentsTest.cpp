// The program ignores its command line: Qt's own options, were they read,
// would send the window to another display, which is not there, and the
// program would end at once instead of showing its window here.

#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ProgramOnDisplay.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <gtest/gtest.h>

namespace {

class Arguments : public ProgramOnDisplay {
protected:
    // The test starts the program itself, with a command line.
    void SetUp() override {}
};

TEST_F(Arguments, AreIgnored) {
    ASSERT_NO_FATAL_FAILURE(StartProgram({}, {QStringLiteral("-display"), QStringLiteral(":65000"),
                                              QStringLiteral("-platform"), QStringLiteral("xcb"),
                                              QStringLiteral("-style"), QStringLiteral("windows"),
                                              QStringLiteral("--help"), QStringLiteral("x.txt")}));
    EXPECT_TRUE(window_->Close()) << "the program did not end";
    EXPECT_EQ(window_->Ending().toStdString(), "exit code 0");
}

} // namespace
