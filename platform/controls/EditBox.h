#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

class QMimeData;

// The entry box's own widget. What is pasted into it (from the clipboard, the
// selection or a drop) becomes one line: the box holds what it shows, and a
// number copied with its line break is still a number. Typing is Qt's own.
class EditBox : public QLineEdit {
public:
    // The text a paste brings: line breaks at either end dropped, of several
    // lines the first. Empty where it brings no text.
    static QString PastedLine(const QMimeData* data);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PasteFrom(QClipboard::Mode mode);
};
