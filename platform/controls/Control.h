#pragma once

#include "platform/controls/Component.h"

#include <QWidget>

#include <memory>

class TWinControl;

enum class TAlign { alNone, alClient };

// A component the user sees. Each control owns one real Qt widget; its place is
// given in pixels relative to its parent's client area.
class TControl : public TComponent {
public:
    explicit TControl(std::unique_ptr<QWidget> widget);
    ~TControl() override;

    QWidget* Widget() const { return widget_.get(); }

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return widget_->x(); }
    int Top() const { return widget_->y(); }
    int Width() const { return widget_->width(); }
    int Height() const { return widget_->height(); }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    // Filling the parent's client area follows the parent whenever it resizes.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    // The control's own wish to be seen; it shows only while its parent shows too.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

protected:
    // After the control's size changed.
    virtual void Resized() {}

private:
    friend class TWinControl;

    std::unique_ptr<QWidget> widget_;
    TWinControl* parent_ = nullptr;
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
};
