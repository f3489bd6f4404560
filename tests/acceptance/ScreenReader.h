#pragma once

#include "tests/acceptance/Child.h"
#include "tests/acceptance/SessionBus.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The kind the tests choose, as the window and a screen reader name it.
inline const QString kRetangulo = QString::fromUtf8("Ret\xC3\xA2ngulo");

// What a screen reader finds of a program: a D-Bus session bus of its own
// with the accessibility bus on it (at-spi2-core), and a reader that walks a
// program's accessible tree through AT-SPI and acts on it. Everything
// started here ends with this object, and also when the test process dies.
class ScreenReader {
public:
    // One accessible object as AT-SPI gives it.
    struct Node {
        int depth = 0;
        QString role;
        QString name;
        QString description;
        // What it holds, where it holds text.
        QString text;
        QStringList states;
        QStringList actions;
        std::optional<double> value;
        std::optional<double> minimum;
        std::optional<double> maximum;

        bool Has(const char* state) const { return states.contains(QLatin1String(state)); }
    };
    using Tree = std::vector<Node>;

    explicit ScreenReader(const VirtualDisplay& display);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // False when the buses did not come up; Error() says why.
    bool Ready() const { return ready_; }
    // Why the last step failed.
    const QString& Error() const { return error_; }

    // What a program needs besides the display to be seen: the session bus,
    // and accessibility on without a screen reader asking for it.
    QProcessEnvironment Environment() const;
    // The session bus alone, as on a desktop: whether a program joins the
    // accessibility bus is up to it and to the status below.
    QProcessEnvironment DesktopEnvironment() const;
    // The accessibility status the bus announces (org.a11y.Status IsEnabled,
    // and ScreenReaderEnabled where the bus has it): a screen reader sets it
    // on as it starts. It starts off, and it is this bus's own: the user's
    // settings keep theirs.
    bool SetStatus(bool on);

    // Every object of the program's tree, each after its parent; empty when
    // the program is not on the accessibility bus.
    Tree Read(qint64 pid) const;
    // Reads the tree until `wanted` holds for it or patience runs out; the
    // last tree read, to check and to report.
    Tree WaitFor(qint64 pid, const std::function<bool(const Tree&)>& wanted) const;

    // On the first object of that role and name; false, with Error(), when it failed.
    bool Act(qint64 pid, const QString& role, const QString& name, const QString& action) const;
    bool SetText(qint64 pid, const QString& role, const QString& name, const QString& text) const;
    bool SetValue(qint64 pid, const QString& role, const QString& name, double value) const;

private:
    bool StartBuses();
    // dbus-send on the session bus; its reply, or nothing when it failed.
    std::optional<QByteArray> Send(const QStringList& arguments) const;
    std::optional<QByteArray> Reader(qint64 pid, const QStringList& command) const;
    bool Command(qint64 pid, const QStringList& command) const;

    const VirtualDisplay& display_;
    QTemporaryDir runtime_;
    SessionBus sessionBus_;
    std::unique_ptr<Child> accessibilityBus_;
    bool ready_ = false;
    mutable QString error_;
};

// The first object of that role and name, if any.
const ScreenReader::Node* Find(const ScreenReader::Tree& tree, const QString& role,
                               const QString& name);
