#pragma once

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

// Every pixel of `area` in the screenshot is `colour`; otherwise says how many
// are not, and where the first of them is.
testing::AssertionResult Uniform(const QImage& shot, const QRect& area, QRgb colour);
