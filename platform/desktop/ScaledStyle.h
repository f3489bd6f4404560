#pragma once

#include <QProxyStyle>

// Qt's styles size check and radio indicators and icons by the screen's
// resolution (Xft.dpi) or not at all, and never by a scale the program
// takes over from the user's settings: at 200 % they kept their 96-dpi size
// beside text twice as large. This style gives them their size at 96 per
// inch grown by the program's own scale; the style draws them to that size,
// the indicators as shapes and the icons from their largest picture.
// It also draws the radio indicators itself, outlined in the colour of their
// text: the toolkit's own outline, a shade of the window's colour, all but
// vanished on a dark palette.
class ScaledStyle : public QProxyStyle {
public:
    ScaledStyle(int numerator, int denominator);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Installs it for the whole application at this scale, unless it is
    // there already.
    static void Install(int numerator, int denominator);

    // A size in pixels at 96 per inch, at the scale of `style` if it is one
    // of these.
    static int Scaled(int pixels, const QStyle& style);

private:
    int numerator_;
    int denominator_;
};
