#pragma once

#include "tests/acceptance/Child.h"

#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// An X server of its own (Xvfb) on a display number nobody else uses, if asked
// with a window manager on it, and the tools that act on it like a user:
// xdotool for the mouse and keyboard, xwininfo for window queries,
// screenshots taken from the server itself.
// Everything started here ends with this object, and also when the test
// process itself dies.
class VirtualDisplay {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;
    // How long anything here waits: long enough for a sanitized build on a
    // loaded machine, so only a broken program waits this long.
    static constexpr int kPatienceMs = Child::kPatienceMs;

    // How the display is set up before any program starts on it.
    struct Setup {
        // The resolution desktops announce through the X resource Xft.dpi;
        // the screen grows with it, as a high-resolution one has more pixels.
        int dpi = 96;
        // A reparenting window manager (openbox) manages the display's windows.
        bool windowManager = false;
        // Bits per pixel of the screen.
        int depth = 24;
        // An Xft.dpi that is not the screen's own, where not 0.
        int announcedDpi = 0;
        // The screen's size in pixels, where it is not the one the resolution gives.
        QSize screen = {};
    };

    VirtualDisplay();
    explicit VirtualDisplay(Setup setup);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when the server did not come up; Error() says why.
    bool Ready() const { return !name_.isEmpty(); }
    const QString& Error() const { return error_; }
    const QString& Name() const { return name_; }
    // The screen's size in pixels.
    QSize Size() const { return screen_; }
    // "running", or how the server ended and what it wrote: for the message
    // of a test whose program could not reach the display.
    QString ServerState() const;
    bool HasWindowManager() const;

    // The environment for programs on this display: no other display, no
    // Qt platform chosen from outside, English (LANG=C.UTF-8) whatever the
    // runner's locale.
    QProcessEnvironment Environment() const;

    // Starts a program on this display, killed with the test process if that
    // dies first; in `environment` if given, else in Environment().
    std::unique_ptr<Child> Start(const QString& program, const QStringList& arguments,
                                 const QProcessEnvironment& environment = {},
                                 Child::Options options = {}) const;

    // Runs a tool to its end; its output, or nothing when it failed.
    std::optional<QString> Run(const QString& tool, const QStringList& arguments) const;

    // Asks until `ready` holds, at growing intervals so that the asking never
    // crowds out the program it waits for; false when patience ran out first.
    static bool WaitUntil(const std::function<bool()>& ready);

    // The visible top-level windows whose title is exactly `title`.
    QList<unsigned long> WindowsTitled(const QString& title) const;
    // Waits until exactly one such window shows; 0 when none did in time.
    unsigned long WaitForWindow(const QString& title) const;
    bool WaitUntilGone(const QString& title) const;
    // Place on the screen and size, border excluded.
    QRect Geometry(unsigned long window) const;
    // What the window manager's frame adds around the window on each side;
    // none without a window manager.
    QMargins FrameExtents(unsigned long window) const;
    // The window with its frame.
    QRect OuterGeometry(unsigned long window) const;
    // Where windows are meant to go: the screen less what panels take.
    QRect WorkArea() const;

    // Gives the window the keyboard, as a window manager does with a new window.
    void Focus(unsigned long window) const;
    // Takes the pointer to `where`; false when the server never had it there.
    [[nodiscard]] bool MovePointer(QPoint where) const;
    // Moves there and clicks: button 1 the first, 2 the middle one. A pointer
    // that never got there is said on standard error, before the click lands
    // elsewhere and the test fails on what it missed.
    void Click(QPoint where, int button = 1) const;
    // Presses the first button at `from` and moves to `to`; lets go once
    // `arrived` holds, or patience runs out. Whether the pointer got there
    // and it held.
    bool Drag(QPoint from, QPoint to, const std::function<bool()>& arrived) const;
    // Turns the mouse wheel over `where` down by `notches`, then tilts it
    // right as often: buttons 5 and 7.
    void WheelDownAndRight(QPoint where, int notches) const;
    void Type(const QString& text) const;
    // Keys in xdotool's names: "Return", "ctrl+a", "alt+d".
    void Key(const QString& keys) const;

    // The whole screen as the server holds it. A look that fails gives a
    // null image and says why on standard error, and in `why` where given.
    QImage Screenshot(QString* why = nullptr) const;

    // Puts the bytes on the clipboard as UTF-8 text, as a program the user
    // copied them from would: xclip, which serves them until it ends.
    // Returns once the clipboard offers them; null when it did not. The
    // "primary" selection is what a middle click pastes.
    std::unique_ptr<QProcess> Copy(const QByteArray& text,
                                   const QString& selection = QStringLiteral("clipboard")) const;
    // Asks the window manager to maximise the window, as its title bar's
    // button does.
    bool Maximize(unsigned long window) const;
    // Returns once the window manager has handled everything asked of it
    // before; false when it did not answer.
    bool WaitForWindowManager() const;

    // Asks the window to close as a window manager does when the user
    // closes it: a WM_DELETE_WINDOW message.
    bool Close(unsigned long window) const;

    // Ends the X server under the programs on it: to them the connection
    // breaks as when it crashes, and it still removes its socket and lock.
    void EndServer();

private:
    bool SetResources(const QByteArray& resources) const;
    QImage Look(QString& failure) const;
    bool StartWindowManager();
    unsigned long Root() const;
    // A 32-bit property of the window, or nothing where it has none.
    std::optional<std::vector<std::uint32_t>> Cardinals(unsigned long window,
                                                        const char* property) const;

    QSize screen_;
    std::unique_ptr<Child> server_;
    std::unique_ptr<Child> windowManager_;
    QString name_;
    QString error_;
};
