#pragma once

#include <QRect>

// How a radio group stands its items: one column inside its frame, the items
// equally high and the column centred in the height they leave. Where item
// `index` of `count` goes within `inside`; empty for an index out of range.
// Kept apart from the group's widget, for what clicks the items from outside.
QRect RadioItemPlace(const QRect& inside, int count, int index);
