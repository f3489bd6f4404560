#pragma once

#include <string_view>

// The toolkit draws nothing on a display of fewer than 15 bits per pixel
// (its window stays black) and crashes at the first caret it draws there.
// Once the toolkit has started, such a display ends the program with exit
// code 1 after one line, "<program>: the display has 8 bits per pixel; at
// least 15 are needed".
void RefuseShallowDisplay(std::string_view program);
