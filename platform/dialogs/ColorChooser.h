#pragma once

#include "platform/desktop/FrameWatch.h"
#include "platform/dialogs/ChooserTexts.h"
#include "platform/dialogs/Hls.h"
#include "platform/graphics/Color.h"

#include <QDialog>

#include <array>

class HueSaturationField;
class LuminanceBar;
class NumberBox;
class QPushButton;
class Swatch;
class SwatchGrid;

inline constexpr int kCustomColorCount = 16;
using TCustomColors = std::array<TColor, kCustomColorCount>;

// The custom slots start empty, which the chooser shows as white.
inline constexpr TCustomColors kNoCustomColors = [] {
    TCustomColors colors{};
    colors.fill(clWhite);
    return colors;
}();

// The modal window behind TColorDialog: 48 basic colours, 16 custom slots,
// and, once widened with "Define Custom Colors >>", a rainbow, a luminance
// bar and boxes for hue, saturation, luminance, red, green and blue.
class ColorChooser : public QDialog {
    Q_OBJECT

public:
    static constexpr int kBasicColorCount = 48;
    static const std::array<TColor, kBasicColorCount>& BasicColors();

    // Every part is sized from the font's text height; every text is in the
    // language of `texts`.
    explicit ColorChooser(QWidget* parent = nullptr, const QFont& font = QFont(),
                          const ChooserTexts& texts = ChooserTexts::ForUser());
    ~ColorChooser() override;

    // Also selects the colour in the basic grid when it is one of them.
    TColor CurrentColor() const { return rgb_; }
    // What a screen reader says once the user confirms.
    QString Confirmation() const;
    void SetCurrentColor(TColor color);

    TCustomColors CustomColors() const;
    void SetCustomColors(const TCustomColors& colors);
    // The slot "Add to Custom Colors" fills: the selected one, else the next.
    void AddToCustomColors();

    bool Widened() const;
    void Widen();

    // Centred across the available area, with a third of the height left over above.
    static QPoint Placement(const QRect& available, const QSize& frame);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Place(const QMargins& frame);
    void FrameChanged(const QMargins& frame);
    void BuildCustomPart();
    void SetRgb(TColor color);
    void SetHls(Hls hls);
    void ShowCurrent();
    void ReadRgbBoxes();
    void ReadHlsBoxes();

    const ChooserTexts& texts_;
    TColor rgb_ = clBlack;
    Hls hls_;
    int nextCustom_ = 0;
    QSize placedSize_;
    FrameWatch frameWatch_{*this, [this](const QMargins& frame) { FrameChanged(frame); }};

    SwatchGrid* basic_ = nullptr;
    SwatchGrid* custom_ = nullptr;
    QPushButton* define_ = nullptr;
    QWidget* customPart_ = nullptr;
    HueSaturationField* field_ = nullptr;
    LuminanceBar* luminanceBar_ = nullptr;
    Swatch* current_ = nullptr;
    NumberBox* hue_ = nullptr;
    NumberBox* saturation_ = nullptr;
    NumberBox* luminance_ = nullptr;
    NumberBox* red_ = nullptr;
    NumberBox* green_ = nullptr;
    NumberBox* blue_ = nullptr;
};
