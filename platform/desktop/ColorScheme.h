#pragma once

// Called once the toolkit has started, before any window shows. Where the
// desktop prefers dark and the toolkit's palette is light, the program takes
// a dark palette of GNOME's own colours, as GNOME's programs turn dark:
// Qt's GNOME theme has no dark palette, and Qt 6.4 and 6.8 never ask the
// settings portal for the preference. `portalPrefersDark` is the portal's
// org.freedesktop.appearance color-scheme read as "prefer dark"; from Qt 6.5
// on, the toolkit's own colour scheme counts too. A palette that is dark
// already (KDE's Breeze Dark, say) is the desktop's and stays.
void FollowColorScheme(bool portalPrefersDark);
