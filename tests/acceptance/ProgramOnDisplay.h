#pragma once

#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <QImage>
#include <QProcessEnvironment>
#include <QRect>
#include <QRgb>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A test of the built program on a virtual display of its own: by default it
// starts the program before each test, and a test whose display did not come
// up or whose window did not show stops there, saying what became of the
// program and of the X server. A failed test leaves the last screenshot
// it looked at behind.
class ProgramOnDisplay : public testing::Test {
protected:
    explicit ProgramOnDisplay(VirtualDisplay::Setup setup = {}) : display_(setup) {}

    void SetUp() override { StartProgram(); }
    void TearDown() override;

    // In `environment` if given, else in the display's; a fatal failure when
    // the program cannot be had, so callers other than SetUp wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void StartProgram(const QProcessEnvironment& environment = {},
                      const QStringList& arguments = {});

    // The screen is looked at until the check passes or patience runs out;
    // the last verdict, made on last_.
    testing::AssertionResult
    WaitFor(const std::function<testing::AssertionResult(const QImage&)>& check);

    // The window's button-face colour on last_.
    QRgb Face() const;
    // Clicks the middle of a place in the window's client area.
    void ClickAt(const QRect& inClient) const;

    VirtualDisplay display_;
    std::unique_ptr<FigurasWindow> window_;
    QImage last_;
};
