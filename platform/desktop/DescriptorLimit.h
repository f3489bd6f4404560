#pragma once

#include <string_view>

// The program needs a few files open at once besides its standard streams:
// the X connection, the toolkit's wake-up descriptors, a bus where there is
// one, the dialogs' own. Below kLeastDescriptors the toolkit fails at one of
// them later on, freezing or dying in the C library's error. Called before
// the toolkit starts: a lower limit ends the program with exit code 1 after
// one line, "<program>: at most 7 files may be open at once; at least 16
// are needed".
inline constexpr int kLeastDescriptors = 16;
void RefuseFewDescriptors(std::string_view program);
