/*
 * Builds a plain-text label tied to the widget it names. The accessible view keeps no copy of the
 * text or the buddy but asks the label each time, so it follows later changes. Shortcuts arrive in
 * the label's event handler, which deals with one kind of buddy and leaves the rest to QLabel.
 */
#include "platform/dialogs/Caption.h"

#include "platform/controls/Accessible.h"
#include "platform/dialogs/ChooserTexts.h"

namespace {

// Plain text, named without the mnemonic, the label of its buddy.
class AccessibleCaption : public QAccessibleWidget {
public:
    explicit AccessibleCaption(Caption* caption)
        : QAccessibleWidget(caption, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? WithoutMnemonic(Label().text())
                                      : QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        // A caption without a buddy, or whose buddy has no accessible interface, adds nothing to
        // the base class's relations.
        if ((match & QAccessible::Labelled) != 0 && Label().buddy() != nullptr) {
            if (QAccessibleInterface* buddy =
                    QAccessible::queryAccessibleInterface(Label().buddy())) {
                related.append({buddy, QAccessible::Labelled});
            }
        }
        return related;
    }

private:
    QLabel& Label() const { return static_cast<QLabel&>(*widget()); }
};

} // namespace

Caption::Caption(const char* text, QWidget* buddy, QWidget* parent) : QLabel(parent) {
    UseAccessibleInterface<Caption, AccessibleCaption>();
    setTextFormat(Qt::PlainText);
    setText(QString::fromUtf8(text));
    setBuddy(buddy);
}

bool Caption::event(QEvent* event) {
    // Focus set on a widget with a proxy goes to the proxy, so the buddy's own NoFocus does not
    // stop it.
    if (event->type() == QEvent::Shortcut && buddy() != nullptr &&
        buddy()->focusPolicy() == Qt::NoFocus && buddy()->focusProxy() != nullptr) {
        buddy()->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QLabel::event(event);
}
