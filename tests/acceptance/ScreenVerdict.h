#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

class ExpectedPicture;
class FigurasWindow;
class VirtualDisplay;

// The program repaints after its handler returns, so the screen is looked at
// until the check passes or patience runs out; the last verdict is returned,
// and `last`, where given, keeps the screenshot it was made on.
testing::AssertionResult
WaitForScreen(const VirtualDisplay& display,
              const std::function<testing::AssertionResult(const QImage&)>& check,
              QImage* last = nullptr);

// The same for the window's picture area: once it holds `expected`.
testing::AssertionResult WaitForPicture(const VirtualDisplay& display, const FigurasWindow& window,
                                        const ExpectedPicture& expected, QImage* last = nullptr);
