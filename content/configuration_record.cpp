// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/configuration_record.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <algorithm>

namespace {

// nameKey takes its value modulo kNameKeyModulus, so a modulus of at most 256 keeps every key
// within 0..255 and the quint8 cast loses nothing.
static_assert(kNameKeyModulus > 0 && kNameKeyModulus <= 256, "every name key must fit one byte");

// Layout of the 100 bytes: values at 0..79, two bytes each; the count at 80..83; the name length
// at 84; the name bytes at 85..99. The assertion stops the build if the constants ever stop adding
// up to kRecordSize.
constexpr int kCountOffset = 2 * kRecordValueCount;
constexpr int kNameLengthOffset = kCountOffset + 4;
constexpr int kNameBytesOffset = kNameLengthOffset + 1;
static_assert(kNameBytesOffset + kNameFieldSize == kRecordSize);

constexpr char kCodePage[] = "windows-1251";

} // namespace

// Values are read little-endian whatever the host's byte order. nameLength is kept as stored, even
// above 15; decodeName clamps it when reading.
std::optional<ConfigurationRecord> decodeRecord(QByteArrayView bytes) {
    if (bytes.size() != kRecordSize)
        return std::nullopt;
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    ConfigurationRecord record;
    for (int j = 0; j < kRecordValueCount; ++j)
        record.values[j] = qFromLittleEndian<qint16>(data + 2 * j);
    record.count = qFromLittleEndian<qint32>(data + kCountOffset);
    record.nameLength = data[kNameLengthOffset];
    std::copy_n(data + kNameBytesOffset, kNameFieldSize, record.nameBytes.begin());
    return record;
}

std::optional<ConfigurationRecord> decodeRecordOfFile(QByteArrayView file, int number) {
    if (file.size() != kFileSize || number < 1 || number > kRecordCount)
        return std::nullopt;
    // Record n starts at (n - 1) × 100, so record 4 is bytes 300..399.
    return decodeRecord(file.sliced((number - 1) * kRecordSize, kRecordSize));
}

QByteArray encodeRecord(const ConfigurationRecord& record) {
    // Every byte is then written from the record, so encoding a decoded record gives back the same
    // 100 bytes.
    QByteArray bytes(kRecordSize, '\0');
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    for (int j = 0; j < kRecordValueCount; ++j)
        qToLittleEndian<qint16>(record.values[j], data + 2 * j);
    qToLittleEndian<qint32>(record.count, data + kCountOffset);
    data[kNameLengthOffset] = record.nameLength;
    std::copy(record.nameBytes.begin(), record.nameBytes.end(), data + kNameBytesOffset);
    return bytes;
}

// Positions are 1-based, as nameKey expects: the first byte is XOR'ed with (1 + 37) mod 251 = 38.
QString decodeName(const ConfigurationRecord& record) {
    const int length = std::min<int>(record.nameLength, kNameFieldSize);
    QByteArray plain(length, '\0');
    for (int p = 1; p <= length; ++p)
        plain[p - 1] = static_cast<char>(record.nameBytes[p - 1] ^ nameKey(p));
    QStringDecoder decoder(kCodePage);
    return decoder.decode(plain);
}

// All checks come before the record is touched, which is what leaves it unchanged on failure.
// Windows-1251 has one byte per character, so plain.size() also counts characters.
bool setName(ConfigurationRecord& record, const QString& name) {
    QStringEncoder encoder(kCodePage);
    const QByteArray plain = encoder.encode(name);
    if (encoder.hasError() || plain.size() > kNameFieldSize)
        return false;
    // The code page has a few unassigned bytes; only a name that comes back as it went in
    // is one the player will recognise.
    QStringDecoder decoder(kCodePage);
    if (QString(decoder.decode(plain)) != name)
        return false;

    record.nameLength = static_cast<quint8>(plain.size());
    // Bytes past the new name are zeroed, so a shorter name leaves none of a longer earlier one
    // behind.
    record.nameBytes.fill(0);
    for (int p = 1; p <= plain.size(); ++p)
        record.nameBytes[p - 1] = static_cast<quint8>(plain[p - 1]) ^ nameKey(p);
    return true;
}
