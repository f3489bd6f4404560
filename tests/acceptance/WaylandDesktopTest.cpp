// The window's size on Wayland desktops, where the toolkit draws the frame
// itself and the compositor knows the window by the part of its surface the
// program declares the window (xdg_surface.set_window_geometry): title bar
// included, a decoration's shadow not. GNOME keeps the size it is first
// shown; the declarations are read from the protocol log the program writes
// (WAYLAND_DEBUG) on a headless weston, or GNOME's mutter, of the test's own.

#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ScreenVerdict.h"
#include "tests/acceptance/VirtualDisplay.h"

#include "support/CaseName.h"
#include "support/Contrast.h"
#include "support/QtPrinters.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace {

constexpr int kPatienceMs = VirtualDisplay::kPatienceMs;
const QString kSocket = QStringLiteral("figuras-headless");

void DieWithParent() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

std::unique_ptr<QProcess> Start(const QString& program, const QStringList& arguments,
                                const QProcessEnvironment& environment) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setChildProcessModifier(DieWithParent);
    process->start(program, arguments);
    process->waitForStarted(kPatienceMs);
    return process;
}

void End(QProcess& process) {
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kPatienceMs);
    }
}

bool DecorationInstalled(const char* name) {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/wayland-decoration-client/lib%1.so").arg(name));
}

// A session bus of the test's own, for what needs one.
class PrivateSessionBus {
public:
    PrivateSessionBus() {
        process_ = Start(QStringLiteral("dbus-daemon"),
                         {QStringLiteral("--session"), QStringLiteral("--nofork"),
                          QStringLiteral("--print-address=1")},
                         QProcessEnvironment::systemEnvironment());
        address_ = QString::fromLatin1(LineFrom(*process_));
    }
    ~PrivateSessionBus() { End(*process_); }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty where the bus did not start.
    const QString& Address() const { return address_; }

    // The first line the process writes on its standard output.
    static QByteArray LineFrom(QProcess& process) {
        QByteArray said;
        const QDeadlineTimer deadline(kPatienceMs);
        while (!said.contains('\n') &&
               process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            said += process.readAllStandardOutput();
        }
        return said.trimmed();
    }

private:
    std::unique_ptr<QProcess> process_;
    QString address_;
};

// A compositor with no output but memory: the program's window shows
// nowhere, and its sizes show in the protocol log.
class HeadlessCompositor {
public:
    enum Kind { Weston, Mutter };

    explicit HeadlessCompositor(Kind kind) {
        if (!runtime_.isValid() || !home_.isValid()) {
            error_ = QStringLiteral("no runtime folder");
            return;
        }
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        const QStringList size = {
            QStringLiteral("%1x%2").arg(VirtualDisplay::kWidth).arg(VirtualDisplay::kHeight)};
        if (kind == Weston) {
            process_ = Start(QStringLiteral("weston"),
                             {QStringLiteral("--backend=headless-backend.so"),
                              QStringLiteral("--use-pixman"), QStringLiteral("--no-config"),
                              QStringLiteral("--width=%1").arg(VirtualDisplay::kWidth),
                              QStringLiteral("--height=%1").arg(VirtualDisplay::kHeight),
                              QStringLiteral("--socket=") + kSocket},
                             environment);
        } else {
            // GNOME's own compositor, as GNOME 43 and 48 run it; it keeps
            // its settings in memory, and names itself on a bus of its own.
            bus_ = std::make_unique<PrivateSessionBus>();
            if (bus_->Address().isEmpty()) {
                error_ = QStringLiteral("dbus-daemon gave no address");
                return;
            }
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_->Address());
            environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
            process_ =
                Start(QStringLiteral("mutter"),
                      {QStringLiteral("--headless"), QStringLiteral("--wayland"),
                       QStringLiteral("--no-x11"), QStringLiteral("--wayland-display=") + kSocket,
                       QStringLiteral("--virtual-monitor"), size.constFirst()},
                      environment);
        }
        const QDeadlineTimer deadline(kPatienceMs);
        while (!QFileInfo::exists(runtime_.filePath(kSocket))) {
            // Also the pause between looks: it returns early if the compositor ends.
            if (process_->waitForFinished(10) || deadline.hasExpired()) {
                error_ = QStringLiteral("the compositor made no socket; it wrote:\n") +
                         QString::fromLocal8Bit(process_->readAllStandardError());
                return;
            }
        }
    }

    ~HeadlessCompositor() {
        if (process_) {
            process_->terminate();
            if (!process_->waitForFinished(kPatienceMs)) {
                End(*process_);
            }
        }
    }

    HeadlessCompositor(const HeadlessCompositor&) = delete;
    HeadlessCompositor& operator=(const HeadlessCompositor&) = delete;

    bool Ready() const { return error_.isEmpty(); }
    const QString& Error() const { return error_; }

    // Ends the compositor as a session ending does, under its clients.
    bool Stop() {
        process_->terminate();
        return process_->waitForFinished(kPatienceMs);
    }

    // For the program: this compositor, no X display, no session bus, and
    // its protocol log on standard error.
    QProcessEnvironment ClientEnvironment() const {
        QProcessEnvironment environment;
        for (const char* kept : {"PATH", "HOME", "LANG"}) {
            if (qEnvironmentVariableIsSet(kept)) {
                environment.insert(QLatin1String(kept), qEnvironmentVariable(kept));
            }
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        return environment;
    }

private:
    QTemporaryDir runtime_;
    QTemporaryDir home_;
    std::unique_ptr<PrivateSessionBus> bus_;
    std::unique_ptr<QProcess> process_;
    QString error_;
};

// What the program declared its window, and the sizes the compositor gave
// it, up to the first frame it drew; or, where the compositor sizes the
// window (GNOME's does), up to the first size it gave.
struct Declared {
    QList<QSize> sizes;
    QList<QSize> given;
    bool drawn = false;
    // The program's own lines, and the log for a failure's message.
    std::string lines;
    std::string log;
};

Declared Declarations(QProcess& program, bool untilSized) {
    // The log of Qt 6.4 names objects "xdg_surface@13", that of 6.8 "xdg_surface#14".
    static const QRegularExpression geometry(QStringLiteral(
        R"(-> xdg_surface[@#]\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))"));
    static const QRegularExpression configure(
        QStringLiteral(R"(xdg_toplevel[@#]\d+\.configure\((\d+), (\d+),)"));
    static const QRegularExpression attach(QStringLiteral(R"(-> wl_surface[@#]\d+\.attach\()"));
    Declared declared;
    const auto done = [&] { return declared.drawn && (!untilSized || !declared.given.isEmpty()); };
    QByteArray pending;
    const QDeadlineTimer deadline(kPatienceMs);
    while (!done() && !deadline.hasExpired()) {
        if (!program.waitForReadyRead(100) && program.state() == QProcess::NotRunning) {
            break;
        }
        pending += program.readAllStandardError();
        qsizetype end = 0;
        while (!done() && (end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromLocal8Bit(pending.left(end));
            pending.remove(0, end + 1);
            declared.log += line.toStdString() + '\n';
            const QRegularExpressionMatch declaration = geometry.match(line);
            const QRegularExpressionMatch answer = configure.match(line);
            if (line.startsWith(QLatin1String("figuras: "))) {
                declared.lines += line.toStdString() + '\n';
            } else if (declaration.hasMatch()) {
                declared.sizes.append(
                    QSize(declaration.captured(1).toInt(), declaration.captured(2).toInt()));
            } else if (answer.hasMatch() && answer.captured(1) != QLatin1String("0")) {
                declared.given.append(
                    QSize(answer.captured(1).toInt(), answer.captured(2).toInt()));
            } else if (attach.match(line).hasMatch() && !declared.sizes.isEmpty()) {
                declared.drawn = true;
            }
        }
    }
    return declared;
}

// Qt's own decorations: the plain one of every Qt, GNOME's of Qt 6.8 with
// its shadow, and what Qt chooses on GNOME (GNOME's where it has it), on
// weston, which leaves the window the size it declares, and on GNOME's own
// compositor, which gives it the size it first declared.
struct Decoration {
    const char* what;
    HeadlessCompositor::Kind compositor;
    const char* plugin;
    const char* desktop;
    friend void PrintTo(const Decoration& d, std::ostream* os) { *os << d.what; }
};

class DecoratedWindow : public testing::TestWithParam<Decoration> {};

// A race with the frame's drawing gave another first size in some starts,
// so the window is started a few times.
TEST_P(DecoratedWindow, IsDeclaredAtItsOuterSizeFromTheFirstDeclarationOn) {
    const Decoration& row = GetParam();
    if (row.plugin != nullptr && !DecorationInstalled(row.plugin)) {
        GTEST_SKIP() << "Qt " << qVersion() << " has no decoration '" << row.plugin
                     << "' (GNOME's came with Qt 6.8): no decoration here draws a shadow";
    }
    const HeadlessCompositor compositor(row.compositor);
    ASSERT_TRUE(compositor.Ready()) << compositor.Error().toStdString();
    QProcessEnvironment environment = compositor.ClientEnvironment();
    if (row.plugin != nullptr) {
        environment.insert(QStringLiteral("QT_WAYLAND_DECORATION"), QLatin1String(row.plugin));
    }
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QLatin1String(row.desktop));
    const QSize outer = FigurasWindow::Places().Form1.size();
    const bool sized = row.compositor == HeadlessCompositor::Mutter;
    constexpr int kStarts = 8;
    for (int start = 1; start <= kStarts; ++start) {
        const auto program = Start(QStringLiteral(FIGURAS_PROGRAM), {}, environment);
        const Declared declared = Declarations(*program, sized);
        End(*program);
        ASSERT_TRUE(declared.drawn && (!sized || !declared.given.isEmpty()))
            << "start " << start << ": no frame drawn or no size given; the log:\n"
            << declared.log;
        for (const QSize& size : declared.sizes) {
            EXPECT_EQ(size, outer)
                << "start " << start << " declared " << testing::PrintToString(declared.sizes);
        }
        for (const QSize& size : declared.given) {
            EXPECT_EQ(size, outer)
                << "start " << start << " was given " << testing::PrintToString(declared.given);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , DecoratedWindow,
    testing::Values(Decoration{"plain", HeadlessCompositor::Weston, "bradient", "KDE"},
                    Decoration{"GNOME's with a shadow", HeadlessCompositor::Weston, "adwaita",
                               "GNOME"},
                    Decoration{"chosen on GNOME", HeadlessCompositor::Weston, nullptr, "GNOME"},
                    Decoration{"chosen on GNOME by its compositor", HeadlessCompositor::Mutter,
                               nullptr, "GNOME"}),
    CaseName());

// A settings portal that gives GNOME's text size and the colour scheme the
// desktop prefers, on a bus of its own.
class SettingsPortal {
public:
    explicit SettingsPortal(double factor, int colorScheme = 0) {
        if (bus_.Address().isEmpty()) {
            error_ = QStringLiteral("dbus-daemon gave no address");
            return;
        }
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.Address());
        portal_ = Start(QStringLiteral(SETTINGS_PORTAL),
                        {QString::number(factor), QString::number(colorScheme)}, environment);
        if (PrivateSessionBus::LineFrom(*portal_) != "ready") {
            error_ = QStringLiteral("the portal did not start: ") +
                     QString::fromLocal8Bit(portal_->readAllStandardError());
        }
    }

    ~SettingsPortal() {
        if (portal_) {
            End(*portal_);
        }
    }

    SettingsPortal(const SettingsPortal&) = delete;
    SettingsPortal& operator=(const SettingsPortal&) = delete;

    bool Ready() const { return error_.isEmpty(); }
    const QString& Error() const { return error_; }
    const QString& Address() const { return bus_.Address(); }

private:
    PrivateSessionBus bus_;
    std::unique_ptr<QProcess> portal_;
    QString error_;
};

struct TextSize {
    const char* what;
    double factor;
    // The resolution the window scales to.
    int dpi;
    std::string line;
    friend void PrintTo(const TextSize& t, std::ostream* os) { *os << t.what; }
};

class DesktopTextSize : public testing::TestWithParam<TextSize> {};

// GNOME's "Large Text" on Wayland scales the window as the same resolution
// does on X, where GNOME's settings daemon makes it Xft.dpi.
TEST_P(DesktopTextSize, ScalesTheWindowAsTheResolutionDoes) {
    const HeadlessCompositor weston(HeadlessCompositor::Weston);
    ASSERT_TRUE(weston.Ready()) << weston.Error().toStdString();
    const SettingsPortal portal(GetParam().factor);
    ASSERT_TRUE(portal.Ready()) << portal.Error().toStdString();
    QProcessEnvironment environment = weston.ClientEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), portal.Address());
    environment.insert(QStringLiteral("QT_WAYLAND_DECORATION"), QStringLiteral("bradient"));
    const auto program = Start(QStringLiteral(FIGURAS_PROGRAM), {}, environment);
    const Declared declared = Declarations(*program, false);
    End(*program);
    ASSERT_TRUE(declared.drawn) << "no frame drawn; the log:\n" << declared.log;
    EXPECT_EQ(declared.lines, GetParam().line);

    // The same window on X at that resolution, where no frame is drawn.
    const VirtualDisplay display(VirtualDisplay::Setup{.dpi = GetParam().dpi});
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    FigurasWindow onX(display);
    ASSERT_NE(onX.Id(), 0u) << onX.Errors().toStdString();
    EXPECT_EQ(declared.sizes.constLast(), onX.Geometry().size())
        << "declared " << testing::PrintToString(declared.sizes);
}

INSTANTIATE_TEST_SUITE_P(
    , DesktopTextSize,
    testing::Values(TextSize{"normal", 1.0, 96, ""}, TextSize{"large 1_25", 1.25, 120, ""},
                    TextSize{"large 1_5", 1.5, 144, ""},
                    TextSize{"unusable 20", 20.0, 96,
                             "figuras: text-scaling-factor '20' is not a scale from 0.5 to 8; it "
                             "is ignored\n"}),
    CaseName());

// The compositor ending under the program: the program says so in a line of
// its own and ends with exit code 1.
TEST(CompositorEnd, EndsTheProgramWithItsOwnLineAndExitCode1) {
    HeadlessCompositor weston(HeadlessCompositor::Weston);
    ASSERT_TRUE(weston.Ready()) << weston.Error().toStdString();
    QProcessEnvironment environment = weston.ClientEnvironment();
    environment.insert(QStringLiteral("QT_WAYLAND_DECORATION"), QStringLiteral("bradient"));
    const auto program = Start(QStringLiteral(FIGURAS_PROGRAM), {}, environment);
    const Declared declared = Declarations(*program, false);
    ASSERT_TRUE(declared.drawn) << "no frame drawn; the log:\n" << declared.log;

    ASSERT_TRUE(weston.Stop());
    ASSERT_TRUE(program->waitForFinished(kPatienceMs)) << "the program did not end";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 1);
    // All but the protocol log, whose lines begin with their time in brackets.
    std::string lines;
    for (const QByteArray& line : program->readAllStandardError().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('[')) {
            lines += line.toStdString() + '\n';
        }
    }
    EXPECT_EQ(lines,
              "figuras: the connection to the display '" + kSocket.toStdString() + "' was lost\n");
}

// The colour scheme a GNOME desktop prefers, from its settings portal, on X:
// dark where it prefers dark, every text and radio item at least 3 : 1
// against what surrounds it; light otherwise.
struct Preference {
    const char* what;
    int colorScheme;
    bool dark;
    friend void PrintTo(const Preference& p, std::ostream* os) { *os << p.what; }
};

class DesktopColorScheme : public testing::TestWithParam<Preference> {};

// The colour most of the area has, and how far its most contrasting pixel
// stands out from that.
double StandsOut(const QImage& shot, const QRect& area, QColor* background = nullptr) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[shot.pixel(x, y)];
        }
    }
    QRgb most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > counts.value(most)) {
            most = count.key();
        }
    }
    double contrast = 1;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        contrast = std::max(contrast, Contrast(QColor(count.key()), QColor(most)));
    }
    if (background != nullptr) {
        *background = QColor(most);
    }
    return contrast;
}

TEST_P(DesktopColorScheme, ColoursTheWindowWithEveryTextAndItemAtLeastThreeToOne) {
    const SettingsPortal portal(1.0, GetParam().colorScheme);
    ASSERT_TRUE(portal.Ready()) << portal.Error().toStdString();
    const VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    QProcessEnvironment environment = display.Environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), portal.Address());
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    FigurasWindow window(display, environment);
    ASSERT_NE(window.Id(), 0u) << window.Errors().toStdString();
    window.Choose(FigurasWindow::Kind::Retangulo);

    const LayoutPlaces& places = FigurasWindow::Places();
    // Text beside each item's round button, the button itself, and the
    // texts of the labels and buttons the choice shows.
    QList<std::pair<const char*, QRect>> parts;
    constexpr int kIndicator = 16;
    for (const QRect& item : places.items) {
        parts.append({"an item's button", QRect(item.topLeft(), QSize(kIndicator, item.height()))});
        parts.append({"an item's text", item.adjusted(kIndicator, 0, 0, 0)});
    }
    for (const QRect& label :
         {places.lbTopo, places.lbEsquerda, places.lbLargura, places.lbAltura}) {
        parts.append({"a label", label});
    }
    for (const QRect& button : {places.btColorir, places.btDesenhar}) {
        parts.append({"a button's text", button.adjusted(4, 4, -4, -4)});
    }
    const QRect client = window.OnScreen(QRect(QPoint(0, 0), window.Geometry().size()));
    EXPECT_TRUE(WaitForScreen(display, [&](const QImage& shot) -> testing::AssertionResult {
        QColor background;
        StandsOut(shot, client, &background);
        if ((Luminance(background) < 0.2) != GetParam().dark) {
            return testing::AssertionFailure()
                   << "the window's background is " << background.name().toStdString();
        }
        for (const auto& [what, part] : std::as_const(parts)) {
            const double contrast = StandsOut(shot, window.OnScreen(part));
            if (contrast < 3.0) {
                return testing::AssertionFailure() << what << " at " << testing::PrintToString(part)
                                                   << " stands out " << contrast << " : 1 only";
            }
        }
        return testing::AssertionSuccess();
    }));
}

INSTANTIATE_TEST_SUITE_P(, DesktopColorScheme,
                         testing::Values(Preference{"default", 0, false},
                                         Preference{"prefer dark", 1, true},
                                         Preference{"prefer light", 2, false}),
                         CaseName());

} // namespace
