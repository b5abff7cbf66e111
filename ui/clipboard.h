#pragma once

namespace clipboard {
// Empties the system clipboard, whatever program put something there.
void empty();
} // namespace clipboard
