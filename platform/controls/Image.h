#pragma once

#include "platform/controls/Control.h"
#include "platform/graphics/Bitmap.h"

#include <cstdint>
#include <memory>

#include <string_view>

struct ClassInfo;

// Shows a picture. It has none until its canvas is first asked for; then it
// makes a white bitmap as large as the control is at that moment. Screen
// readers hear it as "Picture", described by what has been drawn on it.
class TImage : public TControl {
public:
    static constexpr std::string_view kClassName = "TImage";
    // What a stored layout may say of the class.
    static const ClassInfo& Class();

    TImage();
    ~TImage() override;

    std::string_view ClassName() const override { return kClassName; }

    TCanvas& Canvas();
    const TBitmap* Picture() const { return picture_.get(); }

private:
    void RectangleDrawn(int left, int top, int right, int bottom);

    std::unique_ptr<TBitmap> picture_;
    std::int64_t rectangles_ = 0;
};
