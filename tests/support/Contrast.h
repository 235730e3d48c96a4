// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How well a text colour reads on its background: the ratio of their
// relative luminances as accessibility guidelines define it, from 1 (the
// same colour) to 21 (black on white). Body text needs at least 4.5.

#include <QColor>

#include <algorithm>
#include <cmath>

namespace pellatra::test {

inline double relativeLuminance(const QColor& c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline constexpr double kTextContrast = 4.5;

} // namespace pellatra::test
