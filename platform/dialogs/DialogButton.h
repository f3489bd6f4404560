#pragma once

#include <QPushButton>
#include <QString>

// A dialog's push button that tells a screen reader the key that presses it
// ("Enter" for the default button, "Escape" for the one that cancels). The
// toolkit's own view says the default key for every button of a dialog on
// some releases, and on others hands a screen reader a form of it that it
// reads as a mnemonic letter.
class DialogButton : public QPushButton {
    Q_OBJECT

public:
    DialogButton(const QString& text, const QString& key, QWidget* parent = nullptr);

    const QString& Key() const { return key_; }

private:
    QString key_;
};
