// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/configuration_record.h"

#include <QStringEncoder>
#include <QtEndian>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Builds a different record per seed. Values alternate in sign with j, so seed 1 gives 1622 then
// -3244. The cast to qint16 narrows larger products. Name bytes fill the whole field whatever
// nameLength says, so round trips must keep bytes past the name.
ConfigurationRecord recordWithPattern(int seed) {
    ConfigurationRecord record;
    for (int j = 0; j < kRecordValueCount; ++j)
        record.values[j] = static_cast<qint16>((j + 1) * 811 * (seed + 1) * (j % 2 ? -1 : 1));
    record.count = seed * 1000003 - 7;
    record.nameLength = static_cast<quint8>(seed % 16);
    for (int p = 0; p < kNameFieldSize; ++p)
        record.nameBytes[p] = static_cast<quint8>(seed * 31 + p * 17);
    return record;
}

// Record at the edges of each field: the smallest and largest 16-bit values, -1, the smallest
// 32-bit count, a length byte of 255 beyond the field and all-0xFF name bytes.
ConfigurationRecord extremes() {
    ConfigurationRecord record;
    record.values.fill(std::numeric_limits<qint16>::min());
    record.values[1] = std::numeric_limits<qint16>::max();
    record.values[39] = -1;
    record.count = std::numeric_limits<qint32>::min();
    record.nameLength = 255;
    record.nameBytes.fill(0xFF);
    return record;
}

} // namespace

TEST(ConfigurationRecord, EveryKeyFitsOneByteAndNoneIsZero) {
    for (int p = 1; p <= kNameFieldSize; ++p) {
        // Positions are 1-based. A key of zero would leave that name byte stored as its code page
        // byte.
        const int key = (p + kNameKeyOffset) % kNameKeyModulus;
        EXPECT_EQ(nameKey(p), key) << "position " << p;
        EXPECT_NE(key, 0) << "position " << p << " would be stored plain";
    }
}

TEST(ConfigurationRecord, EncodeThenDecodeGivesTheSameRecord) {
    // Includes a default record, so an all-default record must survive too.
    const ConfigurationRecord cases[] = {ConfigurationRecord{}, recordWithPattern(1),
                                         recordWithPattern(7), recordWithPattern(15), extremes()};
    for (const ConfigurationRecord& record : cases) {
        const QByteArray bytes = encodeRecord(record);
        ASSERT_EQ(bytes.size(), kRecordSize);
        const std::optional<ConfigurationRecord> back = decodeRecord(bytes);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == record) << "count " << record.count;
        // Re-encoding the decoded record must give the same bytes, so the encoding has one form
        // per record.
        EXPECT_EQ(encodeRecord(*back), bytes);
    }
}

// Values take two bytes each from offset 0, the count four bytes at 80, the length one byte at 84
// and the name from 85. Seed 3 makes value 0 equal 3244, 0x0CAC, stored as 0xAC then 0x0C.
TEST(ConfigurationRecord, FieldsSitAtTheirOffsetsLittleEndian) {
    const ConfigurationRecord record = recordWithPattern(3);
    const QByteArray bytes = encodeRecord(record);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    for (int j = 0; j < kRecordValueCount; ++j) {
        const quint16 value = static_cast<quint16>(record.values[j]);
        EXPECT_EQ(data[2 * j], value & 0xFF) << "value " << j;
        EXPECT_EQ(data[2 * j + 1], value >> 8) << "value " << j;
    }
    const quint32 count = static_cast<quint32>(record.count);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(data[80 + b], (count >> (8 * b)) & 0xFF) << "count byte " << b;
    EXPECT_EQ(data[84], record.nameLength);
    for (int p = 0; p < kNameFieldSize; ++p)
        EXPECT_EQ(data[85 + p], record.nameBytes[p]) << "name byte " << p;
}

TEST(ConfigurationRecord, OnlyWholeRecordsAndFilesDecode) {
    // decodeRecord takes exactly kRecordSize bytes; a shorter, a longer and even a whole file's
    // bytes are refused.
    for (int size : {0, 1, kRecordSize - 1, kRecordSize + 1, kFileSize})
        EXPECT_FALSE(decodeRecord(QByteArray(size, '\x11')).has_value()) << size << " bytes";

    QByteArray file;
    for (int k = 1; k <= kRecordCount; ++k)
        file += encodeRecord(recordWithPattern(k));
    for (int k = 1; k <= kRecordCount; ++k) {
        const std::optional<ConfigurationRecord> record = decodeRecordOfFile(file, k);
        ASSERT_TRUE(record.has_value()) << "record " << k;
        EXPECT_TRUE(*record == recordWithPattern(k)) << "record " << k;
    }
    // Record numbers run from 1 to kRecordCount. The file must be exactly kFileSize bytes, one
    // byte short or long refused.
    EXPECT_FALSE(decodeRecordOfFile(file, 0).has_value());
    EXPECT_FALSE(decodeRecordOfFile(file, kRecordCount + 1).has_value());
    EXPECT_FALSE(decodeRecordOfFile(file.left(kFileSize - 1), 1).has_value());
    EXPECT_FALSE(decodeRecordOfFile(file + '\0', 1).has_value());
}

TEST(ConfigurationName, RoundTripsThroughTheScrambledField) {
    const QString names[] = {
        QString(),
        QStringLiteral("TSRC1"),
        QStringLiteral("Весно"),
        QStringLiteral("Урок № 7 – ЪЬЮЯ"), // 15 characters, all in the code page
        QStringLiteral("abcdefghijklmno"), // exactly the field
        QStringLiteral("ёЁ€"),
    };
    for (const QString& name : names) {
        ConfigurationRecord record = recordWithPattern(2);
        ASSERT_TRUE(setName(record, name)) << name.toStdString();
        // The name is stored one byte per character, so its length byte equals the character
        // count.
        EXPECT_EQ(record.nameLength, name.size());
        EXPECT_EQ(decodeName(record), name);
        // and through the bytes of a file
        const std::optional<ConfigurationRecord> back = decodeRecord(encodeRecord(record));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(decodeName(*back), name);
    }
}

// Each character is encoded as windows-1251 and XORed with the key of its 1-based position. Bytes
// past the name are zero, not key values.
TEST(ConfigurationName, IsStoredAsCodePageBytesXorKey) {
    const QString name = QStringLiteral("Пр1");
    ConfigurationRecord record;
    ASSERT_TRUE(setName(record, name));
    QStringEncoder encoder("windows-1251");
    const QByteArray plain = encoder.encode(name);
    ASSERT_EQ(plain.size(), name.size());
    for (int p = 1; p <= plain.size(); ++p) {
        EXPECT_EQ(record.nameBytes[p - 1], static_cast<quint8>(plain[p - 1]) ^ nameKey(p))
            << "position " << p;
    }
    for (int p = plain.size() + 1; p <= kNameFieldSize; ++p)
        EXPECT_EQ(record.nameBytes[p - 1], 0) << "unused byte " << p;
}

TEST(ConfigurationName, RefusesWhatTheFieldCannotHold) {
    // Refused: 16 and 17 characters, which exceed the 15-byte field, characters outside the code
    // page, and a character needing two UTF-16 units.
    const QString refused[] = {
        QStringLiteral("abcdefghijklmnop"), // 16 characters
        QStringLiteral("Настройки на урок"),   QStringLiteral("日本"), QStringLiteral("Ω"),
        QString::fromUtf8("\xF0\x9F\x98\x80"), // outside the basic plane
    };
    for (const QString& name : refused) {
        ConfigurationRecord record = recordWithPattern(4);
        const ConfigurationRecord before = record;
        EXPECT_FALSE(setName(record, name)) << name.toStdString();
        // A refused name must leave every field, including the old name bytes, untouched.
        EXPECT_TRUE(record == before) << "record changed for " << name.toStdString();
    }
}

TEST(ConfigurationName, LengthBeyondTheFieldReadsOnlyTheField) {
    // A length byte beyond the field is read as the whole 15-byte field, never past it.
    for (int length : {16, 100, 255}) {
        ConfigurationRecord record;
        ASSERT_TRUE(setName(record, QStringLiteral("ABCDEFGHIJKLMNO")));
        record.nameLength = static_cast<quint8>(length);
        EXPECT_EQ(decodeName(record), QStringLiteral("ABCDEFGHIJKLMNO")) << "length " << length;
    }
}
