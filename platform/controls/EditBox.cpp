#include "platform/controls/EditBox.h"

#include "platform/controls/Events.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <exception>
#include <new>

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Newer toolkits name their menu's entries; in Qt 6.4 the entry is known by its text alone.
bool IsPasteEntry(const QAction& action) {
    return action.objectName() == QLatin1String("edit-paste") ||
           action.text().section(u'\t', 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste");
}

// A paste too large for the memory there is fails inside the toolkit, which
// cannot hand the error on: it is reported where every handler's error is,
// and the box stays as it was.
void ReportFailedPaste(const std::exception_ptr& error) {
    RaiseEvent([error](TObject*) { std::rethrow_exception(error); }, nullptr);
}

} // namespace

QString EditBox::PastedLine(const QMimeData* data) {
    if (data == nullptr || !data->hasText()) {
        return {};
    }
    const QString text = data->text();
    qsizetype start = 0;
    while (start < text.size() && IsLineBreak(text[start])) {
        ++start;
    }
    qsizetype end = start;
    while (end < text.size() && !IsLineBreak(text[end])) {
        ++end;
    }
    return text.mid(start, end - start);
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Ctrl+Shift+Insert pastes the selection where X keeps one, as Qt's own box does.
        const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                               event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        PasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (IsPasteEntry(*action)) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            QObject::connect(action, &QAction::triggered, this,
                             [this] { PasteFrom(QClipboard::Clipboard); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EditBox::dropEvent(QDropEvent* event) {
    QString line;
    try {
        line = PastedLine(event->mimeData());
    } catch (const std::bad_alloc&) {
        event->ignore();
        ReportFailedPaste(std::current_exception());
        return;
    }
    if (line.isEmpty() || isReadOnly()) {
        event->ignore();
        return;
    }
    if (line == event->mimeData()->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Qt's box places the dropped text itself (and moves it when dragged from
    // within): it is handed the one line instead of what was dragged.
    QMimeData one;
    one.setText(line);
    QDropEvent oneLine(event->position(), event->possibleActions(), &one, event->buttons(),
                       event->modifiers(), event->type());
    oneLine.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&oneLine);
    event->setDropAction(oneLine.dropAction());
    event->setAccepted(oneLine.isAccepted());
}

void EditBox::PasteFrom(QClipboard::Mode mode) {
    QString line;
    try {
        line = PastedLine(QGuiApplication::clipboard()->mimeData(mode));
    } catch (const std::bad_alloc&) {
        ReportFailedPaste(std::current_exception());
        return;
    }
    // A paste that brings no text (an image) leaves the box as it was.
    if (!line.isEmpty()) {
        insert(line);
    }
}
