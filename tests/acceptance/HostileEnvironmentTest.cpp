// The program when its surroundings turn against it: a condition it refuses
// to start under, no session bus, its window destroyed by another client,
// the X server gone.

#include "support/CaseName.h"
#include "tests/acceptance/Child.h"
#include "tests/acceptance/ChildSetup.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ProgramOnDisplay.h"
#include "tests/acceptance/SessionBus.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Kind = FigurasWindow::Kind;

// As patient as the driver: a loaded machine is slow, not broken.
constexpr int kPatienceMs = VirtualDisplay::kPatienceMs;
const QString kColorDialogTitle = QStringLiteral("Color");

struct Process {
    pid_t pid;
    std::string name;
};

// Every process below this one. As a subreaper, this process adopts what its
// children leave behind, so a daemon forked off by the program stays in view.
std::vector<Process> Descendants() {
    std::map<pid_t, std::vector<Process>> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const pid_t pid = entry.toInt(&numeric);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!numeric || !stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (open < 0 || close < open || rest.size() < 2) {
            continue;
        }
        children[static_cast<pid_t>(rest[1].toInt())].push_back(
            {pid, line.mid(open + 1, close - open - 1).toStdString()});
    }
    std::vector<Process> found;
    std::vector<pid_t> parents{getpid()};
    while (!parents.empty()) {
        const pid_t parent = parents.back();
        parents.pop_back();
        for (const Process& child : children[parent]) {
            found.push_back(child);
            parents.push_back(child.pid);
        }
    }
    return found;
}

// The names of the processes below this one besides the X server and the
// program, which the test starts itself.
std::string Strangers() {
    std::string names;
    for (const Process& process : Descendants()) {
        if (process.name != "Xvfb" && process.name != "figuras") {
            names += process.name + " ";
        }
    }
    return names;
}

std::string Contents(const QTemporaryDir& folder) {
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
        .join(' ')
        .toStdString();
}

class SessionBusAtStart : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0); }
    // Whatever the program started must not outlive the test, nor linger as
    // a zombie of this process.
    void TearDown() override {
        for (const Process& process : Descendants()) {
            if (process.name != "Xvfb" && process.name != "figuras") {
                kill(process.pid, SIGKILL);
                waitpid(process.pid, nullptr, 0);
            }
        }
    }
};

// Without a session bus the program goes without: no bus daemon started for
// it, no helper forked, nothing written into the home folder.
TEST_F(SessionBusAtStart, NoneIsStartedWhereTheEnvironmentNamesNone) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    QTemporaryDir home;
    QTemporaryDir runtime;
    ASSERT_TRUE(home.isValid() && runtime.isValid());
    QProcessEnvironment environment = display.Environment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    FigurasWindow window(display, environment);
    ASSERT_NE(window.Id(), 0u) << window.Errors().toStdString();
    // The toolkit looks for the bus while the window is made, before it shows.
    EXPECT_EQ(Strangers(), "");
    EXPECT_EQ(Contents(home), "");

    ASSERT_TRUE(window.Close());
    EXPECT_EQ(window.Ending().toStdString(), "exit code 0");
    EXPECT_EQ(Strangers(), "");
    EXPECT_EQ(Contents(home), "");
}

// A user's own bus at $XDG_RUNTIME_DIR/bus is there already, for the
// environment to name or not: the program uses it as it would a named one.
TEST_F(SessionBusAtStart, TheUsersOwnIsUsedWhereTheEnvironmentNamesNone) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const SessionBus bus(QStringLiteral("unix:path=%1/bus").arg(runtime.path()));
    ASSERT_TRUE(bus.Ready()) << bus.Error().toStdString();
    QProcessEnvironment environment = display.Environment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    FigurasWindow window(display, environment);
    ASSERT_NE(window.Id(), 0u) << window.Errors().toStdString();
    const auto names = bus.Send({QStringLiteral("--print-reply"),
                                 QStringLiteral("--dest=org.freedesktop.DBus"),
                                 QStringLiteral("/org/freedesktop/DBus"),
                                 QStringLiteral("org.freedesktop.DBus.ListNames")});
    ASSERT_TRUE(names.has_value());
    // Connected: the program, and dbus-send asking.
    EXPECT_EQ(names->count("\":1."), 2) << names->toStdString();
}

// Each condition the program refuses to start under, made with all else as
// it should be: one line on standard error, exit code 1, and no core file
// or anything else left in its working folder. A row starts an X server
// only where the program is to meet one. What the plan alone refuses (the
// limits, no display named) is proved by the plan's rows; one of them here
// goes the whole way.
struct Refusal {
    const char* what;
    // The bits per pixel of the display the row starts; none where 0.
    int depth;
    // Makes the environment hostile, with files in `scratch` where it needs
    // them; returns the program to start, "" where that failed.
    QString (*setUp)(QProcessEnvironment& environment, const QString& scratch);
    // The line after "figuras: ", as a regular expression.
    const char* line;
    friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }
};

QString Program(QProcessEnvironment&, const QString&) {
    return QStringLiteral(FIGURAS_PROGRAM);
}

// A display number no server on this machine uses: far above those servers
// pick for themselves, and without a socket.
QString DisplayWithoutServer(QProcessEnvironment& environment, const QString&) {
    int number = 60999;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
        ++number;
    }
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(number));
    return QStringLiteral(FIGURAS_PROGRAM);
}

QString WaylandWithoutCompositor(QProcessEnvironment& environment, const QString& scratch) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch);
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("nobody"));
    return QStringLiteral(FIGURAS_PROGRAM);
}

QString NoSuchPlatform(QProcessEnvironment& environment, const QString&) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonesuch"));
    return QStringLiteral(FIGURAS_PROGRAM);
}

// The program in a folder of its own, whose qt.conf points the toolkit at a
// plugin folder holding only the X plugin, with one of the libraries it needs
// renamed to one no system has, as when a package is missing.
QString XPluginMissingALibrary(QProcessEnvironment&, const QString& scratch) {
    const QString platforms = scratch + QStringLiteral("/plugins/platforms");
    QFile plugin(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                 QStringLiteral("/platforms/libqxcb.so"));
    QFile broken(platforms + QStringLiteral("/libqxcb.so"));
    QFile conf(scratch + QStringLiteral("/qt.conf"));
    const QString program = scratch + QStringLiteral("/figuras");
    if (!QDir().mkpath(platforms) || !plugin.open(QIODevice::ReadOnly) ||
        !broken.open(QIODevice::WriteOnly) || !conf.open(QIODevice::WriteOnly) ||
        !QFile::copy(QStringLiteral(FIGURAS_PROGRAM), program)) {
        return {};
    }
    QByteArray bytes = plugin.readAll();
    if (!bytes.contains("libQt6XcbQpa.so")) {
        return {};
    }
    broken.write(bytes.replace("libQt6XcbQpa.so", "libQt6XcbQpz.so"));
    conf.write("[Paths]\nPlugins=plugins\n");
    return program;
}

class RefusedStart : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedStart, EndsWithItsOneLineAndExitCode1AndNoCore) {
    const Refusal& row = GetParam();
    std::optional<VirtualDisplay> display;
    QProcessEnvironment environment = Child::Only({"PATH", "HOME", "LANG"});
    if (row.depth != 0) {
        display.emplace(VirtualDisplay::Setup{.depth = row.depth});
        ASSERT_TRUE(display->Ready()) << display->Error().toStdString();
        environment = display->Environment();
    }
    QTemporaryDir scratch;
    QTemporaryDir workingDir;
    ASSERT_TRUE(scratch.isValid() && workingDir.isValid());
    const QString program = row.setUp(environment, scratch.path());
    ASSERT_FALSE(program.isEmpty());

    Child figuras(program, {}, environment,
                  Child::Options{.workingDirectory = workingDir.path(),
                                 .beforeExec = [] { AllowCoreFiles(); }});
    ASSERT_TRUE(figuras.Error().isEmpty()) << figuras.Error().toStdString();
    ASSERT_TRUE(figuras.waitForFinished(kPatienceMs));
    const QString errors = QString::fromLocal8Bit(figuras.readAllStandardError());
    EXPECT_EQ(figuras.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(figuras.exitCode(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^figuras: %1\n$").arg(QLatin1String(row.line)))
                    .match(errors)
                    .hasMatch())
        << errors.toStdString();
    EXPECT_EQ(QDir(workingDir.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                  .join(' ')
                  .toStdString(),
              "");
}

INSTANTIATE_TEST_SUITE_P(
    , RefusedStart,
    testing::Values(
        Refusal{"8-bit display", 8, Program,
                "the display has 8 bits per pixel; at least 15 are needed"},
        Refusal{"display without server", 0, DisplayWithoutServer,
                "cannot open display ':[0-9]+'"},
        Refusal{"Wayland without compositor", 0, WaylandWithoutCompositor,
                "cannot open Wayland display 'nobody'"},
        Refusal{"no such platform", 0, NoSuchPlatform,
                "no plugin for the Qt platform 'nonesuch'; available platforms: (.+, )?xcb(, .+)?"},
        Refusal{"X plugin missing a library", 24, XPluginMissingALibrary,
                "the Qt platform 'xcb' cannot start: libQt6XcbQpz\\.so\\.6: cannot open shared "
                "object file: No such file or directory; available platforms: xcb"}),
    CaseName());

// Destroyed by another client (what "xdotool windowclose" does), the window
// is gone for good; the program ends as if it had been closed.
struct Destruction {
    const char* what;
    std::function<void(const VirtualDisplay&, const FigurasWindow&)> before;
    friend void PrintTo(const Destruction& d, std::ostream* os) { *os << d.what; }
};

class OutsideDestruction : public ProgramOnDisplay,
                           public testing::WithParamInterface<Destruction> {};

TEST_P(OutsideDestruction, EndsTheProgramWithExitCode0) {
    GetParam().before(display_, *window_);

    ASSERT_TRUE(display_.Run(QStringLiteral("xdotool"),
                             {QStringLiteral("windowclose"), QString::number(window_->Id())}));
    EXPECT_TRUE(window_->WaitUntilEnded()) << window_->Errors().toStdString();
    EXPECT_EQ(window_->Ending().toStdString(), "exit code 0");
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutsideDestruction,
    testing::Values(Destruction{"Idle", [](const VirtualDisplay&, const FigurasWindow&) {}},
                    Destruction{"WithTheColourDialogOpen",
                                [](const VirtualDisplay& display, const FigurasWindow& window) {
                                    window.Choose(Kind::Retangulo);
                                    window.Press(FigurasWindow::Places().btColorir);
                                    ASSERT_NE(display.WaitForWindow(kColorDialogTitle), 0u);
                                }}),
    CaseName());

// A dialog destroyed by another client can never be answered: it counts as
// cancelled, and the window takes commands again.
TEST_F(OutsideDestruction, OfTheColourDialogCountsAsCancelled) {
    window_->Choose(Kind::Retangulo);
    window_->Press(FigurasWindow::Places().btColorir);
    const unsigned long dialog = display_.WaitForWindow(kColorDialogTitle);
    ASSERT_NE(dialog, 0u);

    ASSERT_TRUE(display_.Run(QStringLiteral("xdotool"),
                             {QStringLiteral("windowclose"), QString::number(dialog)}));
    ASSERT_TRUE(display_.WaitUntilGone(kColorDialogTitle));
    // Elsewhere on the button: a synchronous move to where the pointer is
    // already waits for a motion that never comes.
    display_.Click(window_->OnScreen(FigurasWindow::Places().btColorir.center() + QPoint(10, 0)));
    EXPECT_NE(display_.WaitForWindow(kColorDialogTitle), 0u);
    EXPECT_TRUE(window_->Running());
}

} // namespace
