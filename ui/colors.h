// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QtGlobal>

// Colours travel through the lesson's lists as R + 256·G + 65536·B.
namespace colors {

inline quint32 rgb(int r, int g, int b) {
    return static_cast<quint32>(r) | (static_cast<quint32>(g) << 8) |
           (static_cast<quint32>(b) << 16);
}
inline QColor toQColor(quint32 value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
inline quint32 fromQColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

} // namespace colors
