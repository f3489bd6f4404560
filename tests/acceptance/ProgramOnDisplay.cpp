/*
 * Runs the program on the fixture's display: StartProgram must succeed before the window is used,
 * and WaitFor fills last_, which Face and TearDown then read.
 */
#include "tests/acceptance/ProgramOnDisplay.h"

#include "tests/acceptance/FailedTestScreenshot.h"
#include "tests/acceptance/ScreenVerdict.h"

namespace {

testing::AssertionResult WindowShowed(const FigurasWindow& window, VirtualDisplay& display) {
    if (window.Id() != 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "no window titled Form1 showed; the program is " << window.Ending().toStdString()
           << " and wrote:\n"
           << window.Errors().toStdString() << "The X server on " << display.Name().toStdString()
           << " is " << display.ServerState().toStdString();
}

} // namespace

void ProgramOnDisplay::StartProgram(const QProcessEnvironment& environment,
                                    const QStringList& arguments) {
    ASSERT_TRUE(display_.Ready()) << display_.Error().toStdString();
    window_ = std::make_unique<FigurasWindow>(display_, environment, arguments);
    // A failure returns from this function only and leaves window_ set, with Id() 0.
    ASSERT_TRUE(WindowShowed(*window_, display_));
}

void ProgramOnDisplay::TearDown() {
    KeepScreenshotOfFailedTest(last_);
}

testing::AssertionResult
ProgramOnDisplay::WaitFor(const std::function<testing::AssertionResult(const QImage&)>& check) {
    return WaitForScreen(display_, check, &last_);
}

QRgb ProgramOnDisplay::Face() const {
    // Needs a screenshot in last_, so WaitFor comes first; OnScreen turns the client point into a
    // screen one.
    return last_.pixel(window_->OnScreen(QPoint{4, 4}));
}

void ProgramOnDisplay::ClickAt(const QRect& inClient) const {
    // QRect's center rounds down: left 10 and width 4 span 10 to 13, giving x 11.
    display_.Click(window_->OnScreen(inClient.center()));
}
