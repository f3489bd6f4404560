#pragma once

#include <QSpinBox>

// A box for one whole number of the chooser. It shows ASCII digits under every
// locale and takes those and the locale's own, nothing else; a number beyond
// the range is held at the range's end once the typing is done, instead of
// being refused half-way as QSpinBox would.
class NumberBox : public QSpinBox {
    Q_OBJECT

public:
    NumberBox(int maximum, QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;

private:
    int Clamped(const QString& text) const;
};
