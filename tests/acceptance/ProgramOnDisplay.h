#pragma once

#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// A test of the built program on a virtual display of its own: by default it
// starts the program before each test, and a test whose display did not come
// up or whose window did not show stops there, saying what became of the
// program and of the X server.
class ProgramOnDisplay : public testing::Test {
protected:
    explicit ProgramOnDisplay(VirtualDisplay::Setup setup = {}) : display_(setup) {}

    void SetUp() override { StartProgram(); }

    // In `environment` if given, else in the display's; a fatal failure when
    // the program cannot be had, so callers other than SetUp wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void StartProgram(const QProcessEnvironment& environment = {},
                      const QStringList& arguments = {});

    VirtualDisplay display_;
    std::unique_ptr<FigurasWindow> window_;
};
