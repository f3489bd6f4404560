// Settings no real screen has, a scale that is no scale or a resolution of
// thousands of dots per inch, and limits a user may start the program under.
// The program says what it ignores or why it cannot run, in one line, and
// never hangs. The lines of its refusals: RefusedStart.

#include "support/CaseName.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Setting {
    const char* what;
    // A variable of the environment and its value, where not empty.
    const char* variable;
    std::string value;
    // The X resources of the display, where not empty.
    std::string resources;
    // The program's one line about it.
    std::string line;
    friend void PrintTo(const Setting& s, std::ostream* os) { *os << s.what; }
};

std::string Ignored(const std::string& setting, const std::string& value, const char* wanted) {
    return "figuras: " + setting + " '" + value + "' is not " + wanted + "; it is ignored";
}

Setting Scale(const char* what, const char* factor) {
    return {what, "QT_SCALE_FACTOR", factor, "",
            Ignored("QT_SCALE_FACTOR", factor, "a scale from 0.5 to 8")};
}

Setting FontDpi(const char* what, const char* dpi) {
    return {what, "QT_FONT_DPI", dpi, "", Ignored("QT_FONT_DPI", dpi, "a resolution from 48 to 768")};
}

// As xrdb writes the resource, and as the toolkit reads it: a whole number,
// else a floating one.
Setting Dpi(const char* what, const char* dpi) {
    return {what, "", "", std::string("Xft.dpi:\t") + dpi + "\n",
            Ignored("Xft.dpi", dpi, "a resolution from 48 to 768")};
}

// The program's own lines on standard error.
std::string OwnLines(const QString& errors) {
    return errors.split(u'\n')
        .filter(QRegularExpression(QStringLiteral("^figuras: ")))
        .join(u'\n')
        .toStdString();
}

class UnusableSetting : public testing::TestWithParam<Setting> {};

TEST_P(UnusableSetting, IsIgnoredWithOneLineAndTheWindowComesUpAtItsDesignedSize) {
    const Setting& row = GetParam();
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    if (!row.resources.empty()) {
        ASSERT_TRUE(display.Run(QStringLiteral("xprop"),
                                {QStringLiteral("-root"), QStringLiteral("-f"),
                                 QStringLiteral("RESOURCE_MANAGER"), QStringLiteral("8s"),
                                 QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                                 QString::fromStdString(row.resources)}));
    }
    QProcessEnvironment environment = display.Environment();
    if (*row.variable != '\0') {
        environment.insert(QLatin1String(row.variable), QString::fromStdString(row.value));
    }
    FigurasWindow window(display, environment);
    ASSERT_NE(window.Id(), 0u) << window.Ending().toStdString() << ": "
                               << window.Errors().toStdString();
    EXPECT_EQ(window.Geometry(), FigurasWindow::Places().Form1);
    ASSERT_TRUE(window.Close());
    EXPECT_EQ(window.Ending().toStdString(), "exit code 0");
    EXPECT_EQ(OwnLines(window.Errors()), row.line);
}

INSTANTIATE_TEST_SUITE_P(, UnusableSetting,
                         testing::Values(Scale("scale 0", "0"), Scale("scale nan", "nan"),
                                         Scale("scale inf", "inf"), Scale("scale 1e-9", "1e-9"),
                                         Scale("scale negative", "-2"),
                                         Scale("scale text", "large"), Dpi("dpi 1000", "1000"),
                                         Dpi("dpi 99999", "99999"), Dpi("dpi 10", "10"),
                                         Dpi("dpi floating 1e3", "1e3"),
                                         FontDpi("font dpi hexadecimal", "0x2710")),
                         CaseName());

// Limits a user may start the program under; the shell sets them and hands over.
struct Limit {
    const char* what;
    const char* ulimit;
    friend void PrintTo(const Limit& l, std::ostream* os) { *os << l.what; }
};

class TightLimit : public testing::TestWithParam<Limit> {};

// It comes up, or it ends with exit code 1 after one line that names what
// it lacked; it never waits for ever, and never dies of a signal.
TEST_P(TightLimit, StartsOrEndsWithOneLineNeverHangs) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own memory and files are already beyond such limits";
#endif
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    FigurasWindow window(display,
                         FigurasWindow::StartUnderLimit(display, QLatin1String(GetParam().ulimit)));
    ASSERT_TRUE(window.Id() != 0 || !window.Running())
        << "neither a window nor an end: " << window.Errors().toStdString();
    if (window.Id() != 0) {
        EXPECT_TRUE(window.Close());
        EXPECT_EQ(window.Ending().toStdString(), "exit code 0");
        return;
    }
    EXPECT_EQ(window.Ending().toStdString(), "exit code 1");
    const std::string lines = OwnLines(window.Errors());
    EXPECT_TRUE(!lines.empty() && lines.find('\n') == std::string::npos)
        << window.Errors().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, TightLimit,
                         testing::Values(Limit{"5 files", "-n 5"}, Limit{"85 MB", "-v 85000"},
                                         Limit{"100 MB", "-v 100000"}),
                         CaseName());

} // namespace
