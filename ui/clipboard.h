// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace clipboard {
// Empties the system clipboard, whatever program put something there.
void empty();
} // namespace clipboard
