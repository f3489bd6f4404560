#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

class VirtualDisplay;

// The program repaints after its handler returns, so the screen is looked at
// until the check passes or patience runs out; the last verdict is returned,
// and `last`, where given, keeps the screenshot it was made on.
testing::AssertionResult
WaitForScreen(const VirtualDisplay& display,
              const std::function<testing::AssertionResult(const QImage&)>& check,
              QImage* last = nullptr);
