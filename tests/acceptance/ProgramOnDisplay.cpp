/*
 * Starts the program on the fixture's display and turns a missing window into a failure that
 * reports both processes.
 */
#include "tests/acceptance/ProgramOnDisplay.h"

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
    // Stopping here leaves window_ null, so a TearDown must check it.
    ASSERT_TRUE(display_.Ready()) << display_.Error().toStdString();
    window_ = std::make_unique<FigurasWindow>(display_, environment, arguments);
    // Id 0 means that no window came; window_ stays set even then.
    ASSERT_TRUE(WindowShowed(*window_, display_));
}
