#pragma once

#include <QPushButton>

// A push button that acts at once: where Qt's own shortcut of its caption
// reaches it, as in the colour dialog, it is pressed without Qt's drawn-out
// animation, so keys typed right after it reach what it opened; and Enter
// presses it while it has the focus, as Space does. A form's buttons hear
// their accelerator from the form instead.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
};
