#pragma once

#include <QString>

// Called once the toolkit has started. From then on, where the connection to
// `display` (its name as the program gives it, ":1" or "wayland-0") breaks
// (the X server ends or drops the program's client, the Wayland compositor
// ends or drops it), the program ends with exit code 1 after one line,
// "<program>: the connection to the display '<display>' was lost", as every
// refusal does (RefuseStart). The toolkit finds the break and says so in a
// line of its own before it ends the process, with no other way to hear of
// it: that line is where the program takes over. The toolkit's message
// handler in place is chained, and hears every other message.
void EndOnDisplayLoss(const QString& display);
