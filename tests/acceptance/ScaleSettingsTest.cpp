// Every way a user sets a scale gives the whole window at that scale: the
// X resource Xft.dpi, the settings daemon's Xft/DPI, and the toolkit's
// QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS, which the program takes over. The window, its
// text, its radio indicators and the error box's icon all grow by the same
// ratio; none of them is cancelled out or left at its 96-dpi size.

#include "tests/acceptance/ErrorBoxOnScreen.h"
#include "tests/acceptance/FailedTestScreenshot.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/LayoutScale.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "tests/support/QtPrinters.h"

#include "support/CaseName.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Kind = FigurasWindow::Kind;

struct Setting {
    const char* what;
    int dpi;
    const char* variable;
    const char* value;
    friend void PrintTo(const Setting& s, std::ostream* os) { *os << s.what; }
};

// What a user sees of the scale.
struct Seen {
    QSize window;
    // The round button of the first item, across.
    int indicator = 0;
    // The error box's red icon, across.
    int icon = 0;
};

bool Red(QRgb pixel) {
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// The run of columns from the left of `area` that hold anything but `face`,
// up to the first column that is all face again.
int FirstInkWidth(const QImage& shot, const QRect& area, QRgb face) {
    int first = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool ink = false;
        for (int y = area.top(); y <= area.bottom() && !ink; ++y) {
            ink = shot.pixel(x, y) != face;
        }
        if (ink && first < 0) {
            first = x;
        } else if (!ink && first >= 0) {
            return x - first;
        }
    }
    return 0;
}

int RedWidth(const QImage& shot) {
    int left = shot.width();
    int right = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (Red(shot.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right >= left ? right - left + 1 : 0;
}

class ScaleSettings : public testing::TestWithParam<Setting> {
protected:
    void TearDown() override { KeepScreenshotOfFailedTest(last_); }

    // The program on a display of this resolution, large enough for the
    // window at 200 %, in this environment.
    std::optional<Seen> Look(int dpi, const char* variable, const char* value, int scaleDpi) {
        VirtualDisplay display(VirtualDisplay::Setup{.dpi = dpi, .screen = QSize(2048, 1536)});
        if (!display.Ready()) {
            ADD_FAILURE() << display.Error().toStdString();
            return std::nullopt;
        }
        QProcessEnvironment environment = display.Environment();
        if (variable != nullptr) {
            environment.insert(QLatin1String(variable), QLatin1String(value));
        }
        FigurasWindow window(display, environment);
        if (window.Id() == 0) {
            ADD_FAILURE() << "no window: " << window.Errors().toStdString();
            return std::nullopt;
        }
        const LayoutScale scale(scaleDpi);
        const LayoutPlaces& places = FigurasWindow::Places();
        Seen seen;
        seen.window = window.Geometry().size();
        last_ = display.Screenshot();
        const QRgb face = last_.pixel(window.OnScreen(QPoint(4, 4)));
        // Across the first item's middle, from just inside the group's frame.
        const QRect group = scale.Of(places.rgTiposFiguras);
        const int middle = scale.Edge(places.items[0].center().y());
        seen.indicator = FirstInkWidth(
            last_, window.OnScreen(QRect(group.left() + 2, middle - 1, group.width() / 2, 3)),
            face);

        display.Click(window.OnScreen(scale.Of(FigurasWindow::ItemButton(Kind::Retangulo))));
        // Nothing in the boxes: drawing reports the empty number.
        const QPoint desenhar = window.OnScreen(scale.Of(places.btDesenhar).center());
        VirtualDisplay::WaitUntil([&] {
            display.Click(desenhar);
            return display.WaitForWindow(kErrorBoxTitle) != 0;
        });
        VirtualDisplay::WaitUntil([&] {
            last_ = display.Screenshot();
            seen.icon = RedWidth(last_);
            return seen.icon > 0;
        });
        return seen;
    }

    QImage last_;
};

TEST_P(ScaleSettings, GrowTheWholeWindowItsIndicatorsAndItsIconsAlike) {
    const std::optional<Seen> design = Look(96, nullptr, nullptr, 96);
    ASSERT_TRUE(design.has_value());
    const std::optional<Seen> scaled =
        Look(GetParam().dpi, GetParam().variable, GetParam().value, 192);
    ASSERT_TRUE(scaled.has_value());

    const LayoutScale scale(192);
    const QSize outer = FigurasWindow::Places().Form1.size();
    EXPECT_EQ(scaled->window, QSize(scale.Edge(outer.width()), scale.Edge(outer.height())));
    ASSERT_GT(design->indicator, 0);
    ASSERT_GT(design->icon, 0);
    EXPECT_NEAR(scaled->indicator, scale.Edge(design->indicator), 2)
        << "the radio indicator is " << scaled->indicator << " across, " << design->indicator
        << " at 96 dpi";
    EXPECT_NEAR(scaled->icon, scale.Edge(design->icon), 3)
        << "the error icon is " << scaled->icon << " across, " << design->icon << " at 96 dpi";
}

INSTANTIATE_TEST_SUITE_P(Ways, ScaleSettings,
                         testing::Values(Setting{"XftDpi192", 192, nullptr, nullptr},
                                         Setting{"QtScreenScaleFactors2", 96,
                                                 "QT_SCREEN_SCALE_FACTORS", "2"},
                                         Setting{"QtScaleFactor2", 96, "QT_SCALE_FACTOR", "2"}),
                         [](const auto& info) { return std::string(info.param.what); });

// A desktop's settings daemon (xsettingsd here) publishes the resolution
// as Xft/DPI, in 1024ths, which the toolkit takes before the Xft.dpi
// resource; an integer setting, or a string one the toolkit reads as a
// number. It passes the same guard as every source: one no screen has is
// passed over with one line, for the resource or 96.
struct DaemonResolution {
    const char* what;
    // Xft.dpi, where not 0.
    int resource;
    // Xft/DPI as the daemon's configuration gives it: a number, or a string
    // in quotes.
    const char* daemon;
    // The resolution the window comes up at, and the program's line about it.
    int dpi;
    const char* line;
    friend void PrintTo(const DaemonResolution& r, std::ostream* os) { *os << r.what; }
};

// xsettingsd on the display, publishing what its configuration file says,
// again each time it is told to.
class XSettingsDaemon {
public:
    XSettingsDaemon(const VirtualDisplay& display, const QByteArray& dpi) {
        if (!folder_.isValid() || !Configure(dpi)) {
            error_ = QStringLiteral("no configuration file");
            return;
        }
        daemon_ = display.Start(QStringLiteral("xsettingsd"), {QStringLiteral("--config"), Config()});
        daemon_->setReadChannel(QProcess::StandardError);
        QByteArray said;
        const QDeadlineTimer deadline(VirtualDisplay::kPatienceMs);
        while (!said.contains("Took ownership") &&
               daemon_->waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            said += daemon_->readAllStandardError();
        }
        if (!said.contains("Took ownership")) {
            error_ = QStringLiteral("xsettingsd did not start: ") + QString::fromLocal8Bit(said);
        }
    }

    const QString& Error() const { return error_; }
    QString Config() const { return folder_.filePath(QStringLiteral("xsettingsd.conf")); }
    qint64 Pid() const { return daemon_->processId(); }

    // Writes Xft/DPI into a file `name` beside the configuration.
    bool Configure(const QByteArray& dpi, const QString& name = QStringLiteral("xsettingsd.conf")) {
        QFile file(folder_.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("Xft/DPI " + dpi + "\n") > 0;
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<QProcess> daemon_;
    QString error_;
};

std::string OwnLines(const QString& errors) {
    return errors.split(u'\n')
        .filter(QRegularExpression(QStringLiteral("^figuras: ")))
        .join(u'\n')
        .toStdString();
}

class SettingsDaemon : public testing::TestWithParam<DaemonResolution> {};

TEST_P(SettingsDaemon, GivesTheWindowItsResolutionWithinTheGuard) {
    const DaemonResolution& row = GetParam();
    VirtualDisplay display(
        VirtualDisplay::Setup{.announcedDpi = row.resource, .screen = QSize(2048, 1536)});
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    const XSettingsDaemon daemon(display, row.daemon);
    ASSERT_TRUE(daemon.Error().isEmpty()) << daemon.Error().toStdString();

    FigurasWindow window(display);
    ASSERT_NE(window.Id(), 0u) << window.Errors().toStdString();
    const LayoutScale scale(row.dpi);
    const QSize outer = FigurasWindow::Places().Form1.size();
    EXPECT_EQ(window.Geometry().size(),
              QSize(scale.Edge(outer.width()), scale.Edge(outer.height())));
    ASSERT_TRUE(window.Close());
    EXPECT_EQ(OwnLines(window.Errors()), row.line);
}

INSTANTIATE_TEST_SUITE_P(
    , SettingsDaemon,
    testing::Values(
        DaemonResolution{"daemon 144", 0, "147456", 144, ""},
        DaemonResolution{"daemon 144 before the resource 96", 96, "147456", 144, ""},
        DaemonResolution{"daemon 20", 0, "20480", 96,
                         "figuras: Xft/DPI '20480' is not a resolution from 48 to 768 in 1024ths; "
                         "it is ignored"},
        DaemonResolution{"daemon 1000", 0, "1024000", 96,
                         "figuras: Xft/DPI '1024000' is not a resolution from 48 to 768 in "
                         "1024ths; it is ignored"},
        DaemonResolution{"daemon 1000 then the resource 144", 144, "1024000", 144,
                         "figuras: Xft/DPI '1024000' is not a resolution from 48 to 768 in "
                         "1024ths; it is ignored"},
        DaemonResolution{"daemon string 144", 0, "\"147456\"", 144, ""},
        DaemonResolution{"daemon string 9999999", 0, "\"9999999\"", 96,
                         "figuras: Xft/DPI '9999999' is not a resolution from 48 to 768 in "
                         "1024ths; it is ignored"}),
    CaseName());

// The daemon turns Xft/DPI from 96 to 10,000 and back as fast as it can
// while the program starts, again and again: whatever it published when the
// program looked, the window comes up at 96, with at most the line about
// 10,000. The toolkit, told the resolution, reads nothing later.
TEST(SettingsDaemonChanging, NeverReachesTheWindowUnguarded) {
    VirtualDisplay display(VirtualDisplay::Setup{.screen = QSize(2048, 1536)});
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    XSettingsDaemon daemon(display, "98304");
    ASSERT_TRUE(daemon.Error().isEmpty()) << daemon.Error().toStdString();
    const QString low = daemon.Config() + QStringLiteral(".96");
    const QString high = daemon.Config() + QStringLiteral(".10000");
    ASSERT_TRUE(daemon.Configure("98304", QFileInfo(low).fileName()) &&
                daemon.Configure("10240000", QFileInfo(high).fileName()));
    const auto changes = display.Start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("while cp \"$1\" \"$3\" && kill -HUP \"$4\" && cp \"$2\" \"$3\" && "
                        "kill -HUP \"$4\"; do :; done"),
         QStringLiteral("sh"), low, high, daemon.Config(), QString::number(daemon.Pid())});
    const QSize designed = FigurasWindow::Places().Form1.size();
    const std::string line = "figuras: Xft/DPI '10240000' is not a resolution from 48 to 768 in "
                             "1024ths; it is ignored";
    int unguarded = 0;
    for (int start = 0; start < 20; ++start) {
        FigurasWindow window(display);
        ASSERT_NE(window.Id(), 0u) << window.Errors().toStdString();
        const QSize size = window.Geometry().size();
        const std::string lines = OwnLines(window.Errors());
        unguarded += size != designed ? 1 : 0;
        EXPECT_TRUE(lines.empty() || lines == line) << "start " << start << ": " << lines;
        ASSERT_TRUE(window.Close());
    }
    EXPECT_EQ(unguarded, 0) << "of 20 starts";
    ASSERT_EQ(changes->state(), QProcess::Running) << "the changes stopped";
}

} // namespace
