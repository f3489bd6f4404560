#pragma once

#include <QString>

#include <string_view>

// Where the system refuses the toolkit a thread (too little address space,
// too many processes), the toolkit only warns, and then waits for ever on
// the thread it has not got: its X reader, its bus connection. Installed
// before the toolkit starts, this ends the program then instead, with exit
// code 1 after one line, "<program>: cannot start a thread (<reason>)".
// Every other message goes on as before.
void EndOnFailedThreadStart(std::string_view program);

// The same for a message that whoever holds the toolkit's messages back
// (while it starts) sees first: returns where it is not about a thread.
void EndIfThreadStartFailed(const QString& message);
