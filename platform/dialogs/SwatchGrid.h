#pragma once

#include "platform/dialogs/ChooserTexts.h"
#include "platform/graphics/Color.h"

#include <QString>
#include <QWidget>

#include <span>
#include <vector>

class Swatch;

// Rows of swatches of which at most one is chosen. Like a radio group it is a
// single Tab stop (the chosen swatch, else the first); the arrow keys move
// the choice, Space or a click chooses the swatch under the focus.
class SwatchGrid : public QWidget {
    Q_OBJECT

public:
    // `role` names the swatches for screen readers: "Basic color 1", ...
    // `texts` names their colours.
    SwatchGrid(int columns, std::span<const TColor> colors, const ChooserTexts& texts,
               const QString& role, QWidget* parent = nullptr);

    int Count() const { return static_cast<int>(swatches_.size()); }
    Swatch* SwatchAt(int index) const { return swatches_.at(index); }
    TColor ColorAt(int index) const;
    void SetColorAt(int index, TColor color);

    // -1 when none is chosen. Setting it does not raise Picked.
    int Selected() const { return selected_; }
    void SetSelected(int index);

signals:
    // The user chose the swatch at `index`.
    // moc defines it, naming the parameters _t1...; a unity build shows them to clang-tidy.
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
    void Picked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pick(int index);
    void UpdateTabStop();

    int columns_;
    int selected_ = -1;
    std::vector<Swatch*> swatches_;
};
