#pragma once

#include "platform/dialogs/ChooserTexts.h"

#include "platform/dialogs/Hls.h"

#include <QWidget>

// The bar beside the rainbow: the current hue and saturation from white at
// the top to black at the bottom, with an arrow at the current luminance.
// A click, a drag or the Up and Down keys move the arrow. Screen readers
// hear it as a slider and can move it too.
class LuminanceBar : public QWidget {
    Q_OBJECT

public:
    explicit LuminanceBar(const ChooserTexts& texts, QWidget* parent = nullptr);

    QString Name() const { return QString::fromUtf8(texts_.luminance); }

    int Luminance() const { return hls_.luminance; }
    // Does not raise Changed.
    void SetHls(Hls hls);
    // Moves the arrow as the user does, raising Changed.
    void Move(int luminance);

    QSize sizeHint() const override;

signals:
    // moc defines it, naming the parameters _t1...; a unity build shows them to clang-tidy.
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
    void Changed(int luminance);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect Bar() const;
    int YOf(int luminance) const;
    int LuminanceAt(int y) const;
    void TellScreenReaders();

    const ChooserTexts& texts_;
    Hls hls_;
};
