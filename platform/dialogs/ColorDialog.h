#pragma once

#include "platform/controls/Component.h"
#include "platform/dialogs/ColorChooser.h"
#include "platform/graphics/Color.h"

#include <string_view>

// The colour dialog component: no window of its own, it keeps the colour and
// the sixteen custom colours between runs of the chooser.
class TColorDialog : public TComponent {
public:
    static constexpr std::string_view kClassName = "TColorDialog";

    TColorDialog();
    ~TColorDialog() override;

    std::string_view ClassName() const override { return kClassName; }

    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool ctl3D) { ctl3D_ = ctl3D; }

    // White where the user never put a colour.
    const TCustomColors& CustomColors() const { return customColors_; }

    // Runs the chooser modally over the whole application, preset to Color()
    // and the custom colours. True when the user confirmed: Color() is then
    // the chosen colour and the custom colours are kept as the user left them.
    // On cancel nothing changes.
    bool Execute();

private:
    TColor color_ = clBlack;
    bool ctl3D_ = true;
    TCustomColors customColors_ = kNoCustomColors;
};
