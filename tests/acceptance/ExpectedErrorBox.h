#pragma once

#include <QImage>
#include <QString>

// What the error box shows above its buttons when it holds `message`: a
// message box of the same toolkit, drawn here. (The buttons differ: only on
// a real display do they get icons, and grow.)
QImage ExpectedErrorBox(const QString& title, const QString& message);
