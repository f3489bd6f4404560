#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Qt's own options, were they read, would stop the program at once: there is
// no X display for "-platform xcb" to reach.
TEST(Arguments, AreIgnored) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("DISPLAY");
    program.setProcessEnvironment(environment);
    program.start(FIGURAS_PROGRAM, {"-platform", "xcb", "-style", "windows", "--help", "x.txt"});
    ASSERT_TRUE(program.waitForStarted());
    EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

} // namespace
