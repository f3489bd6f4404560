#pragma once

#include <QRect>

// Where a radio group places its items: in one column inside its frame, all
// of one height, the column centred in the height left over. Returns the
// place of item `index` of `count` within `inside`, empty for an index out of
// range. Apart from the group's widget, so that the acceptance tests can
// work out where to click an item on the screen.
QRect RadioItemPlace(const QRect& inside, int count, int index);
