#pragma once

#include <string_view>

// The toolkit maps its libraries, fonts and the X server's shared images into
// the address space. Limited to less than kLeastAddressSpaceMib (ulimit -v),
// it fails somewhere inside its own start: with Qt 6.8 it then waits for ever
// for its X reader thread, with Qt 6.4 the window comes up and paints
// nothing. Called before the toolkit starts: a lower limit ends the program
// with exit code 1 after one line, "<program>: at most 87 MiB of address
// space may be used; at least 128 MiB are needed".
inline constexpr int kLeastAddressSpaceMib = 128;
void RefuseSmallAddressSpace(std::string_view program);
