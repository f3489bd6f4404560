#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

// The error box's text, read off the screen: above its button it looks
// exactly like the program's error box drawn here, in the main window's font,
// with `shown` as its text and sized for the whole virtual screen.
testing::AssertionResult ShowsErrorBox(const QImage& seen, const QString& shown);
