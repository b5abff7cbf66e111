// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/scrambling.h"

namespace scrambling {

QByteArray scramble(QByteArrayView plain) {
    const qsizetype n = plain.size();
    QByteArray stored(n + 1, '\0');
    // The filler is never read back; a byte of the cycle keeps it from standing out.
    stored[0] = static_cast<char>(keyAt(n));
    for (qsizetype j = 1; j <= n; ++j)
        stored[n + 1 - j] = static_cast<char>(static_cast<unsigned char>(plain[j - 1]) ^ keyAt(j));
    return stored;
}

QByteArray descramble(QByteArrayView stored) {
    if (stored.isEmpty())
        return {};
    const qsizetype n = stored.size() - 1;
    QByteArray plain(n, '\0');
    for (qsizetype j = 1; j <= n; ++j)
        plain[j - 1] = static_cast<char>(static_cast<unsigned char>(stored[n + 1 - j]) ^ keyAt(j));
    return plain;
}

} // namespace scrambling
