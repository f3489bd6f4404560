#pragma once

#include "platform/dialogs/ChooserTexts.h"
#include "platform/graphics/Color.h"

#include <QAbstractButton>

// One colour to pick: a checkable button that screen readers hear as an item
// of its grid, named by its colour and selected while chosen. One that
// cannot be chosen only shows a colour and is heard as a picture of it.
// Its name and description are its accessible interface's, so that making
// and filling a dialog's worth of them tells a screen reader nothing until
// they show.
class Swatch : public QAbstractButton {
    Q_OBJECT

public:
    explicit Swatch(const ChooserTexts& texts, QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // "Red", "Red 130, green 0, blue 0": how the swatch is heard.
    QString Name() const { return texts_.Color(color_); }

    // What the swatch is heard as besides its colour ("Basic color 17").
    const QString& Description() const { return description_; }
    void SetDescription(const QString& description) { description_ = description; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ChooserTexts& texts_;
    TColor color_ = clWhite;
    QString description_;
};
