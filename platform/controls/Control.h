#pragma once

#include "platform/controls/Component.h"

#include <QWidget>

#include <memory>

// A component the user sees. Each control owns one real Qt widget; its place is
// given in pixels relative to its parent's client area.
class TControl : public TComponent {
public:
    explicit TControl(std::unique_ptr<QWidget> widget);
    ~TControl() override;

    QWidget* Widget() const { return widget_.get(); }

    int Left() const { return widget_->x(); }
    int Top() const { return widget_->y(); }
    int Width() const { return widget_->width(); }
    int Height() const { return widget_->height(); }
    void SetBounds(int left, int top, int width, int height);

    // The control's own wish to be seen; it shows only while its parent shows too.
    bool Visible() const { return !widget_->isHidden(); }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

private:
    std::unique_ptr<QWidget> widget_;
};
