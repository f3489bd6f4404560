#pragma once

#include "platform/graphics/Color.h"

#include <QAbstractButton>

// One colour to pick. It is a checkable button, so screen readers hear it as
// one and read its colour from the accessible name.
class Swatch : public QAbstractButton {
    Q_OBJECT

public:
    explicit Swatch(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    QSize sizeHint() const override;

    // "Red 255, green 0, blue 0": how a swatch's colour is read out.
    static QString Describe(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor color_ = clWhite;
};
