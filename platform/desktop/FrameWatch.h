#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class QWidget;
class QWindow;

// Tells when the frame a window manager draws around a top-level widget
// becomes known or changes: the frame the user sees, without the shadow a
// decoration may draw around it. It is known only after the window manager
// has reparented the shown window, and Qt sends no event of its own for it; it
// shows when the native window is next exposed, moved or resized, or when
// the window manager reparents it or sets a property on it (the frame's
// extents among them) without any of those. Without a window manager there
// is no frame and nothing is told.
class FrameWatch : public QObject, private QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget& window, std::function<void(const QMargins&)> changed);
    ~FrameWatch() override;
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    const QMargins& Margins() const { return margins_; }

    // The window has just been shown. Where the toolkit draws the frame
    // itself (on Wayland) it is known now, before the compositor has seen
    // any size of the window: a fit told now is in the size the compositor
    // first sees, which it may keep.
    void Shown() { Check(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void Check();
    // After the toolkit has handled what is in the queue now, the frame
    // margins it reports are up to date.
    void CheckSoon();

    QWidget& window_;
    std::function<void(const QMargins&)> changed_;
    // The native window comes and goes with the widget's.
    QPointer<QWindow> watched_;
    QMargins margins_;
};

// What a frame adds to a client area's size.
inline QSize FrameSize(const QMargins& margins) {
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}
