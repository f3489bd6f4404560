#include "support/CaseName.h"
#include "support/CoreFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace {

// Only a broken program takes this long to give up.
constexpr int kPatienceMs = 60000;

// A display number no server on this machine uses: far above those servers
// pick for themselves, and without a socket.
QString DeadDisplay() {
    int number = 60999;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
        ++number;
    }
    return QStringLiteral(":%1").arg(number);
}

// Where no display can be had, the program ends at once with one line saying
// why, and exit code 1.
struct Case {
    const char* what;
    // Sets the environment up; returns the line expected on standard error.
    std::function<QString(QProcessEnvironment&, const QString& scratch)> setUp;
    // False where the line is the toolkit's own and only its start is ours.
    bool whole = true;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class WithoutDisplay : public testing::TestWithParam<Case> {};

TEST_P(WithoutDisplay, EndsWithOneLineAndExitCode1AndNoCore) {
    QTemporaryDir workingDir;
    QTemporaryDir scratch;
    ASSERT_TRUE(workingDir.isValid() && scratch.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    const QString expected = GetParam().setUp(environment, scratch.path());

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingDir.path());
    LeaveCoreOnAbort(program);
    program.start(QStringLiteral(FIGURAS_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(kPatienceMs));

    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(program.exitCode(), 1);
    if (GetParam().whole) {
        EXPECT_EQ(errors, expected.toStdString() + '\n');
    } else {
        EXPECT_TRUE(errors.starts_with(expected.toStdString())) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
    EXPECT_EQ(QDir(workingDir.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                  .join(' ')
                  .toStdString(),
              "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, WithoutDisplay,
    testing::Values(
        Case{"NoDisplaySet",
             [](QProcessEnvironment&, const QString&) {
                 return QStringLiteral("figuras: cannot open a display: DISPLAY is not set");
             }},
        Case{"DisplayWithoutServer",
             [](QProcessEnvironment& environment, const QString&) {
                 const QString display = DeadDisplay();
                 environment.insert(QStringLiteral("DISPLAY"), display);
                 return QStringLiteral("figuras: cannot open display '%1'").arg(display);
             }},
        Case{"WaylandWithoutCompositor",
             [](QProcessEnvironment& environment, const QString& scratch) {
                 environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
                 environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch);
                 environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("nobody"));
                 return QStringLiteral("figuras: cannot open Wayland display 'nobody'");
             }},
        Case{"UnknownPlatform",
             [](QProcessEnvironment& environment, const QString&) {
                 environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nosuch"));
                 return QStringLiteral("figuras: ");
             },
             false}),
    CaseName());

} // namespace
