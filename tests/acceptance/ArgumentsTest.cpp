// The program ignores its command line but for --help and --version: Qt's
// own options, were they read, would send the window to another display,
// which is not there, and the program would end at once instead of showing
// its window here. The two it answers it answers without any display.

#include "tests/acceptance/Child.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ProgramOnDisplay.h"
#include "tests/acceptance/VirtualDisplay.h"

#include "support/CaseName.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <ostream>

namespace {

class Arguments : public ProgramOnDisplay {
protected:
    // The test starts the program itself, with a command line.
    void SetUp() override {}
};

TEST_F(Arguments, AreIgnored) {
    ASSERT_NO_FATAL_FAILURE(StartProgram({}, {QStringLiteral("-display"), QStringLiteral(":65000"),
                                              QStringLiteral("-platform"), QStringLiteral("xcb"),
                                              QStringLiteral("-style"), QStringLiteral("windows"),
                                              QStringLiteral("--no-such-option"),
                                              QStringLiteral("-help"), QStringLiteral("x.txt")}));
    EXPECT_TRUE(window_->Close()) << "the program did not end";
    EXPECT_EQ(window_->Ending().toStdString(), "exit code 0");
}

// The program with `arguments` and no display of any kind in its
// environment, its standard output to `output` if given.
struct Answer {
    int exitCode = -1;
    QString output;
    QString errors;
};

Answer RunWithoutDisplay(const QStringList& arguments, const QString& output = {}) {
    Child process(QStringLiteral(FIGURAS_PROGRAM), arguments, Child::Only({"PATH"}),
                  Child::Options{.outputFile = output});
    if (!process.Error().isEmpty() || !process.waitForFinished(Child::kPatienceMs) ||
        process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

const QString kVersionLine = QStringLiteral("figuras " FIGURAS_VERSION "\n");

struct Asked {
    const char* what;
    QStringList arguments;
    bool help; // else the version
    friend void PrintTo(const Asked& a, std::ostream* os) { *os << a.what; }
};

class AnsweredArgument : public testing::TestWithParam<Asked> {};

TEST_P(AnsweredArgument, PrintsOnStandardOutputAndEndsWithExitCode0WithoutADisplay) {
    const Answer answer = RunWithoutDisplay(GetParam().arguments);
    EXPECT_EQ(answer.exitCode, 0) << answer.errors.toStdString();
    EXPECT_EQ(answer.errors.toStdString(), "");
    if (GetParam().help) {
        EXPECT_TRUE(
            answer.output.startsWith(QStringLiteral("Usage: figuras [--help | --version]\n")))
            << answer.output.toStdString();
        EXPECT_TRUE(answer.output.contains(QStringLiteral("man figuras")))
            << answer.output.toStdString();
    } else {
        EXPECT_EQ(answer.output.toStdString(), kVersionLine.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnsweredArgument,
    testing::Values(Asked{"help", {QStringLiteral("--help")}, true},
                    Asked{"version", {QStringLiteral("--version")}, false},
                    Asked{"version after ignored ones",
                          {QStringLiteral("-style"), QStringLiteral("windows"),
                           QStringLiteral("x.txt"), QStringLiteral("--version")},
                          false},
                    Asked{"the first of the two",
                          {QStringLiteral("--help"), QStringLiteral("--version")},
                          true}),
    CaseName());

TEST(AnsweredArgumentOnAFullDisk, SaysSoWithExitCode1) {
    const Answer answer =
        RunWithoutDisplay({QStringLiteral("--version")}, QStringLiteral("/dev/full"));
    EXPECT_EQ(answer.exitCode, 1);
    EXPECT_EQ(answer.errors.toStdString(), "figuras: cannot write to standard output\n");
}

} // namespace
