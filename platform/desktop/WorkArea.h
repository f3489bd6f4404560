#pragma once

#include <QRect>

// A window's frame belongs on the work area, the screen less what panels
// keep for themselves (_NET_WORKAREA on X): a window asked for elsewhere is
// moved onto it as little as it takes, and one larger than the area is made
// as large as the area. An empty area places no bounds.
QRect OnWorkArea(const QRect& outer, const QRect& area);
