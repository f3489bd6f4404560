#pragma once

#include <QImage>

// Keeps the last screenshot of a failed test next to it, to look at, and
// says where.
void KeepScreenshotOfFailedTest(const QImage& last);
