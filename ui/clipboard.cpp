// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace clipboard {
void empty() {
    // The clipboard pointer is checked first, so without one the call does nothing.
    if (QClipboard* board = QGuiApplication::clipboard())
        board->clear();
}
} // namespace clipboard
