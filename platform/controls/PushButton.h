#pragma once

#include <QPushButton>

// A push button that acts at once: its accelerator presses it without Qt's
// drawn-out animation, so keys typed right after it reach what it opened; and
// Enter presses it while it has the focus, as Space does.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
};
