// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// One record of a lesson's configuration file (<lesson code>.VFG): forty 16-bit values,
// one 32-bit count and a scrambled name of up to 15 Windows-1251 characters.
// The file is six such records and nothing else.

constexpr int kRecordSize = 100;
constexpr int kRecordCount = 6;
constexpr int kFileSize = kRecordSize * kRecordCount;

constexpr int kRecordValueCount = 40;
constexpr int kNameFieldSize = 15;

// Character p (1-based) of the name is stored XOR'ed with (p + offset) mod modulus.
// Both are fixed: every file written for a lesson, and the player reading it, share them.
constexpr int kNameKeyOffset = 37;
constexpr int kNameKeyModulus = 251;

constexpr quint8 nameKey(int position) {
    return static_cast<quint8>((position + kNameKeyOffset) % kNameKeyModulus);
}

struct ConfigurationRecord {
    std::array<qint16, kRecordValueCount> values{};
    qint32 count = 0;
    quint8 nameLength = 0;
    std::array<quint8, kNameFieldSize> nameBytes{};

    friend bool operator==(const ConfigurationRecord&, const ConfigurationRecord&) = default;
};

// Reads a record from exactly kRecordSize bytes (little-endian); nullopt for any other size.
std::optional<ConfigurationRecord> decodeRecord(QByteArrayView bytes);

// Record `number` (1..kRecordCount) of a whole file; nullopt when the file is not
// kFileSize bytes or the number is out of range.
std::optional<ConfigurationRecord> decodeRecordOfFile(QByteArrayView file, int number);

// The kRecordSize bytes of a record, little-endian.
QByteArray encodeRecord(const ConfigurationRecord& record);

// The name, unscrambled. A length above the field's 15 bytes reads only the field.
QString decodeName(const ConfigurationRecord& record);

// Stores `name` scrambled. False, with the record unchanged, when the name has more than
// 15 characters or a character that Windows-1251 cannot hold.
bool setName(ConfigurationRecord& record, const QString& name);
