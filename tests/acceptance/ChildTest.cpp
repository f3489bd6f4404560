// What a test's child gets of the test, how its first line is read and how
// it ends: the steps every server and program of the acceptance tests takes.

#include "tests/acceptance/Child.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

QProcessEnvironment Just(const char* name, const char* value) {
    QProcessEnvironment environment;
    environment.insert(QLatin1String(name), QLatin1String(value));
    return environment;
}

// Gone, or ended and waiting only to be reaped by whoever inherited it.
bool Ended(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;
    }
    const QByteArray fields = stat.readAll();
    // The state follows the name, which is in parentheses.
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

TEST(Child, GetsExactlyTheEnvironmentGiven) {
    qputenv("FIGURAS_CHILD_TEST_OUTSIDE", "1");
    EXPECT_EQ(Child::Output(QStringLiteral("/usr/bin/env"), {}, Just("ONLY", "this")),
              QByteArray("ONLY=this\n"));
    EXPECT_EQ(Child::Output(QStringLiteral("/usr/bin/env"), {}, {}), QByteArray(""));
}

TEST(Child, InheritsNoDescriptorOfTheTest) {
    // Open without close-on-exec, as a runner may leave one.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const int open = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY);
    ASSERT_GE(open, 3);
    const auto listed = Child::Output(QStringLiteral("/bin/sh"),
                                      {QStringLiteral("-c"), QStringLiteral("ls /proc/$$/fd")},
                                      Child::Only({"PATH"}));
    ::close(open);
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->split('\n'), QList<QByteArray>({"0", "1", "2", ""}));
}

TEST(Child, ReadsTheFirstLineAndLeavesTheRest) {
    Child child(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("printf 'first\\nsecond\\n'")},
                Child::Only({"PATH"}));
    ASSERT_EQ(child.Error(), QString());
    EXPECT_EQ(child.FirstLine(), QByteArray("first"));
    ASSERT_TRUE(child.Succeeds());
    EXPECT_EQ(child.readAllStandardOutput(), QByteArray("second\n"));
}

// More than a pipe holds, while the test reads nothing until the end: the
// child goes on all the same, and every byte is there to read.
TEST(Child, SaysMuchOnStandardErrorWithoutWaitingForTheTest) {
    constexpr int kSaid = 256 * 1024;
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wentOn = dir.filePath(QStringLiteral("went-on"));
    Child child(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("head -c %1 /dev/zero | tr '\\0' e >&2 && : > \"$0\"").arg(kSaid),
                 wentOn},
                Child::Only({"PATH"}), {.errorsInFile = true});
    ASSERT_EQ(child.Error(), QString());
    EXPECT_TRUE(VirtualDisplay::WaitUntil([&] { return QFile::exists(wentOn); }));
    const QString written = child.Written();
    EXPECT_EQ(written.size(), kSaid);
    EXPECT_EQ(written.count(u'e'), kSaid);
}

TEST(Child, GivesNoLineWhenItEndsWithoutOne) {
    Child child(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf half")},
                Child::Only({"PATH"}));
    EXPECT_EQ(child.FirstLine(), std::nullopt);
    EXPECT_FALSE(child.Running());
}

TEST(Child, SaysWhyItDidNotStart) {
    const Child child(QStringLiteral("/nonexistent/program"), {}, {});
    EXPECT_TRUE(child.Error().startsWith(QStringLiteral("/nonexistent/program did not start: ")))
        << child.Error().toStdString();
}

// A child that leads a group takes what it started along when it stops.
TEST(Child, StopsTheWholeGroupItLeads) {
    Child child(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("sleep 600 & echo $!; wait")},
                Child::Only({"PATH"}), Child::Options{.ownGroup = true});
    const std::optional<QByteArray> line = child.FirstLine();
    ASSERT_TRUE(line.has_value());
    const auto helper = static_cast<pid_t>(line->toInt());
    ASSERT_GT(helper, 0);
    ASSERT_FALSE(Ended(helper));
    child.Stop();
    EXPECT_FALSE(child.Running());
    EXPECT_TRUE(VirtualDisplay::WaitUntil([&] { return Ended(helper); }))
        << "the helper outlived the group's leader";
}

} // namespace
