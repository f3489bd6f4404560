#pragma once

#include <QLabel>

// A caption that names the part after it and gives that part the focus by
// its mnemonic. A screen reader hears it without the "&": the toolkit's own
// view of a label hands its raw text on with Qt 6.8, "&" and all. Its
// mnemonic also reaches a grid of swatches, which takes no focus of its own
// but hands it to its stop: the toolkit's label gives the focus only to a
// buddy that takes it itself.
class Caption : public QLabel {
    Q_OBJECT

public:
    Caption(const char* text, QWidget* buddy, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};
