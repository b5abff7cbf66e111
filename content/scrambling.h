// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Task texts of a lesson may be stored scrambled, so that the authors' solutions cannot
// be read from the program's data. A scrambled line is one byte longer than the plain
// line: a filler byte, then the plain bytes in reverse order, each combined with a key
// that depends only on its position. The player descrambles; the settings tool scrambles.
namespace scrambling {

// Keys run kKeyOffset + 1, ..., kKeyOffset + kCycleLength - 1, kKeyOffset, and repeat.
// Both ends of the road read these two numbers, and only here.
constexpr int kCycleLength = 7;
constexpr int kKeyOffset = 11;

// The key of the character at `position` (1-based) of the plain line.
constexpr unsigned char keyAt(qsizetype position) {
    return static_cast<unsigned char>(position % kCycleLength + kKeyOffset);
}

QByteArray scramble(QByteArrayView plain);
// The empty text gives the empty text: it has no filler byte to drop.
QByteArray descramble(QByteArrayView stored);

} // namespace scrambling
