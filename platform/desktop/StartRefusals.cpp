#include "platform/desktop/StartRefusals.h"

#include "platform/desktop/PlatformCheck.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <string>

namespace {

// The program's name, as its lines begin.
std::string refusingProgram;
// Made beforehand: nothing is allocated on the way out of memory.
std::string outOfMemoryLine;

[[noreturn]] void Refuse(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fflush(nullptr);
    // Nothing of ours needs ending, and exit() would run destructors under
    // a half-made toolkit, or one that has run out of memory.
    std::_Exit(1);
}

[[noreturn]] void Refuse(const QString& why) {
    Refuse(refusingProgram + ": " + why.toLocal8Bit().toStdString() + '\n');
}

std::optional<long long> Limit(int resource, rlim_t unit) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    return static_cast<long long>(limit.rlim_cur / unit);
}

std::optional<long long> AddressSpaceMib() {
    return Limit(RLIMIT_AS, rlim_t{1024} * 1024);
}

std::optional<long long> OpenFiles() {
    return Limit(RLIMIT_NOFILE, 1);
}

std::optional<long long> DisplayDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? std::optional<long long>(screen->depth()) : std::nullopt;
}

enum class When { BeforeToolkit, ToolkitStarted };

struct Least {
    When when;
    // Nothing where there is no bound.
    std::optional<long long> (*measure)();
    long long least;
    // "%1" the measure, "%2" the least.
    const char* line;
};

// Why each least: the toolkit maps its libraries, fonts and the X server's
// shared images into the address space, and with less fails inside its own
// start (Qt 6.8 then waits for ever for its X reader thread, Qt 6.4 shows a
// window that paints nothing). It needs a few files open besides the
// standard streams (the X connection, its wake-up descriptors, a bus, the
// dialogs' own), and with fewer fails at one of them later, freezing or
// dying in the C library's error. On a display of fewer bits per pixel it
// draws nothing (the window stays black) and crashes at the first caret.
constexpr std::array kLeast{
    Least{When::BeforeToolkit, AddressSpaceMib, 128,
          "at most %1 MiB of address space may be used; at least %2 MiB are needed"},
    Least{When::BeforeToolkit, OpenFiles, 16,
          "at most %1 files may be open at once; at least %2 are needed"},
    Least{When::ToolkitStarted, DisplayDepth, 15,
          "the display has %1 bits per pixel; at least %2 are needed"},
};

void RefuseBelowLeast(When when) {
    for (const Least& row : kLeast) {
        if (row.when != when) {
            continue;
        }
        if (const std::optional<long long> measured = row.measure();
            measured && *measured < row.least) {
            Refuse(QString::fromLatin1(row.line).arg(*measured).arg(row.least));
        }
    }
}

std::terminate_handler previousTerminate = nullptr;

[[noreturn]] void EndOnUncaught() {
    if (const std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::bad_alloc&) {
            Refuse(outOfMemoryLine);
        } catch (...) {
        }
    }
    previousTerminate();
    std::abort();
}

QtMessageHandler nextHandler = nullptr;

void WatchThreadStarts(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    EndIfThreadStartFailed(text);
    nextHandler(type, context, text);
}

} // namespace

void RefuseStart(const QString& why) {
    Refuse(why);
}

void RefuseUnfitStart(std::string_view program) {
    refusingProgram = program;
    outOfMemoryLine = refusingProgram + ": out of memory\n";
    // Once for the process, whichever application object comes first.
    if (previousTerminate == nullptr) {
        previousTerminate = std::set_terminate(EndOnUncaught);
    }
    RefuseBelowLeast(When::BeforeToolkit);
    if (nextHandler == nullptr) {
        nextHandler = qInstallMessageHandler(WatchThreadStarts);
    }
    if (const QString trouble = PlatformTrouble(); !trouble.isEmpty()) {
        Refuse(trouble);
    }
}

void RefuseUnfitDisplay() {
    RefuseBelowLeast(When::ToolkitStarted);
}

void EndIfThreadStartFailed(const QString& message) {
    // The only text of the toolkit's the program reads, as nothing else
    // tells of it: where the system refuses it a thread (too little address
    // space, too many processes), the toolkit only warns, and then waits for
    // ever on the thread it has not got (its X reader, its bus connection).
    // It adds the system's reason in brackets.
    static const QString kFailedStart = QStringLiteral("QThread::start: Thread creation error");
    if (refusingProgram.empty() || !message.startsWith(kFailedStart)) {
        return;
    }
    const QString reason = message.mid(kFailedStart.size()).trimmed();
    Refuse(QStringLiteral("cannot start a thread") +
           (reason.isEmpty() ? QString() : u' ' + reason));
}
