// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <cmath>

// The lesson's geometry is in twips: 1440 per inch, 15 per logical pixel. Qt's
// high-DPI scaling maps logical pixels to the screen, so the layout stays the lesson's.
namespace twips {

constexpr int kPerPixel = 15;

inline int toPixels(double t) { return static_cast<int>(std::lround(t / kPerPixel)); }
inline double fromPixels(int px) { return static_cast<double>(px) * kPerPixel; }

inline QRect toPixelRect(double left, double top, double width, double height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace twips
