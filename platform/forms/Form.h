#pragma once

#include "platform/controls/WinControl.h"
#include "platform/desktop/OuterSizeFit.h"

#include <QRect>

#include <string>
#include <string_view>

class QKeyEvent;
class QMargins;

// A top-level window. Its controls keep their places when it is resized; when
// it is smaller than they need, its client area scrolls.
class TForm : public TWinControl {
public:
    static constexpr std::string_view kClassName = "TForm";

    TForm();
    ~TForm() override;

    std::string_view ClassName() const override { return kClassName; }

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // The window's place on the screen and its outer size, frame included
    // where the window system draws one.
    QRect WindowBounds() const { return windowBounds_; }
    void SetWindowBounds(const QRect& bounds);

    // Font by family and character height in pixels. For a family the machine
    // lacks, a stand-in is chosen once the layout is in: one in which every
    // label's caption fits its box.
    void SetFontName(const std::string& family);
    void SetFontHeight(int pixels);
    int FontHeight() const;

    // The display the layout was made for: resolution and its font's text height.
    void SetDesignPixelsPerInch(int pixelsPerInch) { designPixelsPerInch_ = pixelsPerInch; }
    void SetDesignTextHeight(int textHeight) { designTextHeight_ = textHeight; }

    // The resolution the primary screen gives for text, 96 where there is
    // none, raised by the scale the user set for Qt programs and by the
    // desktop's text size where the toolkit does not see it.
    static int ScreenPixelsPerInch();

    // Called once the controls are made: tells each that its layout is in,
    // chooses the stand-in font if one is needed, fits the form to a display of the given
    // resolution, and sets up the scroll range and the tab order.
    void Loaded(int displayPixelsPerInch);

    void Show();

    // An accelerator typed in the window, Alt and a letter or, while the
    // focus is on a control that takes no text, the letter alone: the first
    // made of the form's controls that answers to it acts.
    bool PressAccelerator(const QKeyEvent& key) override;

protected:
    void ControlChanged(TControl& control) override;

private:
    class Window;
    // Fits a layout made for the design display to one of another resolution:
    // the font grows by the ratio of resolutions and, if its text height then
    // differs from the one it has at the design resolution, every control's
    // edges and the window's client area by the ratio of text heights.
    void ScaleToDisplay(int pixelsPerInch);
    void UpdateScrollRange();
    void ChainTabStops();
    void FitOuterSize(const QMargins& frame);
    void ChooseStandInFont();

    QRect windowBounds_;
    OuterSizeFit outerSizeFit_;
    int designPixelsPerInch_ = 96;
    int designTextHeight_ = 13;
    bool standIn_ = false;
};
