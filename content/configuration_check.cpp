// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/configuration_check.h"

#include "content/configuration_record.h"
#include "content/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kSwitchRecord = 1;
constexpr int kOfferedTasksRecord = 2;
constexpr int kLessonCodeRecord = 4;
constexpr int kViewingFactorRecord = 5;

} // namespace

PointViewingTime pointViewingTime(int textLength, int factor) {
    PointViewingTime time;
    time.product = qint64{textLength} * factor;
    time.seconds = static_cast<double>(time.product) / 100 + 2;
    // Judged as the lesson reads it back: written with the regional decimal separator,
    // where reading stops at a comma, then rounded.
    const double rounded =
        numbers::roundHalfEven(numbers::read(numbers::regional(time.seconds)));
    // The player multiplies in 32 bits: a product beyond them would be garbage.
    const bool productFits = time.product >= std::numeric_limits<qint32>::min() &&
                             time.product <= std::numeric_limits<qint32>::max();
    // A zero countdown divides by zero; a longer one overflows the 16-bit counter.
    const bool inRange = rounded >= static_cast<double>(kMinViewingSeconds) &&
                         rounded <= static_cast<double>(kMaxViewingSeconds);
    time.acceptable = productFits && inRange;
    time.counted = inRange ? static_cast<qint64>(rounded) : 0;
    return time;
}

ConfigurationVerdict checkConfiguration(const QByteArray& bytes, const QString& lessonCode,
                                        const QList<int>& pointTextLengths) {
    // Anything but six whole records is not a configuration file at all.
    if (bytes.size() != kFileSize)
        return ConfigurationVerdict::WrongSize;

    const ConfigurationRecord lesson = *decodeRecordOfFile(bytes, kLessonCodeRecord);
    // A longer name would read past its field.
    if (lesson.nameLength > kNameFieldSize)
        return ConfigurationVerdict::Broken;
    // Another lesson's file would set tasks and points this lesson does not have.
    if (decodeName(lesson) != lessonCode)
        return ConfigurationVerdict::ForeignLesson;

    // A negative bound would never end the loop that trims the task list.
    if (decodeRecordOfFile(bytes, kSwitchRecord)->count < 0)
        return ConfigurationVerdict::Broken;

    // Offering more tasks than a lesson can have would only add empty labels, and a huge
    // count would fill the task list without end.
    if (decodeRecordOfFile(bytes, kOfferedTasksRecord)->count > kMostTasks)
        return ConfigurationVerdict::Broken;

    // Every point's countdown must be one the player can run.
    const ConfigurationRecord factors = *decodeRecordOfFile(bytes, kViewingFactorRecord);
    const int points = std::min<qsizetype>(pointTextLengths.size(), kRecordValueCount);
    for (int j = 0; j < points; ++j) {
        if (!pointViewingTime(pointTextLengths[j], factors.values[j]).acceptable)
            return ConfigurationVerdict::Broken;
    }
    return ConfigurationVerdict::Valid;
}
