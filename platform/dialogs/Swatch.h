#pragma once

#include "platform/graphics/Color.h"

#include <QAbstractButton>

// One colour to pick: a checkable button that screen readers hear as an item
// of its grid, named by its colour and selected while chosen. One that
// cannot be chosen only shows a colour and is heard as a picture of it.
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
