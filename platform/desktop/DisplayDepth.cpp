/*
 * Asks the started toolkit for the primary screen's depth and ends the process where it is too
 * shallow.
 */
#include "platform/desktop/DisplayDepth.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kLeastDepth = 15;

} // namespace

void RefuseShallowDisplay(std::string_view program) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen there is no depth to judge, so the program goes on.
    if (screen == nullptr || screen->depth() >= kLeastDepth) {
        return;
    }
    const std::string line = std::string(program) + ": the display has " +
                             std::to_string(screen->depth()) + " bits per pixel; at least " +
                             std::to_string(kLeastDepth) + " are needed\n";
    std::fputs(line.c_str(), stderr);
    // _Exit does not flush stdio, so open output streams are written out first.
    std::fflush(nullptr);
    // No window is made yet, and the toolkit's objects need not be ended.
    std::_Exit(1);
}
