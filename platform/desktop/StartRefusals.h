#pragma once

#include <QString>

#include <string_view>

// The conditions the program refuses to start under, where the toolkit would
// hang, paint nothing, crash or dump core instead. Each ends the program
// with exit code 1 after one line on standard error, "<program>: <why>":
// a limit or the display below the least the program needs ("at most 7
// files may be open at once; at least 16 are needed"), a platform that
// cannot start (PlatformTrouble), a thread the system refuses ("cannot
// start a thread (<reason>)"), memory that runs out where nothing can catch
// the error ("out of memory"). Any other error is left to the toolkit.

// Ends the program as every refusal does, with the line "<program>: <why>".
// The program's name is the one RefuseUnfitStart was given.
[[noreturn]] void RefuseStart(const QString& why);

// Called before the toolkit starts: refuses the limits and the platform,
// and from then on the thread and the memory.
void RefuseUnfitStart(std::string_view program);

// Called once the toolkit has started: refuses the display.
void RefuseUnfitDisplay();

// For whoever holds the toolkit's messages back while it starts, and so
// sees them first: ends the program where `message` tells of a thread that
// did not start.
void EndIfThreadStartFailed(const QString& message);
