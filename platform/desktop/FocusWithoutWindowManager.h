#pragma once

class QWidget;

// On an X server where no window manager runs (a kiosk's bare server),
// nobody gives a new window the keyboard: the shown top-level window takes
// the input focus itself, so that the first key reaches it. Where a window
// manager runs, focus stays its decision; other platforms have one always.
void TakeFocusWithoutWindowManager(QWidget& window);
