#pragma once

#include <QSize>

#include <optional>
#include <vector>

// Keeps a window's outer size, frame included, at the one asked for while the
// window manager's frame becomes known: only after it has reparented the
// shown window, and the frame may change again later. A size the window takes
// that was never asked for here is the user's doing, and from then on the
// size is the user's.
class OuterSizeFit {
public:
    void SetOuter(QSize outer) { outer_ = outer; }
    // On a display other than the design's, what is inside the frame grows
    // by numerator / denominator.
    void SetScale(int numerator, int denominator);

    // The client size that gives the outer size with a frame of this size
    // around it; nothing once the size is the user's.
    std::optional<QSize> ClientSizeFor(QSize frame);

    // The window system reports the client area's size.
    void Resized(QSize client);

private:
    QSize outer_;
    int numerator_ = 1;
    int denominator_ = 1;
    // A window manager may still report a size asked for earlier after a
    // later one was asked for; none of those is the user's.
    std::vector<QSize> asked_;
    bool userSized_ = false;
};
