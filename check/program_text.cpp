// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/program_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace check {

// Turns text into bytes in `encoding`, or into UTF-8 when QStringEncoder does not know that name,
// so an unknown encoding never stops the check.
QByteArray encodeText(const QString& text, const QByteArray& encoding) {
    QStringEncoder encoder(encoding.constData());
    return encoder.isValid() ? QByteArray(encoder(text)) : text.toUtf8();
}

// The reverse of encodeText, with the same fallback: bytes in an unknown encoding are read as
// UTF-8.
QString decodeText(const QByteArray& bytes, const QByteArray& encoding) {
    QStringDecoder decoder(encoding.constData());
    return decoder.isValid() ? QString(decoder(bytes)) : QString::fromUtf8(bytes);
}

} // namespace check
