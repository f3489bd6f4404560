/*
 * Judges by the window's id alone, where 0 means that none showed, and gathers the texts for the
 * failure message only then, so a passing check costs a single comparison.
 */
#include "tests/acceptance/WindowShowed.h"

#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/VirtualDisplay.h"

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
