#pragma once

#include <QString>

#include <string_view>

// The conditions the program refuses to start under, where the toolkit would
// hang, paint nothing, crash or dump core instead. Each ends the program
// with exit code 1 after one line on standard error, "<program>: <why>":
// what the start's plan refuses (limits, a display out of reach), the
// toolkit's own reason where it cannot start, a thread the system refuses
// ("cannot start a thread (<reason>)"), a display of too few bits, memory
// that runs out where nothing can catch the error ("out of memory").

// Names the program in the lines, and from then on refuses to go on out of
// memory where nothing catches the error.
void PrepareRefusals(std::string_view program);

// Ends the program as every refusal does, with the line "<program>: <why>".
[[noreturn]] void RefuseStart(const QString& why);

// Called once the toolkit has started: refuses the display.
void RefuseUnfitDisplay();

// For the toolkit's messages, read first: ends the program where `message`
// tells of a thread that did not start.
void EndIfThreadStartFailed(const QString& message);
