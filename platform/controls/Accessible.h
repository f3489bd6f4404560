#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

// Screen readers see a widget through the interface Qt makes for its class.
// Where one of ours needs another role, value or state, its constructor calls
// this: the first call puts a maker of `Interface` for widgets of class
// `Widget` ahead of Qt's own makers. The toolkit forgets its makers with its
// application object, so the next one is given the maker again.
template <class Widget, class Interface> void UseAccessibleInterface() {
    static bool installed = false;
    if (installed) {
        return;
    }
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        auto* widget = dynamic_cast<Widget*>(object);
        return widget != nullptr ? new Interface(widget) : nullptr;
    });
    installed = true;
    qAddPostRoutine([] { installed = false; });
}

// A widget that differs from Qt's view of it only in its role.
template <QAccessible::Role R> class AccessibleWithRole : public QAccessibleWidget {
public:
    explicit AccessibleWithRole(QWidget* widget) : QAccessibleWidget(widget, R) {}
};
