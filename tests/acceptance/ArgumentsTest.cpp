// The program ignores its command line: Qt's own options, were they read,
// would send the window to another display, which is not there, and the
// program would end at once instead of showing its window here.

#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "tests/acceptance/WindowShowed.h"

#include <gtest/gtest.h>

namespace {

TEST(Arguments, AreIgnored) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    FigurasWindow window(display, {},
                         {QStringLiteral("-display"), QStringLiteral(":65000"),
                          QStringLiteral("-platform"), QStringLiteral("xcb"),
                          QStringLiteral("-style"), QStringLiteral("windows"),
                          QStringLiteral("--help"), QStringLiteral("x.txt")});
    ASSERT_TRUE(WindowShowed(window, display));
    EXPECT_TRUE(window.Close()) << "the program did not end";
    EXPECT_EQ(window.Ending().toStdString(), "exit code 0");
}

} // namespace
