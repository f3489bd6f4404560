#pragma once

#include "platform/controls/Component.h"

#include <QWidget>

#include <memory>
#include <string>
#include <string_view>

class QKeyEvent;
class TWinControl;

enum class TAlign { alNone, alClient };

// A component the user sees. Each control owns one real Qt widget; its place is
// given in pixels relative to its parent's client area.
class TControl : public TComponent {
public:
    explicit TControl(std::unique_ptr<QWidget> widget);
    ~TControl() override;

    QWidget* Widget() { return widget_.get(); }
    const QWidget* Widget() const { return widget_.get(); }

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

    // Whether the user can reach the control now: it shows and is enabled.
    bool CanFocus() const;

    // The letter of a pressed accelerator; true if the control acted on it.
    virtual bool PressAccelerator(const QKeyEvent& /*key*/) { return false; }

    // A text that must fit the control's box whatever the font; empty if none.
    virtual std::string_view TextToFit() const { return {}; }

    // Fits the control to a display where text is `numerator` / `denominator`
    // as high as on the one its layout was made for. Aligned controls follow
    // their parent's new size on their own.
    virtual void ChangeScale(int numerator, int denominator);

protected:
    // After the control's size changed.
    virtual void Resized() {}

    // The height the control takes once scaled; `scaled` is its height scaled
    // as its edges are.
    virtual int ScaledHeight(int scaled) const { return scaled; }

    // The control's widget as the class it was made of.
    template <typename W> W& WidgetAs() { return static_cast<W&>(*widget_); }
    template <typename W> const W& WidgetAs() const { return static_cast<const W&>(*widget_); }

    // Whether the key is the "&" letter of the caption.
    static bool IsAccelerator(const QKeyEvent& key, const std::string& caption);

private:
    friend class TWinControl;

    std::unique_ptr<QWidget> widget_;
    TWinControl* parent_ = nullptr;
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
};
