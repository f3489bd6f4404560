#pragma once

#include "platform/rtl/Format.h"

#include <QDialog>
#include <QString>

#include <string_view>
#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;

// The message as the error box shows it. Control characters, NUL among them,
// show as the replacement character; an argument holding right-to-left letters or
// directional controls is isolated, so that it cannot reorder the words
// around it. The message itself is not changed.
QString ShownMessage(std::string_view message, const std::vector<TTextSpan>& arguments);

// The modal box that reports an error: the error icon, the message and an OK
// button. Long messages wrap, inside a word where one is longer than a line,
// and the box keeps within the screen's work area, its text scrolling when
// taller.
class ErrorBox : public QDialog {
public:
    ErrorBox();

    // Sets the shown text and sizes the box for the work area.
    void SetMessage(const QString& text, const QRect& workArea);
    // Centres the box over the window it reports for, which it stays above.
    void PlaceOver(QWidget* owner);
    QString Text() const;

    QLabel& Icon() const { return *icon_; }
    QPushButton& OkButton() const { return *ok_; }
    QTextEdit& TextArea() const { return *text_; }

private:
    QLabel* icon_;
    QTextEdit* text_;
    QPushButton* ok_;
};
