#pragma once

#include "platform/dialogs/ChooserTexts.h"

#include <QImage>
#include <QWidget>

// The rainbow of the widened chooser: hue from left to right, saturation from
// grey at the bottom to full at the top, drawn at middle luminance. A cross
// marks the current hue and saturation; a click, a drag or the arrow keys move it.
// Screen readers hear it as a picture named by where the cross stands.
class HueSaturationField : public QWidget {
    Q_OBJECT

public:
    explicit HueSaturationField(const ChooserTexts& texts, QWidget* parent = nullptr);

    // "Hue 0, saturation 240": how the field is heard.
    QString Name() const;

    int Hue() const { return hue_; }
    int Saturation() const { return saturation_; }
    // Does not raise Changed.
    void SetHueSaturation(int hue, int saturation);

    QSize sizeHint() const override;

signals:
    // moc defines it, naming the parameters _t1...; a unity build shows them to clang-tidy.
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
    void Changed(int hue, int saturation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect Spectrum() const;
    QPoint Cross() const;
    QRect CrossBounds() const;
    void Move(int hue, int saturation);
    void MoveTo(QPoint at);
    void TellRenamed();

    const ChooserTexts& texts_;
    int hue_ = 0;
    int saturation_ = 0;
    QImage spectrum_;
};
