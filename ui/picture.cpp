// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture.h"

#include <QBuffer>
#include <QImageReader>

PictureData::PictureData(QByteArray encoded) : m_encoded(std::move(encoded)) {
    QBuffer buffer(&m_encoded);
    buffer.open(QIODevice::ReadOnly);
    // Only the header is read; a file whose size the reader cannot tell leaves an invalid size.
    m_size = QImageReader(&buffer).size();
}

PictureData::PictureData(const QPixmap& decoded) : m_size(decoded.size()), m_decoded(decoded) {}

const QPixmap& PictureData::pixmap() const {
    // A failed decode leaves the pixmap null, so the next call tries again.
    if (m_decoded.isNull() && !m_encoded.isEmpty())
        m_decoded.loadFromData(m_encoded);
    return m_decoded;
}
