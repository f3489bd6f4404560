#pragma once

#include "tests/acceptance/Child.h"
#include "tests/acceptance/SessionBus.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// A Wayland compositor of the test's own, in a runtime folder of its own:
// headless, where the program's windows show nowhere and their sizes show
// in the protocol log, or nested in a window on a virtual display, where the
// display's screen shows what it composes and the display's input reaches
// it. Weston, or GNOME's mutter (headless only) on a session bus of its own.
class Compositor {
public:
    enum class Kind { Weston, Mutter };

    struct Setup {
        Kind kind = Kind::Weston;
        // Nested on this display; headless where null.
        const VirtualDisplay* display = nullptr;
        // Each of the output's pixels is this many of the screen's across.
        int scale = 1;
        // weston.ini's text; weston reads no configuration where empty.
        QByteArray westonConfig = {};
    };

    explicit Compositor(Setup setup);
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // False when it made no socket; Error() says why.
    bool Ready() const { return error_.isEmpty(); }
    const QString& Error() const { return error_; }
    bool Running() { return compositor_ && compositor_->Running(); }
    // Ends it as a session's end does, under its clients.
    void Stop() {
        if (compositor_) {
            compositor_->Stop();
        }
    }
    // What it wrote on standard error so far.
    QString Written() { return compositor_ ? compositor_->Written() : QString(); }

    // For a program on it: this compositor, no X display to fall back to and
    // no session bus, Qt on Wayland, and of the test's environment only
    // PATH and HOME, and the English the tests read (LANG=C.UTF-8).
    QProcessEnvironment ClientEnvironment() const;

private:
    void WaitForSocket();

    QTemporaryDir runtime_;
    QTemporaryDir home_;
    std::unique_ptr<SessionBus> bus_;
    std::unique_ptr<Child> compositor_;
    QString error_;
};
