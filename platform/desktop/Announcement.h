#pragma once

#include <string>

class QWidget;

// Says `text` to a screen reader once, without moving the focus and without
// changing anything on the screen. `source` is what the news is about.
// Nothing happens while no screen reader listens.
void Announce(QWidget& source, const std::string& text);
