#pragma once

#include <QMargins>
#include <QRect>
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
    // The place and outer size the window is asked for with.
    void SetOuter(const QRect& outer) { outer_ = outer; }
    // On a display other than the design's, the outer size grows by
    // numerator / denominator. The frame is the window manager's own, drawn
    // at whatever scale it chose, so it is taken as it comes, once.
    void SetScale(int numerator, int denominator);
    // Where the frame must lie; see OnWorkArea.
    void SetWorkArea(const QRect& area) { workArea_ = area; }

    // Where the client area goes, on the screen, with this frame around it;
    // nothing once the size is the user's.
    std::optional<QRect> ClientFor(const QMargins& frame);

    // The window system reports the client area's size.
    void Resized(QSize client);

private:
    QRect outer_;
    QRect workArea_;
    int numerator_ = 1;
    int denominator_ = 1;
    // A window manager may still report a size asked for earlier after a
    // later one was asked for; none of those is the user's.
    std::vector<QSize> asked_;
    bool userSized_ = false;
};
