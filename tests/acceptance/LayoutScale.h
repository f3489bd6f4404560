#pragma once

#include <QPoint>
#include <QRect>

// The layout's edges on a display of another resolution: the window's font,
// 10 pixels at 96 per inch, grows by the ratio of resolutions, and everything
// by the ratio of its text heights.
class LayoutScale {
public:
    explicit LayoutScale(int dpi);

    int Edge(int designed) const;
    QRect Of(const QRect& designed) const;
    QPoint Of(QPoint designed) const { return {Edge(designed.x()), Edge(designed.y())}; }
    // A control inside a panel, both as the layout places them within the
    // window: the control's edges grow from the panel's.
    QRect Of(const QRect& panel, const QRect& designed) const {
        return Of(designed.translated(-panel.topLeft())).translated(Of(panel).topLeft());
    }

private:
    int design_;
    int scaled_;
};
