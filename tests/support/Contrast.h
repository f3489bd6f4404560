/*
 * Rates how well two colours stand apart, from 1 for equal ones to 21 for black on white, out of
 * their weighted linear channels.
 */
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// Relative luminance and contrast ratio as accessibility guidelines define them.
inline double Luminance(QColor colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

inline double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Either order gives the same ratio, and 0.05 keeps black from dividing by zero: 1.05 / 0.05
    // is 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
