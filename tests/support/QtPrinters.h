#pragma once

#include <QRect>
#include <QSize>

#include <ostream>

// Found by GoogleTest in the namespace of Qt's types, the global one.
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << " x " << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
}
