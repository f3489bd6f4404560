#pragma once

#include "platform/controls/Control.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PixelRect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <string_view>

// Shows a picture. It has none until its canvas is first asked for; then it
// makes a white bitmap as large as the control is at that moment. Screen
// readers hear it as "Imagem", described by what has been drawn on it; once
// something is, its name says it too ("Imagem: Retângulo desenhado em ...").
class TImage : public TControl {
public:
    static constexpr std::string_view kClassName = "TImage";

    TImage();
    ~TImage() override;

    std::string_view ClassName() const override { return kClassName; }

    TCanvas& Canvas();
    const TBitmap* Picture() const { return picture_.get(); }

    // Told after each drawing what a screen reader should say of it; where
    // nobody is, the picture's description alone tells it.
    using TSpeaker = std::function<void(QWidget& picture, const std::string& said)>;
    void SetSpeaker(TSpeaker speaker) { speaker_ = std::move(speaker); }

private:
    void Repaint(const PixelRect& drawn);
    void RectangleDrawn(int left, int top, int right, int bottom);

    std::unique_ptr<TBitmap> picture_;
    std::int64_t drawings_ = 0;
    TSpeaker speaker_;
};
