#pragma once

class QPushButton;

// Where the style gives a dialog's OK and Cancel buttons icons, each new box
// gets new ones, and each new icon, once painted, leaves its own pixmaps in
// the toolkit's cache: some kilobytes an opening, up to the cache's limit.
// These give the buttons the same two icons, made once for the program and
// let go with the toolkit.
void ShareButtonIcons(QPushButton& ok, QPushButton& cancel);
