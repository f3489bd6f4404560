#pragma once

#include "platform/controls/WinControl.h"

#include <string_view>

// A raised surface that groups controls. Its one-pixel bevel is inside its
// bounds, so aligned children fill what lies within the bevel.
class TPanel : public TWinControl {
public:
    static constexpr std::string_view kClassName = "TPanel";

    TPanel();

    std::string_view ClassName() const override { return kClassName; }

    QRect AlignRect() const override;

    static constexpr int kBevelWidth = 1;
};
