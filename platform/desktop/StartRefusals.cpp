#include "platform/desktop/StartRefusals.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

namespace {

// The program's name, as its lines begin.
std::string refusingProgram;
// Made beforehand: nothing is allocated on the way out of memory.
std::string outOfMemoryLine;

std::atomic_flag refused = ATOMIC_FLAG_INIT;

[[noreturn]] void Refuse(const std::string& line) {
    // One line however many threads refuse at once (the toolkit's event
    // thread and the main one both hear a lost display): the first ends
    // the process, the others wait for it.
    if (refused.test_and_set()) {
        for (;;) {
            pause();
        }
    }
    std::fputs(line.c_str(), stderr);
    std::fflush(nullptr);
    // Nothing of ours needs ending, and exit() would run destructors under
    // a half-made toolkit, or one that has run out of memory.
    std::_Exit(1);
}

[[noreturn]] void Refuse(const QString& why) {
    Refuse(refusingProgram + ": " + why.toLocal8Bit().toStdString() + '\n');
}

// On a display of fewer bits per pixel the toolkit draws nothing (the
// window stays black) and crashes at the first caret.
constexpr int kLeastDepth = 15;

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

} // namespace

void RefuseStart(const QString& why) {
    Refuse(why);
}

void PrepareRefusals(std::string_view program) {
    refusingProgram = program;
    outOfMemoryLine = refusingProgram + ": out of memory\n";
    // Once for the process, whichever application object comes first.
    if (previousTerminate == nullptr) {
        previousTerminate = std::set_terminate(EndOnUncaught);
    }
}

void RefuseUnfitDisplay() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && screen->depth() < kLeastDepth) {
        Refuse(QStringLiteral("the display has %1 bits per pixel; at least %2 are needed")
                   .arg(screen->depth())
                   .arg(kLeastDepth));
    }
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
