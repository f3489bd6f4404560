#pragma once

#include <gtest/gtest.h>

class FigurasWindow;
class VirtualDisplay;

// Whether the program's window showed; if not, what became of the program
// and of the X server it was started on.
testing::AssertionResult WindowShowed(const FigurasWindow& window, VirtualDisplay& display);
