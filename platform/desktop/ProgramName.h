#pragma once

#include <QString>

class QWidget;

// Where a desktop names the program rather than one of its windows, the name
// is the application's title: the X window class (WM_CLASS: the program
// file's name, then the title) and every window's icon name, which task bars
// and icon boxes show (WM_ICON_NAME, _NET_WM_ICON_NAME). Given before the
// first window is made.
void NameProgram(const QString& title);

// On Wayland docks and software centres find the program's desktop entry by
// the window's app_id: the entry's name less ".desktop". Given before the
// first window is made.
void NameDesktopEntry(const QString& entry);

// Gives a top-level window the program's icon name; its title stays its own.
void ShowProgramName(QWidget& window);
