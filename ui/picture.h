// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <memory>

// A picture as the lesson stores it: the encoded image file, decoded the first time it
// is drawn and kept decoded from then on. Its size comes from the image header, so
// holding and measuring a picture costs no decoding.
class PictureData {
  public:
    explicit PictureData(QByteArray encoded);
    explicit PictureData(const QPixmap& decoded);

    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    bool isDecoded() const { return !m_decoded.isNull() || m_encoded.isEmpty(); }
    const QPixmap& pixmap() const;

  private:
    QByteArray m_encoded;
    QSize m_size;
    mutable QPixmap m_decoded;
};

// A picture is shared, never copied: two boxes showing the same picture hold the same
// object, and the lesson compares pictures by that identity.
using Picture = std::shared_ptr<const PictureData>;
