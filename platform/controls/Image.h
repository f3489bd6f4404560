#pragma once

#include "platform/controls/Control.h"
#include "platform/graphics/Bitmap.h"

#include <memory>

#include <string_view>

// Shows a picture. It has none until its canvas is first asked for; then it
// makes a white bitmap as large as the control is at that moment.
class TImage : public TControl {
public:
    static constexpr std::string_view kClassName = "TImage";

    TImage();
    ~TImage() override;

    TCanvas& Canvas();
    const TBitmap* Picture() const { return picture_.get(); }

private:
    std::unique_ptr<TBitmap> picture_;
};
