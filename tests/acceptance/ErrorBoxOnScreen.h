#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

// The program's error boxes bear its title.
inline const QString kErrorBoxTitle = QStringLiteral("Figuras");

// What the program's error box shows above its button with `shown` as its
// text: the box drawn here, in the main window's font, sized for the whole
// virtual screen.
QImage ExpectedErrorBox(const QString& shown);

// The error box's text, read off the screen: `seen` is the size of that box
// and looks exactly like it above its button.
testing::AssertionResult ShowsErrorBox(const QImage& seen, const QString& shown);
