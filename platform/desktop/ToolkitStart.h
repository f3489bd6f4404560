#pragma once

#include "platform/desktop/StartPlan.h"

#include <memory>
#include <string_view>

class QApplication;

struct StartedToolkit {
    std::unique_ptr<QApplication> application;
    // What the start went by, for what is told after it: the display's name
    // for the line on a lost connection, the desktop's preferred palette.
    StartPlan plan;
};

// The program's one start: reads the snapshot, makes the plan, says its
// lines (or its refusal, ending the program), gives the toolkit the plan's
// environment (the only place the program writes its environment), makes
// the application object and checks the plan against the platform and
// resolution the toolkit took. Where the toolkit cannot start, its reason
// becomes the program's one line "<program>: <why>" and the process ends
// with exit code 1. `argc` and `argv` must outlive the object.
//
// One message handler serves the process from here on: it ends the program
// where the system refuses a thread, holds the toolkit's words back while
// it starts (a failed start shows one line alone), and passes everything
// else on to the handler that was there before. A handler installed later
// calls the one qInstallMessageHandler returned to it for every message it
// does not end the program on.
StartedToolkit StartToolkit(int& argc, char** argv, std::string_view program);
