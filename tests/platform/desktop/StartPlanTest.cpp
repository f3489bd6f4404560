/*
 * Checks how MakeStartPlan turns what is known of the environment and the display into a platform,
 * a resolution and variables for the toolkit, or into a refusal, and how GuardToolkitDpi judges
 * the resolution the toolkit took in the end. A row writes its facts as one string, which Snapshot
 * parses, so the plan is made from the row and not from the machine's own environment.
 * IgnoredLines and Given bring the expected and the actual side into plain strings. A refused row
 * is checked for its refusal and for carrying nothing else; other rows go through all the checks.
 */
#include "platform/desktop/StartPlan.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A snapshot in words, one word a fact: NAME=VALUE a variable of the
// environment; "x" an X server that answered and "nox" one that did not;
// "xft:V" its Xft.dpi, "xs:V" its settings daemon's Xft/DPI (in 1024ths);
// "text:F" and "scheme:N" the portal's text-scaling-factor and
// color-scheme; "fits" the runtime folder as given fits, "fitting:PATH"
// the one that would, "sock" and "sockfit" the compositor's socket in the
// first and the second, "bus" a bus of the user's own; "files:N" and
// "mib:N" the limits.
StartSnapshot Snapshot(const std::string& words) {
    StartSnapshot snapshot;
    // Makes the server's record when a word first needs it, and makes it one that answered. So
    // "xft:144" alone stands for a server that answers, without an "x" beside it. Where no word
    // about X occurs, snapshot.x stays empty, which is not the same as a server that did not
    // answer.
    const auto server = [&] {
        if (!snapshot.x) {
            snapshot.x.emplace();
            snapshot.x->answered = true;
        }
        return &*snapshot.x;
    };
    // Words are parted by single spaces, so a value cannot hold one. Doubled spaces only give
    // empty words, which the last branch lets pass.
    for (const QByteArray& word : QByteArray::fromStdString(words).split(' ')) {
        const qsizetype equals = word.indexOf('=');
        const qsizetype colon = word.indexOf(':');
        // Without a colon indexOf gives -1 and this is the whole word; the branches that read it
        // have all matched a prefix ending in a colon.
        const QByteArray value = word.mid(colon + 1);
        // Whichever sign comes first decides. "QT_QPA_PLATFORM=offscreen:fontengine=freetype" is a
        // variable whose value keeps its colon and its second equals sign, while a fact such as
        // "fitting:/a=b" would stay a fact.
        if (equals > 0 && (colon < 0 || equals < colon)) {
            snapshot.environment[word.left(equals)] = word.mid(equals + 1);
        } else if (word == "x") {
            server();
        } else if (word == "nox") {
            // Goes through the same record, so the server is present but did not answer. The
            // refusal then depends on DISPLAY: with ":5" set it names that display, without it the
            // line says that DISPLAY is not set.
            server()->answered = false;
        } else if (word.startsWith("xft:")) {
            // Kept as the bytes of the row, unparsed, so that "large", "1e3" and "143.6" reach the
            // plan as a server would hand them over.
            server()->xftDpi = value;
        } else if (word.startsWith("xs:")) {
            server()->xsettingsDpi = value;
        } else if (word.startsWith("text:")) {
            snapshot.textScaling = value.toDouble();
        } else if (word.startsWith("scheme:")) {
            snapshot.colorScheme = value.toUInt();
        } else if (word == "fits") {
            snapshot.runtimeDirFits = true;
        } else if (word.startsWith("fitting:")) {
            snapshot.fittingRuntimeDir = value;
        } else if (word == "sock") {
            snapshot.waylandSocketInGiven = true;
        } else if (word == "sockfit") {
            snapshot.waylandSocketInFitting = true;
        } else if (word == "bus") {
            snapshot.userBus = true;
        } else if (word.startsWith("files:")) {
            snapshot.openFiles = value.toLongLong();
        } else if (word.startsWith("mib:")) {
            snapshot.addressSpaceMib = value.toLongLong();
        } else if (!word.isEmpty()) {
            // A misspelt fact fails its row instead of quietly testing another snapshot. The
            // failure is not fatal, so the remaining words are still read.
            ADD_FAILURE() << "no such fact: " << word.toStdString();
        }
    }
    return snapshot;
}

// What each setting is to be, as its line says.
const std::map<std::string, std::string> kWanted{
    {"QT_FONT_DPI", "a resolution from 48 to 768"},
    {"QT_WAYLAND_FORCE_DPI", "a resolution from 48 to 768"},
    {"Xft.dpi", "a resolution from 48 to 768"},
    {"Xft/DPI", "a resolution from 48 to 768 in 1024ths"},
    {"text-scaling-factor", "a scale from 0.5 to 8"},
    {"QT_SCALE_FACTOR", "a scale from 0.5 to 8"},
};

// The lines for "SETTING 'VALUE'; ..." passed over, in order.
std::vector<std::string> IgnoredLines(const std::string& ignored) {
    std::vector<std::string> lines;
    for (const QByteArray& item : QByteArray::fromStdString(ignored).split(';')) {
        // The setting is the text up to the first space: "Xft.dpi '1000'" gives Xft.dpi, and its
        // line becomes "Xft.dpi '1000' is not a resolution from 48 to 768; it is ignored". A
        // setting not in kWanted makes at() throw, so a new one needs an entry there.
        const std::string setting = item.trimmed().left(item.trimmed().indexOf(' ')).toStdString();
        // An empty string still splits into one empty item; skipping it gives the empty list that
        // a row with nothing passed over expects.
        if (!setting.empty()) {
            lines.push_back(item.trimmed().toStdString() + " is not " + kWanted.at(setting) +
                            "; it is ignored");
        }
    }
    return lines;
}

// One start: the facts, the plan they must lead to, and what else must hold. The last two members
// have defaults, so a plain row ends after the settings passed over.
struct Row {
    const char* what;
    std::string snapshot;
    // Where the start goes and at what resolution; "" where it is refused.
    const char* platform;
    // Not compared where the start is refused; such rows hold 0. Elsewhere 96 is the result when
    // nothing usable is set. The daemon's 122880 is 120 * 1024 and gives 120, a text factor of 1.5
    // gives 96 * 1.5 = 144, and an Xft.dpi of 143.6 is rounded to 144. QT_FONT_DPI may be
    // hexadecimal, so 0x78 gives 120.
    int dpi;
    // The settings passed over, "SETTING 'VALUE'" each, in order.
    const char* ignored;
    // The refusal's line; "" where the program starts. Then more words,
    // each to hold: NAME=VALUE given to the toolkit, !NAME not given,
    // "dark" a dark palette, "display:NAME" the display's name.
    const char* refusal = "";
    const char* also = "";
    friend void PrintTo(const Row& r, std::ostream* os) { *os << r.what; }
};

class StartPlanCases : public testing::TestWithParam<Row> {};

// Flattens the plan's variables into a map for lookup. A name listed without a value becomes
// "(unset)", which keeps it apart from a name the plan does not list at all; the checks for !NAME
// rely on that difference.
std::map<std::string, std::string> Given(const StartPlan& plan) {
    std::map<std::string, std::string> given;
    for (const auto& [name, value] : plan.environment) {
        given[name.toStdString()] = value ? value->toStdString() : "(unset)";
    }
    return given;
}

TEST_P(StartPlanCases, GiveThePlan) {
    const Row& row = GetParam();
    const StartPlan plan = MakeStartPlan(Snapshot(row.snapshot));
    EXPECT_EQ(plan.refusal.toStdString(), row.refusal);
    // A refused plan must bring no lines and no variables with it. The remaining members are not
    // looked at, as the row has no expectations for them.
    if (*row.refusal != '\0') {
        EXPECT_TRUE(plan.lines.isEmpty());
        EXPECT_TRUE(plan.environment.empty());
        return;
    }
    // Compared with its options, so "offscreen:fontengine=freetype" must come through whole.
    EXPECT_EQ(plan.platform.toStdString(), row.platform);
    EXPECT_EQ(plan.dpi, row.dpi);
    std::vector<std::string> lines;
    for (const QString& line : plan.lines) {
        lines.push_back(line.toStdString());
    }
    // The order counts as well: with all X settings unusable the lines run QT_FONT_DPI, Xft/DPI,
    // Xft.dpi, the order in which they are tried.
    EXPECT_EQ(lines, IgnoredLines(row.ignored));

    // The toolkit is told the platform and the resolution, in decimal, on
    // every start, and scales nothing of its own.
    const std::map<std::string, std::string> given = Given(plan);
    EXPECT_EQ(given.at("QT_QPA_PLATFORM"), row.platform);
    EXPECT_EQ(given.at("QT_FONT_DPI"), std::to_string(row.dpi));
    EXPECT_EQ(given.at("QT_ENABLE_HIGHDPI_SCALING"), "0");
    // These two must be listed without a value even where the snapshot never set them; if one were
    // not listed, at() would throw and fail the row.
    EXPECT_EQ(given.at("QT_SCALE_FACTOR"), "(unset)");
    EXPECT_EQ(given.at("QT_SCREEN_SCALE_FACTORS"), "(unset)");
    // Asked for on Wayland alone. The X row that sets QT_WAYLAND_FORCE_DPI expects the opposite,
    // that the plan does not give it.
    if (plan.platformName.startsWith("wayland")) {
        EXPECT_EQ(given.at("QT_WAYLAND_FORCE_DPI"), std::to_string(row.dpi));
    }
    // Stays false unless the row says "dark", so the check after the loop also holds the other
    // rows to a light palette, such as the one with color-scheme 2.
    bool dark = false;
    for (const QByteArray& word : QByteArray(row.also).split(' ')) {
        const qsizetype equals = word.indexOf('=');
        if (word == "dark") {
            dark = true;
        } else if (word.startsWith("display:")) {
            // 8 is the length of "display:", so "display::1" expects ":1", and a bare "display:"
            // expects an empty name, as the offscreen row does.
            EXPECT_EQ(plan.displayName, word.mid(8));
        } else if (word.startsWith('!')) {
            // Fails for a name listed without a value too, since Given keeps such names in its
            // map.
            EXPECT_FALSE(given.contains(word.mid(1).toStdString())) << word.toStdString();
        } else if (equals > 0) {
            // Cut at the first equals sign, so the rest of the word is the value:
            // "DBUS_SESSION_BUS_ADDRESS=disabled:" expects "disabled:" with its colon.
            const auto found = given.find(word.left(equals).toStdString());
            // Has to be fatal, as the next line reads through the iterator; the row's remaining
            // words are then not checked.
            ASSERT_NE(found, given.end()) << word.toStdString();
            EXPECT_EQ(found->second, word.mid(equals + 1).toStdString());
        }
    }
    EXPECT_EQ(plan.prefersDark, dark);
}

// An X display whose server answers and has no settings, which gives 96.
constexpr const char* kX = "DISPLAY=:1 x";
// All that a Wayland start rests on here: the session type, a display name, a runtime folder that
// fits and the socket inside it. With a display name but no socket, a row falls back to xcb when
// an X server answers and Wayland was not the only platform named; otherwise it is refused.
constexpr const char* kWayland = "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=w-1 fits sock";

// Adds facts to one of the two bases above. The words are read from left to right, so an added
// variable replaces one of the same name in the base.
std::string On(const char* platform, const std::string& more) {
    return std::string(platform) + ' ' + more;
}

// Columns: what, snapshot -> platform, resolution, the settings passed
// over; then the refusal and what else holds.
INSTANTIATE_TEST_SUITE_P(
    , StartPlanCases,
    testing::Values(
        Row{"x nothing", kX, "xcb", 96, "", "", "display::1"},
        Row{"x resource", "DISPLAY=:1 xft:144", "xcb", 144, ""},
        Row{"x resource not a number", "DISPLAY=:1 xft:large", "xcb", 96, ""},
        Row{"x resource 1000", "DISPLAY=:1 xft:1000", "xcb", 96, "Xft.dpi '1000'"},
        Row{"x resource floating 1e3", "DISPLAY=:1 xft:1e3", "xcb", 96, "Xft.dpi '1e3'"},
        Row{"x resource floating 143_6", "DISPLAY=:1 xft:143.6", "xcb", 144, ""},
        Row{"x resource negative", "DISPLAY=:1 xft:-96", "xcb", 96, "Xft.dpi '-96'"},
        Row{"x xsettings", "DISPLAY=:1 xs:122880", "xcb", 120, ""},
        Row{"x xsettings before resource", "DISPLAY=:1 xft:144 xs:122880", "xcb", 120, ""},
        Row{"x xsettings 20", "DISPLAY=:1 xs:20480", "xcb", 96, "Xft/DPI '20480'"},
        Row{"x xsettings 1000 then resource", "DISPLAY=:1 xft:144 xs:1024000", "xcb", 144,
            "Xft/DPI '1024000'"},
        Row{"x xsettings string", "DISPLAY=:1 xs:9999999", "xcb", 96, "Xft/DPI '9999999'"},
        Row{"x xsettings string usable", "DISPLAY=:1 xs:147456", "xcb", 144, ""},
        Row{"x xsettings edge 768", "DISPLAY=:1 xs:786432", "xcb", 768, ""},
        Row{"x xsettings below 1024ths", "DISPLAY=:1 xft:120 xs:500", "xcb", 120, "Xft/DPI '500'"},
        Row{"x text factor is the daemon s", "DISPLAY=:1 x text:1.5", "xcb", 96, ""},
        Row{"x font dpi first", "DISPLAY=:1 QT_FONT_DPI=110 xft:144 xs:122880", "xcb", 110, ""},
        Row{"x font dpi 1000", "DISPLAY=:1 QT_FONT_DPI=1000 xft:144 xs:122880", "xcb", 120,
            "QT_FONT_DPI '1000'"},
        Row{"x font dpi hex 0x2710", "DISPLAY=:1 QT_FONT_DPI=0x2710 x", "xcb", 96,
            "QT_FONT_DPI '0x2710'"},
        Row{"x font dpi hex 0x78", "DISPLAY=:1 QT_FONT_DPI=0x78 x", "xcb", 120, ""},
        Row{"x font dpi octal 010", "DISPLAY=:1 QT_FONT_DPI=010 xft:144", "xcb", 144,
            "QT_FONT_DPI '010'"},
        Row{"x font dpi text", "DISPLAY=:1 QT_FONT_DPI=large xft:144", "xcb", 144, ""},
        Row{"x all unusable", "DISPLAY=:1 QT_FONT_DPI=10 xft:1000 xs:20480", "xcb", 96,
            "QT_FONT_DPI '10'; Xft/DPI '20480'; Xft.dpi '1000'"},
        Row{"x no force dpi", "DISPLAY=:1 QT_WAYLAND_FORCE_DPI=110 xft:144", "xcb", 144, "", "",
            "!QT_WAYLAND_FORCE_DPI"},
        Row{"x scale factor nan", "DISPLAY=:1 x QT_SCALE_FACTOR=nan", "xcb", 96,
            "QT_SCALE_FACTOR 'nan'"},
        Row{"x session type x11", "XDG_SESSION_TYPE=x11 DISPLAY=:1 x", "xcb", 96, ""},
        Row{"x server not answering", "DISPLAY=:5 nox", "", 0, "", "cannot open display ':5'"},
        Row{"x display not named", "nox", "", 0, "", "cannot open a display: DISPLAY is not set"},
        Row{"wayland nothing", kWayland, "wayland", 96, "", "", "display:w-1"},
        Row{"wayland text factor 1_25", On(kWayland, "text:1.25"), "wayland", 120, ""},
        Row{"wayland text factor 1_5", On(kWayland, "text:1.5"), "wayland", 144, ""},
        Row{"wayland text factor 0_5", On(kWayland, "text:0.5"), "wayland", 48, ""},
        Row{"wayland text factor 20", On(kWayland, "text:20"), "wayland", 96,
            "text-scaling-factor '20'"},
        Row{"wayland text factor 0", On(kWayland, "text:0"), "wayland", 96,
            "text-scaling-factor '0'"},
        Row{"wayland dark", On(kWayland, "scheme:1"), "wayland", 96, "", "", "dark"},
        Row{"wayland light", On(kWayland, "scheme:2"), "wayland", 96, ""},
        Row{"wayland x sources unread", On(kWayland, "DISPLAY=:0 xft:1000 xs:20480"),
            "wayland", 96, ""},
        Row{"wayland font dpi first", On(kWayland, "QT_FONT_DPI=120 text:1.5"), "wayland",
            120, ""},
        Row{"wayland force dpi first", On(kWayland, "QT_WAYLAND_FORCE_DPI=110 text:1.5"),
            "wayland", 110, ""},
        Row{"wayland force 96 over text 1_5",
            On(kWayland, "QT_WAYLAND_FORCE_DPI=96 text:1.5"), "wayland", 96, ""},
        Row{"wayland force 1000 then text",
            On(kWayland, "QT_WAYLAND_FORCE_DPI=1000 text:1.5"), "wayland", 144,
            "QT_WAYLAND_FORCE_DPI '1000'"},
        Row{"wayland force 1000 with display",
            On(kWayland, "DISPLAY=:0 QT_WAYLAND_FORCE_DPI=1000"), "wayland", 96,
            "QT_WAYLAND_FORCE_DPI '1000'"},
        Row{"wayland by display alone", "WAYLAND_DISPLAY=w-1 fits sock", "wayland", 96, ""},
        Row{"wayland named first", "QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=w-1 fits sock",
            "wayland", 96, ""},
        Row{"wayland named first without compositor",
            "QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=w-1 fits DISPLAY=:1 xft:120", "xcb", 120,
            ""},
        Row{"wayland session without compositor", "XDG_SESSION_TYPE=wayland fits DISPLAY=:1 x",
            "xcb", 96, ""},
        Row{"wayland without compositor", "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nobody fits",
            "", 0, "", "cannot open Wayland display 'nobody'"},
        Row{"wayland socket handed over", "QT_QPA_PLATFORM=wayland WAYLAND_SOCKET=3", "wayland",
            96, ""},
        Row{"runtime dir 0755 holding the socket",
            "QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=/r WAYLAND_DISPLAY=w-1 sock fitting:/f",
            "wayland", 96, "", "", "!XDG_RUNTIME_DIR"},
        Row{"runtime dir unfit socket in fitting",
            "QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=/r sockfit fitting:/f", "wayland", 96, "", "",
            "XDG_RUNTIME_DIR=/f"},
        Row{"runtime dir unfit no socket", "QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=/r fitting:/f",
            "", 0, "",
            "cannot open Wayland display 'wayland-0' in '/f' (XDG_RUNTIME_DIR '/r' is not a "
            "folder of this user's closed to others)"},
        Row{"runtime dir unset", "DISPLAY=:1 x fitting:/f", "xcb", 96, "", "",
            "XDG_RUNTIME_DIR=/f"},
        Row{"runtime dir fits", "DISPLAY=:1 x XDG_RUNTIME_DIR=/r fits fitting:/f", "xcb", 96, "",
            "", "!XDG_RUNTIME_DIR"},
        Row{"no bus", kX, "xcb", 96, "", "",
            "DBUS_SESSION_BUS_ADDRESS=disabled: QT_NO_XDG_DESKTOP_PORTAL=1"},
        Row{"user s own bus", On(kX, "bus"), "xcb", 96, "", "",
            "!DBUS_SESSION_BUS_ADDRESS !QT_NO_XDG_DESKTOP_PORTAL"},
        Row{"named bus", On(kX, "DBUS_SESSION_BUS_ADDRESS=unix:path=/b"), "xcb", 96, "",
            "", "!DBUS_SESSION_BUS_ADDRESS"},
        Row{"offscreen", "QT_QPA_PLATFORM=offscreen QT_FONT_DPI=144", "offscreen", 144, "", "",
            "display:"},
        Row{"offscreen with options", "QT_QPA_PLATFORM=offscreen:fontengine=freetype",
            "offscreen:fontengine=freetype", 96, ""},
        Row{"7 files", On(kX, "files:7"), "", 0, "",
            "at most 7 files may be open at once; at least 16 are needed"},
        Row{"87 MiB", On(kX, "files:1024 mib:87"), "", 0, "",
            "at most 87 MiB of address space may be used; at least 128 MiB are needed"},
        Row{"enough", On(kX, "files:16 mib:128"), "xcb", 96, ""}),
    CaseName());

// The check after start: the toolkit's resolution where a screen has it,
// else 96 with the line.
struct Taken {
    const char* what;
    // What the plan told the toolkit, quoted in the line as the value "as told".
    int planned;
    double taken;
    // What the window scales to: the toolkit's value if it is usable, even when it is not the
    // planned one.
    int dpi;
    const char* line;
    friend void PrintTo(const Taken& t, std::ostream* os) { *os << t.what; }
};

class ToolkitDpiCases : public testing::TestWithParam<Taken> {};

TEST_P(ToolkitDpiCases, AreGuardedAsEveryOther) {
    // The line is empty only in the row where both values agree. A usable difference is followed
    // and still reported, so that the text matches the window: 144 lies between 48 and 768 and
    // replaces the planned 96, while 10000 does not and leaves 96.
    const auto [dpi, line] = GuardToolkitDpi(GetParam().planned, GetParam().taken);
    EXPECT_EQ(dpi, GetParam().dpi);
    EXPECT_EQ(line.toStdString(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    , ToolkitDpiCases,
    testing::Values(
        Taken{"as told", 120, 120.0, 120, ""},
        Taken{"other but usable", 96, 144.0, 144,
              "the toolkit's resolution is 144, not 96 as told; the window scales to 144"},
        Taken{"other and unusable", 96, 10000.0, 96,
              "the toolkit's resolution is 10000, not 96 as told, nor a resolution from 48 to "
              "768; the window scales to 96"}),
    CaseName());

} // namespace
