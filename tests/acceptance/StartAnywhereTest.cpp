// The program started as launchers and services start it: standard streams
// closed, XDG_RUNTIME_DIR unset or relative. It writes nothing anywhere, and
// its window takes input as always.

#include "support/CaseName.h"
#include "tests/acceptance/FailedTestScreenshot.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ScreenVerdict.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "tests/support/ExpectedPicture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

using Kind = FigurasWindow::Kind;

struct Start {
    const char* what;
    // What the shell does to the standard streams before it hands over to the program.
    const char* redirections;
    // XDG_RUNTIME_DIR, or unset.
    std::optional<QString> runtimeDir;
    friend void PrintTo(const Start& s, std::ostream* os) { *os << s.what; }
};

// Everything below the folder, as paths relative to it, in order.
std::string Contents(const QString& folder) {
    QStringList found;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        found.append(QDir(folder).relativeFilePath(entries.next()));
    }
    found.sort();
    return found.join(u' ').toStdString();
}

class StartAnywhere : public testing::TestWithParam<Start> {
protected:
    void TearDown() override { KeepScreenshotOfFailedTest(last_); }

    QImage last_;
};

TEST_P(StartAnywhere, WritesNothingAndTakesInput) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    // A scratch current folder, temporary folder and home, all closed to
    // others, as a home often is.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString current = scratch.filePath(QStringLiteral("current"));
    const QString temporary = scratch.filePath(QStringLiteral("tmp"));
    const QString home = scratch.filePath(QStringLiteral("home"));
    for (const QString& folder : {current, temporary, home}) {
        ASSERT_TRUE(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QProcessEnvironment environment = display.Environment();
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (GetParam().runtimeDir) {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), *GetParam().runtimeDir);
    }

    auto process = display.Start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("cd \"$1\" && exec \"$0\" %1").arg(QLatin1String(GetParam().redirections)),
         QStringLiteral(FIGURAS_PROGRAM), current},
        environment);
    FigurasWindow window(display, std::move(process));
    ASSERT_NE(window.Id(), 0u) << "no window; the program wrote: " << window.Errors().toStdString();

    window.Choose(Kind::Retangulo);
    const QPoint box = window.OnScreen(FigurasWindow::BoxRect(FigurasWindow::Box::Topo).center());
    ASSERT_TRUE(VirtualDisplay::WaitUntil([&] {
        last_ = display.Screenshot();
        return last_.pixel(box) != last_.pixel(window.OnScreen(QPoint{4, 4}));
    })) << "the entry panel did not show";
    window.Draw(QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                QStringLiteral("40"));
    EXPECT_TRUE(WaitForPicture(
        display, window, ExpectedPicture(215, 151).Rectangle(20, 10, 50, 50, clBlack, clBlack),
        &last_));

    EXPECT_TRUE(window.Close());
    EXPECT_EQ(window.Ending().toStdString(), "exit code 0");
    EXPECT_EQ(Contents(scratch.path()), "current home tmp");
    // Nothing to warn about either, where standard error is there to hear it.
    EXPECT_FALSE(window.Errors().contains(QLatin1String("XDG_RUNTIME_DIR")))
        << window.Errors().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    , StartAnywhere,
    testing::Values(Start{"all three streams closed", "<&- >&- 2>&-", std::nullopt},
                    Start{"standard error closed", "2>&-", std::nullopt},
                    Start{"standard input closed", "<&-", QStringLiteral("run")},
                    Start{"no runtime dir", "", std::nullopt},
                    Start{"a relative runtime dir", "", QStringLiteral("run")},
                    Start{"a missing runtime dir", "", QStringLiteral("/nonexistent/run")}),
    CaseName());

} // namespace
