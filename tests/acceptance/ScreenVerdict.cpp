/*
 * Looks at the screen again and again until a check passes or the wait ends. The picture check is
 * the general one with a comparison of the window's picture area plugged in.
 */
#include "tests/acceptance/ScreenVerdict.h"

#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "tests/support/ExpectedPicture.h"

testing::AssertionResult
WaitForScreen(const VirtualDisplay& display,
              const std::function<testing::AssertionResult(const QImage&)>& check, QImage* last) {
    testing::AssertionResult verdict = testing::AssertionFailure();
    VirtualDisplay::WaitUntil([&] {
        QString why;
        const QImage shot = display.Screenshot(&why);
        if (last != nullptr) {
            *last = shot;
        }
        // A failed screenshot counts as a failed look, so check never gets a null image and the
        // wait goes on.
        verdict = shot.isNull()
                      ? testing::AssertionFailure() << "no screenshot: " << why.toStdString()
                      : check(shot);
        return static_cast<bool>(verdict);
    });
    return verdict;
}

testing::AssertionResult WaitForPicture(const VirtualDisplay& display, const FigurasWindow& window,
                                        const ExpectedPicture& expected, QImage* last) {
    return WaitForScreen(
        display, [&](const QImage& shot) { return Matches(*window.Picture(shot), expected); },
        last);
}
