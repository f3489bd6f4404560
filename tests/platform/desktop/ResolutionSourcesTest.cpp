/*
 * Checks which desktop setting ChooseResolution takes for the window's resolution in dots per
 * inch, and what it says about those it cannot use. A row of the table names the platform and the
 * value of each source; the test copies the values into a ResolutionSources, leaves out those that
 * are absent, and compares the chosen resolution and the lines with the row. The expected lines
 * are built once from shared constants, so that a row only has to name them.
 */
#include "platform/desktop/ScaleSettings.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr bool kX11 = false;
constexpr bool kWayland = true;
// A source that is not there, which differs from one that is there and unusable: an absent one
// leaves no line, while an Xft.dpi of 1000 leaves one. Text that is no number, such as "large",
// leaves none either.
constexpr std::nullopt_t kNone = std::nullopt;

struct Sources {
    const char* what;
    bool wayland;
    std::optional<const char*> fontDpi;
    std::optional<const char*> xftDpi;
    // XSETTINGS' Xft/DPI in whole dots per inch; the daemon sends 1024 times that.
    std::optional<int> xsettingsDpi;
    std::optional<double> textScaling;
    // The resolution expected, 96 where no source is usable. On Wayland a text factor multiplies
    // those 96, so 1.25 gives 120 and 0.5 gives 48, the lowest value accepted.
    int dpi;
    // The lines, in the order the sources are passed over.
    std::vector<std::string> ignored;
    // QT_WAYLAND_FORCE_DPI.
    std::optional<const char*> waylandDpi = kNone;
    friend void PrintTo(const Sources& s, std::ostream* os) { *os << s.what; }
};

class ResolutionSourcesCases : public testing::TestWithParam<Sources> {};

TEST_P(ResolutionSourcesCases, GiveTheResolutionTheWindowScalesTo) {
    const Sources& row = GetParam();
    ResolutionSources sources;
    sources.wayland = row.wayland;
    if (row.fontDpi) {
        sources.fontDpi = QByteArray(*row.fontDpi);
    }
    if (row.waylandDpi) {
        sources.waylandDpi = QByteArray(*row.waylandDpi);
    }
    if (row.xftDpi) {
        sources.xftDpi = QByteArray(*row.xftDpi);
    }
    if (row.xsettingsDpi) {
        // The row holds whole dots and the source 1024ths, so 120 goes in as 122880. The product
        // is formed in 64 bits, where no int can overflow it.
        sources.xsettingsDpi = qint64{*row.xsettingsDpi} * 1024;
    }
    // Set on X11 as well, so that the row with 1.5 there shows the factor being left out: the
    // result stays 96 and does not become 144.
    sources.textScaling = row.textScaling;
    const Resolution chosen = ChooseResolution(sources);
    EXPECT_EQ(chosen.dpi, row.dpi);
    std::vector<std::string> ignored;
    for (const QString& line : chosen.ignored) {
        ignored.push_back(line.toStdString());
    }
    // Compared as whole lists, so a missing, extra or misplaced line fails the row. With all three
    // X11 sources unusable the order is QT_FONT_DPI, Xft/DPI, Xft.dpi.
    EXPECT_EQ(ignored, row.ignored);
}

std::string Ignored(const char* setting, const char* value, const char* wanted) {
    return std::string(setting) + " '" + value + "' is not " + wanted + "; it is ignored";
}

constexpr const char* kDpi = "a resolution from 48 to 768";
constexpr const char* kDaemonDpi = "a resolution from 48 to 768 in 1024ths";
constexpr const char* kScale = "a scale from 0.5 to 8";
const std::string kXft1000 = Ignored("Xft.dpi", "1000", kDpi);
// The line quotes the daemon's own number, not the dots of the row: 20 times 1024 is 20480.
const std::string kDaemon20 = Ignored("Xft/DPI", "20480", kDaemonDpi);
const std::string kDaemon1000 = Ignored("Xft/DPI", "1024000", kDaemonDpi);
const std::string kFont1000 = Ignored("QT_FONT_DPI", "1000", kDpi);
const std::string kFont10 = Ignored("QT_FONT_DPI", "10", kDpi);
const std::string kForce1000 = Ignored("QT_WAYLAND_FORCE_DPI", "1000", kDpi);
const std::string kText20 = Ignored("text-scaling-factor", "20", kScale);
const std::string kText0 = Ignored("text-scaling-factor", "0", kScale);

// Columns: platform, QT_FONT_DPI, Xft.dpi, XSETTINGS, text-scaling-factor ->
// resolution, lines; then QT_WAYLAND_FORCE_DPI.
INSTANTIATE_TEST_SUITE_P(
    , ResolutionSourcesCases,
    testing::Values(
        Sources{"x11 nothing", kX11, kNone, kNone, kNone, kNone, 96, {}},
        Sources{"x11 resource", kX11, kNone, "144", kNone, kNone, 144, {}},
        Sources{"x11 resource not a number", kX11, kNone, "large", kNone, kNone, 96, {}},
        Sources{"x11 resource 1000", kX11, kNone, "1000", kNone, kNone, 96, {kXft1000}},
        Sources{"x11 xsettings", kX11, kNone, kNone, 120, kNone, 120, {}},
        Sources{"x11 xsettings before the resource", kX11, kNone, "144", 120, kNone, 120, {}},
        Sources{"x11 xsettings 20", kX11, kNone, kNone, 20, kNone, 96, {kDaemon20}},
        Sources{"x11 xsettings 1000", kX11, kNone, "144", 1000, kNone, 144, {kDaemon1000}},
        Sources{"x11 xsettings edges", kX11, kNone, kNone, 768, kNone, 768, {}},
        Sources{"x11 text factor is the daemon's", kX11, kNone, kNone, kNone, 1.5, 96, {}},
        Sources{"x11 font dpi first", kX11, "110", "144", 120, kNone, 110, {}},
        Sources{"x11 font dpi 1000", kX11, "1000", "144", 120, kNone, 120, {kFont1000}},
        Sources{"x11 unusable", kX11, "10", "1000", 20, kNone, 96, {kFont10, kDaemon20, kXft1000}},
        Sources{"x11 no force dpi", kX11, kNone, "144", kNone, kNone, 144, {}, "110"},
        Sources{"wayland nothing", kWayland, kNone, kNone, kNone, kNone, 96, {}},
        Sources{"wayland text factor 1_25", kWayland, kNone, kNone, kNone, 1.25, 120, {}},
        Sources{"wayland text factor 1_5", kWayland, kNone, kNone, kNone, 1.5, 144, {}},
        Sources{"wayland text factor 0_5", kWayland, kNone, kNone, kNone, 0.5, 48, {}},
        Sources{"wayland text factor 20", kWayland, kNone, kNone, kNone, 20.0, 96, {kText20}},
        Sources{"wayland text factor 0", kWayland, kNone, kNone, kNone, 0.0, 96, {kText0}},
        Sources{"wayland x sources are not there", kWayland, kNone, "144", 120, kNone, 96, {}},
        Sources{"wayland font dpi first", kWayland, "120", kNone, kNone, 1.5, 120, {}},
        Sources{"wayland force dpi first", kWayland, kNone, kNone, kNone, 1.5, 110, {}, "110"},
        Sources{
            "wayland force 1000", kWayland, kNone, kNone, kNone, 1.5, 144, {kForce1000}, "1000"}),
    CaseName());

} // namespace
