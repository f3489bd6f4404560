#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

#include <functional>

// Tells when another client of the X server destroys a window of ours
// (XDestroyWindow, as "xdotool windowclose" does): the toolkit takes no note
// of it, and would go on as if the window were still there. Elsewhere than
// on X it never fires.
class WindowDestroyWatch : private QAbstractNativeEventFilter {
public:
    WindowDestroyWatch(QWidget& window, std::function<void()> destroyed);
    ~WindowDestroyWatch() override;
    WindowDestroyWatch(const WindowDestroyWatch&) = delete;
    WindowDestroyWatch& operator=(const WindowDestroyWatch&) = delete;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    QPointer<QWidget> window_;
    std::function<void()> destroyed_;
};
