/*
 * Runs one program as a child process whose environment, open files and lifetime the test decides.
 * The constructor records the options, hands QProcess a function that runs in the child between
 * fork and exec, and waits until the program has started or error_ is set. Later calls drive
 * QProcess by its waiting functions, so no event loop is needed. Signals go to the process, or to
 * its whole group where it leads one, and the destructor stops what still runs.
 */
#include "tests/acceptance/Child.h"

#include "tests/acceptance/ChildSetup.h"

#include <QDeadlineTimer>
#include <QFile>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <utility>

Child::Child(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment)
    : Child(program, arguments, environment, Options{}) {}

Child::Child(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment, Options options)
    : ownGroup_(options.ownGroup) {
    setProcessEnvironment(environment);
    if (!options.workingDirectory.isEmpty()) {
        setWorkingDirectory(options.workingDirectory);
    }
    if (!options.outputFile.isEmpty()) {
        setStandardOutputFile(options.outputFile);
    }
    // The file gets its name only once it is open. If it can't be opened, standard error stays a
    // pipe, and Written() tells the two cases apart by isOpen().
    if (options.errorsInFile && errors_.open()) {
        setStandardErrorFile(errors_.fileName());
    }
    if (options.mergedOutput) {
        setProcessChannelMode(QProcess::MergedChannels);
    }
    // Taken before the fork, so that the child can compare it with getppid().
    const pid_t parent = getpid();
    setChildProcessModifier(
        [parent, ownGroup = options.ownGroup, beforeExec = std::move(options.beforeExec)] {
            if (ownGroup) {
                // The group's id becomes the child's own pid, which is why Signal() and Stop() can
                // reach the group as -pid.
                setpgid(0, 0);
            }
            // The signal comes when the parent dies; a parent that died before
            // it was asked for would never send it.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) {
                _exit(126);
            }
            if (beforeExec) {
                beforeExec();
            }
            // Last, so that descriptors beforeExec may have opened are marked too.
            CloseInheritedAtExec();
        });
    start(program, arguments);
    if (!waitForStarted(kPatienceMs)) {
        error_ = program + QStringLiteral(" did not start: ") + errorString();
    }
}

Child::~Child() {
    Stop();
}

bool Child::Running() {
    // The state alone could be stale, so a wait of 0 ms notices an end that has already come.
    return state() != QProcess::NotRunning && !waitForFinished(0);
}

std::optional<QByteArray> Child::FirstLine(int patienceMs) {
    const QDeadlineTimer deadline(patienceMs);
    while (!canReadLine()) {
        if (!waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return std::nullopt;
        }
    }
    return readLine().chopped(1);
}

bool Child::Succeeds(int patienceMs) {
    if (!waitForFinished(patienceMs)) {
        Kill();
        return false;
    }
    return exitStatus() == QProcess::NormalExit && exitCode() == 0;
}

void Child::Signal(int signal) const {
    const auto pid = static_cast<pid_t>(processId());
    // The pid is 0 when nothing runs, and kill() with 0 would signal the test's own process group.
    if (pid > 0) {
        ::kill(ownGroup_ ? -pid : pid, signal);
    }
}

void Child::Stop(int graceMs) {
    if (state() == QProcess::NotRunning) {
        return;
    }
    // Kept now, since processId() gives 0 once the end has been noticed.
    const auto pid = static_cast<pid_t>(processId());
    Signal(SIGTERM);
    if (!waitForFinished(graceMs)) {
        ::kill(pid, SIGKILL);
        waitForFinished(kPatienceMs);
    }
    // What the leader left of its group goes with it.
    if (ownGroup_) {
        ::kill(-pid, SIGKILL);
    }
}

void Child::Kill() {
    if (state() == QProcess::NotRunning) {
        return;
    }
    Signal(SIGKILL);
    waitForFinished(kPatienceMs);
}

QString Child::Written() {
    if (errors_.isOpen()) {
        // A second handle by name reads from the start, so each call gives the whole text; the
        // pipe below gives only what is new since the last read.
        QFile written(errors_.fileName());
        return written.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(written.readAll())
                                                 : QString();
    }
    return QString::fromLocal8Bit(readAllStandardError());
}

std::optional<QByteArray> Child::Output(const QString& program, const QStringList& arguments,
                                        const QProcessEnvironment& environment) {
    Child tool(program, arguments, environment);
    if (!tool.Error().isEmpty() || !tool.Succeeds()) {
        return std::nullopt;
    }
    return tool.readAllStandardOutput();
}

QProcessEnvironment Child::Only(std::initializer_list<const char*> names) {
    QProcessEnvironment environment;
    for (const char* name : names) {
        if (qEnvironmentVariableIsSet(name)) {
            environment.insert(QLatin1String(name), qEnvironmentVariable(name));
        }
    }
    return environment;
}
