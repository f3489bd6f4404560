// The program's connection to its X server broken under it, by the server
// ending or by another client having the server drop the program's, in the
// event loop or in a dialog's: the program says so in a line of its own and
// ends with exit code 1.

#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ProgramOnDisplay.h"
#include "tests/acceptance/VirtualDisplay.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

void DropTheClient(const VirtualDisplay& display, const FigurasWindow& window) {
    ASSERT_TRUE(display.Run(QStringLiteral("xdotool"),
                            {QStringLiteral("windowkill"), QString::number(window.Id())}));
}

struct Break {
    const char* what;
    std::function<void(VirtualDisplay&, const FigurasWindow&)> breakIt;
    friend void PrintTo(const Break& b, std::ostream* os) { *os << b.what; }
};

class DisplayLoss : public ProgramOnDisplay, public testing::WithParamInterface<Break> {};

TEST_P(DisplayLoss, EndsTheProgramWithItsOwnLineAndExitCode1) {
    const QString display = display_.Name();
    GetParam().breakIt(display_, *window_);
    ASSERT_TRUE(window_->WaitUntilEnded());
    EXPECT_EQ(window_->Ending().toStdString(), "exit code 1");
    EXPECT_EQ(window_->Errors().toStdString(),
              "figuras: the connection to the display '" + display.toStdString() + "' was lost\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayLoss,
    testing::Values(Break{"the server ends", [](VirtualDisplay& display,
                                                const FigurasWindow&) { display.EndServer(); }},
                    Break{"the server drops the client",
                          [](VirtualDisplay& display, const FigurasWindow& window) {
                              DropTheClient(display, window);
                          }},
                    Break{"the server drops the client in the colour dialog",
                          [](VirtualDisplay& display, const FigurasWindow& window) {
                              window.Choose(FigurasWindow::Kind::Retangulo);
                              window.Press(FigurasWindow::Places().btColorir);
                              ASSERT_NE(display.WaitForWindow(QStringLiteral("Color")), 0u);
                              DropTheClient(display, window);
                          }}),
    CaseName());

} // namespace
