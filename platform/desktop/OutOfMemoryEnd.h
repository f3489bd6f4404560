#pragma once

#include <string_view>

// Memory that runs out where the toolkit cannot hand the error back (while it
// starts, inside its own event handling) would end the program in an abort
// with a core file. Installed before the toolkit starts, this ends it with
// exit code 1 after one line, "<program>: out of memory", and no core. Any
// other error that nothing caught ends the program as before.
void EndQuietlyOutOfMemory(std::string_view program);
