#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <functional>
#include <optional>

// A program a test starts, as the test means it and not as the test's runner
// left things: it gets exactly the environment given, no descriptor of the
// runner's, and it is killed when the test process dies, however that dies.
// It is stopped by its own process id (and its group's, where it leads one),
// never by a name, and at the latest when this object goes.
class Child : public QProcess {
public:
    // How long anything here waits: long enough for a sanitized build on a
    // loaded machine, so only a broken program waits this long.
    static constexpr int kPatienceMs = 60000;

    struct Options {
        // Where the child starts helpers of its own (a bus its services, a
        // screen reader its settings daemon), it leads a process group, and
        // the whole group ends with it.
        bool ownGroup = false;
        // Its standard error interleaved with its output, as a terminal shows them.
        bool mergedOutput = false;
        // Its standard output into this file instead of to the test.
        QString outputFile = {};
        // Its standard error into a file of its own, which Written() reads: a
        // pipe that the test reads only at the end would fill, and a child
        // that says much would wait, mid-word, for the test.
        bool errorsInFile = false;
        QString workingDirectory = {};
        // Further steps between fork and exec (a limit, core files); they
        // run in the child, so they may only make system calls.
        std::function<void()> beforeExec = {};
    };

    // For a server that runs through a whole test and logs as it goes
    // (an X server's keymap warnings, a compositor's log), read only on a
    // failure.
    static Options ServerOptions() { return {.errorsInFile = true}; }

    // Starts `program` and waits until it runs; Error() says why not.
    Child(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& environment, Options options);
    Child(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& environment);
    ~Child() override;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Empty while it started; why it did not, otherwise.
    const QString& Error() const { return error_; }
    // Without an event loop the process learns of its end only when asked.
    bool Running();

    // The first line it writes on its standard output, without the line's
    // end, once it comes; nothing when the child ended or the deadline
    // passed first. What follows the line stays to be read.
    std::optional<QByteArray> FirstLine(int patienceMs = kPatienceMs);

    // Waits for its end; true where it ended by itself with exit code 0.
    // A child still running at the deadline is stopped.
    bool Succeeds(int patienceMs = kPatienceMs);

    // Asks it (and its group) to end, and kills what is left after `graceMs`.
    void Stop(int graceMs = kPatienceMs);
    // Kills it (and its group) at once: for what keeps nothing worth saving.
    void Kill();

    // What it wrote on standard error so far, for a failure's message.
    QString Written();

    // A tool run to its end in `environment`: its output where it succeeded.
    static std::optional<QByteArray> Output(const QString& program, const QStringList& arguments,
                                            const QProcessEnvironment& environment);

    // The variables of the test's own environment that are named, where set:
    // the start of a child's environment that inherits only those.
    static QProcessEnvironment Only(std::initializer_list<const char*> names);

private:
    void Signal(int signal) const;

    bool ownGroup_;
    QTemporaryFile errors_;
    QString error_;
};
