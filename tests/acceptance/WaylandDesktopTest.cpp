// The window's size on Wayland desktops, where the toolkit draws the frame
// itself and the compositor knows the window by the part of its surface the
// program declares the window (xdg_surface.set_window_geometry): title bar
// included, a decoration's shadow not. GNOME keeps the size it is first
// shown; the declarations are read from the protocol log the program writes
// (WAYLAND_DEBUG) on a headless weston, or GNOME's mutter, of the test's own.

#include "tests/acceptance/Child.h"
#include "tests/acceptance/Compositor.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ScreenVerdict.h"
#include "tests/acceptance/SessionBus.h"
#include "tests/acceptance/VirtualDisplay.h"

#include "support/CaseName.h"
#include "support/Contrast.h"
#include "support/QtPrinters.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr int kPatienceMs = VirtualDisplay::kPatienceMs;

bool DecorationInstalled(const char* name) {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/wayland-decoration-client/lib%1.so").arg(name));
}

// For the program on a headless compositor: its protocol log on standard error.
QProcessEnvironment Logged(QProcessEnvironment environment) {
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    return environment;
}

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
    Compositor::Kind compositor;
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
    const Compositor compositor(Compositor::Setup{.kind = row.compositor});
    ASSERT_TRUE(compositor.Ready()) << compositor.Error().toStdString();
    QProcessEnvironment environment = Logged(compositor.ClientEnvironment());
    if (row.plugin != nullptr) {
        environment.insert(QStringLiteral("QT_WAYLAND_DECORATION"), QLatin1String(row.plugin));
    }
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QLatin1String(row.desktop));
    const QSize outer = FigurasWindow::Places().Form1.size();
    const bool sized = row.compositor == Compositor::Kind::Mutter;
    constexpr int kStarts = 8;
    for (int start = 1; start <= kStarts; ++start) {
        Child program(QStringLiteral(FIGURAS_PROGRAM), {}, environment);
        const Declared declared = Declarations(program, sized);
        program.Kill();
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
    testing::Values(Decoration{"plain", Compositor::Kind::Weston, "bradient", "KDE"},
                    Decoration{"GNOME's with a shadow", Compositor::Kind::Weston, "adwaita",
                               "GNOME"},
                    Decoration{"chosen on GNOME", Compositor::Kind::Weston, nullptr, "GNOME"},
                    Decoration{"chosen on GNOME by its compositor", Compositor::Kind::Mutter,
                               nullptr, "GNOME"}),
    CaseName());

// A settings portal that gives GNOME's text size and the colour scheme the
// desktop prefers, on a bus of its own.
class SettingsPortal {
public:
    explicit SettingsPortal(double factor, int colorScheme = 0) {
        if (!bus_.Ready()) {
            error_ = bus_.Error();
            return;
        }
        portal_ = std::make_unique<Child>(QStringLiteral(SETTINGS_PORTAL),
                                          QStringList{QString::number(factor),
                                                      QString::number(colorScheme)},
                                          bus_.Joined(Child::Only({"PATH"})));
        if (portal_->FirstLine() != "ready") {
            error_ = QStringLiteral("the portal did not start: ") + portal_->Written();
        }
    }

    bool Ready() const { return error_.isEmpty(); }
    const QString& Error() const { return error_; }
    const SessionBus& Bus() const { return bus_; }

private:
    SessionBus bus_;
    std::unique_ptr<Child> portal_;
    QString error_;
};

struct TextSize {
    const char* what;
    double factor;
    // The resolution the window scales to.
    int dpi;
    std::string line;
    // More of the desktop, word by word: NAME=VALUE a variable of the
    // program's; "beside X" an X server too, named by DISPLAY, with an
    // Xft.dpi of 1000, in a Wayland session that lets the toolkit choose;
    // "open" the runtime folder, holding the compositor's socket, open to
    // others (mode 0755).
    const char* desktop = "";
    friend void PrintTo(const TextSize& t, std::ostream* os) { *os << t.what; }
};

class DesktopTextSize : public testing::TestWithParam<TextSize> {};

// GNOME's "Large Text" on Wayland scales the window as the same resolution
// does on X, where GNOME's settings daemon makes it Xft.dpi; a resolution
// the user forces comes first, and X's sources count on X only.
TEST_P(DesktopTextSize, ScalesTheWindowAsTheResolutionDoes) {
    const Compositor weston(Compositor::Setup{});
    ASSERT_TRUE(weston.Ready()) << weston.Error().toStdString();
    const SettingsPortal portal(GetParam().factor);
    ASSERT_TRUE(portal.Ready()) << portal.Error().toStdString();
    QProcessEnvironment environment = portal.Bus().Joined(Logged(weston.ClientEnvironment()));
    environment.insert(QStringLiteral("QT_WAYLAND_DECORATION"), QStringLiteral("bradient"));
    std::optional<VirtualDisplay> besides;
    for (const QString& word : QString::fromLatin1(GetParam().desktop).split(u' ', Qt::SkipEmptyParts)) {
        if (word == QLatin1String("X")) {
            besides.emplace(VirtualDisplay::Setup{.announcedDpi = 1000});
            ASSERT_TRUE(besides->Ready()) << besides->Error().toStdString();
            environment.insert(QStringLiteral("DISPLAY"), besides->Name());
            environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        } else if (word == QLatin1String("open")) {
            ASSERT_TRUE(QFile::setPermissions(
                environment.value(QStringLiteral("XDG_RUNTIME_DIR")),
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        } else if (word.contains(u'=')) {
            environment.insert(word.section(u'=', 0, 0), word.section(u'=', 1));
        }
    }
    Child program(QStringLiteral(FIGURAS_PROGRAM), {}, environment);
    const Declared declared = Declarations(program, false);
    program.Kill();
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
                             "is ignored\n"},
                    TextSize{"forced 96 over large 1_5", 1.5, 96, "", "QT_WAYLAND_FORCE_DPI=96"},
                    TextSize{"forced 1000 beside X", 1.0, 96,
                             "figuras: QT_WAYLAND_FORCE_DPI '1000' is not a resolution from 48 to "
                             "768; it is ignored\n",
                             "beside X QT_WAYLAND_FORCE_DPI=1000"},
                    TextSize{"runtime folder open to others", 1.0, 96, "", "open"}),
    CaseName());

// The compositor ending under the program: the program says so in a line of
// its own and ends with exit code 1.
TEST(CompositorEnd, EndsTheProgramWithItsOwnLineAndExitCode1) {
    Compositor weston(Compositor::Setup{});
    ASSERT_TRUE(weston.Ready()) << weston.Error().toStdString();
    QProcessEnvironment environment = Logged(weston.ClientEnvironment());
    environment.insert(QStringLiteral("QT_WAYLAND_DECORATION"), QStringLiteral("bradient"));
    Child program(QStringLiteral(FIGURAS_PROGRAM), {}, environment);
    const Declared declared = Declarations(program, false);
    ASSERT_TRUE(declared.drawn) << "no frame drawn; the log:\n" << declared.log;

    weston.Stop();
    ASSERT_TRUE(program.waitForFinished(kPatienceMs)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    // All but the protocol log, whose lines begin with their time in brackets.
    std::string lines;
    for (const QByteArray& line : program.readAllStandardError().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('[')) {
            lines += line.toStdString() + '\n';
        }
    }
    EXPECT_EQ(lines, "figuras: the connection to the display '" +
                         environment.value(QStringLiteral("WAYLAND_DISPLAY")).toStdString() +
                         "' was lost\n");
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
    QProcessEnvironment environment = portal.Bus().Joined(display.Environment());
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
