// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/configuration_encoding.h"

#include "content/configuration_record.h"

#include <algorithm>

namespace {

// Copies at most kRecordValueCount values, narrowing each to qint16; extra values are dropped, and
// slots with no value keep what they held, which is zero in the value-initialized records of
// encodeConfiguration.
void fillValues(ConfigurationRecord& record, const QList<qint64>& values) {
    const int count = std::min<qsizetype>(values.size(), kRecordValueCount);
    for (int j = 0; j < count; ++j)
        record.values[j] = static_cast<qint16>(values[j]);
}

} // namespace

qint32 dateNumber(const QDate& date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

// Record count fields carry one scalar each: switches hold the bound, levels the offered count,
// hints the version, and times the date number plus the lesson code as name. Records left unfilled
// stay zeroed.
std::optional<QByteArray> encodeConfiguration(const LessonFacts& lesson,
                                              const SettingsRequest& request) {
    std::array<ConfigurationRecord, kRecordCount> records{};

    ConfigurationRecord& switches = records[0];
    fillValues(switches, QList<qint64>(request.switches.begin(), request.switches.end()));
    switches.count = static_cast<qint32>(request.bound);

    ConfigurationRecord& levels = records[1];
    fillValues(levels, request.levels);
    levels.count = static_cast<qint32>(request.offered);

    ConfigurationRecord& hints = records[2];
    fillValues(hints, request.hintSeconds);
    hints.count = static_cast<qint32>(request.version);

    ConfigurationRecord& times = records[3];
    fillValues(times, request.taskSeconds);
    times.count = dateNumber(request.date);
    // A failed setName is the only path to nullopt, so callers can read nullopt as "the lesson
    // code does not fit".
    if (!setName(times, lesson.code))
        return std::nullopt;

    fillValues(records[4], request.factors);

    QByteArray bytes;
    bytes.reserve(kFileSize);
    for (const ConfigurationRecord& record : records)
        bytes += encodeRecord(record);
    return bytes;
}
