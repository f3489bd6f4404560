#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

// Answers each window of type T once it shows, from within its modal loop,
// as a user at the screen would: the tests see a dialog as the user does,
// by its window, and need nothing of the program's to reach it.
template <typename T> class WhenShown : public QObject {
public:
    explicit WhenShown(std::function<void(T&)> answer) : answer_(std::move(answer)) {
        QApplication::instance()->installEventFilter(this);
    }
    WhenShown(const WhenShown&) = delete;
    WhenShown& operator=(const WhenShown&) = delete;
    ~WhenShown() override = default;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = dynamic_cast<T*>(watched);
            if (window != nullptr && window->isWindow()) {
                // Queued, so that it runs once the dialog's own loop turns.
                QMetaObject::invokeMethod(
                    window, [this, window] { answer_(*window); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<void(T&)> answer_;
};
