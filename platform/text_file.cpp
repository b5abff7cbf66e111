// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_file.h"

#include "platform/whole_file.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace text_file {

QByteArray toWindows1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    // The code page is one byte per character; the encoder marks what it lacks with SUB.
    int i = 0;
    for (const char32_t codePoint : text.toUcs4()) {
        if (i < bytes.size() && bytes[i] == '\x1a' && codePoint != 0x1a)
            bytes[i] = '?';
        ++i;
    }
    return bytes;
}

QString fromWindows1251(QByteArrayView bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

QString charactersOutsideWindows1251(const QString& text) {
    QString missing;
    for (const char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        // A fresh encoder for each character: an encoder's error flag never clears.
        QStringEncoder encoder("windows-1251");
        const QByteArray encoded = encoder(character);
        if (encoder.hasError() && !missing.contains(character))
            missing += character;
    }
    return missing;
}

bool write(const QString& path, const QString& text) { return Writer(path, text).commit(); }

QString Writer::save() const { return saveWholeFile(m_path, toWindows1251(m_text)); }

} // namespace text_file
