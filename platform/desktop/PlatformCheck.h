#pragma once

#include <QString>

// Why the toolkit's platform cannot start, found before the toolkit starts,
// or "" where it can: no plugin for the platform (with the platforms there
// are), a plugin whose libraries do not load (with the loader's reason), or
// the X display or Wayland compositor it is to open out of reach. Of the
// platforms the toolkit may try in turn, "" where one of them can start,
// else why the first cannot.
QString PlatformTrouble();
