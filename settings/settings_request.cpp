// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_request.h"

#include "content/configuration_check.h"

#include <algorithm>
#include <limits>

namespace {

// Widens the lesson's int lists to qint64, so request fields can hold any value a caller sets.
// Range checks happen later, in requestProblem.
QList<qint64> widened(const QList<int>& values) {
    return QList<qint64>(values.begin(), values.end());
}

QString outOfRange(const QString& what, qint64 value, qint64 low, qint64 high) {
    return QStringLiteral("%1 трябва да е от %2 до %3, а е %4.")
        .arg(what)
        .arg(low)
        .arg(high)
        .arg(value);
}

} // namespace

// Starts from the open preset's switches, with switch 31 following the lesson, and then copies the
// lesson's own values. The bound is the task count. offered is clamped into 0..taskCount: an
// offeredTasks of 12 with 10 tasks gives 10, and a negative value gives 0.
SettingsRequest defaultRequest(const LessonFacts& lesson) {
    SettingsRequest request;
    applyPreset(request, Preset::Open, lesson);
    request.bound = lesson.taskCount;
    request.offered = std::clamp(lesson.offeredTasks, 0, lesson.taskCount);
    request.levels = widened(lesson.levels);
    request.taskSeconds = widened(lesson.taskSeconds);
    request.hintSeconds = widened(lesson.hintSeconds);
    // Gives one factor per plan point, each at the default.
    request.factors = QList<qint64>(lesson.pointTextLengths.size(), kDefaultViewingFactor);
    request.version = lesson.version;
    request.date = lesson.date;
    return request;
}

// Open and Classroom turn on every switch that switchOnWhenOpen allows, and Closed turns all of
// them off. Switch 31 is then overwritten from lesson.textsScrambled for every preset, so even
// Closed leaves it on for a scrambled lesson.
void applyPreset(SettingsRequest& request, Preset preset, const LessonFacts& lesson) {
    for (int k = 1; k <= kSwitchCount; ++k)
        request.switches[k - 1] = preset != Preset::Closed && switchOnWhenOpen(k) ? 1 : 0;
    // The texts are readable only when switch 31 says how the lesson stores them.
    request.switches[switchNumber(Switch::ScrambledTexts) - 1] = lesson.textsScrambled ? 1 : 0;
    if (preset == Preset::Classroom)
        applyClassroomTimes(request);
}

// Walks the levels and writes times only where the time lists already have an entry, so a shorter
// list is never grown.
void applyClassroomTimes(SettingsRequest& request) {
    for (qsizetype t = 0; t < request.levels.size(); ++t) {
        const TaskTime time = classroomTime(request.levels[t]);
        if (t < request.taskSeconds.size())
            request.taskSeconds[t] = time.seconds;
        if (t < request.hintSeconds.size())
            request.hintSeconds[t] = time.hintSeconds;
    }
}

// A level of 1 or below, including 0 or a negative one, gives ×1. Level 2 gives ×10, and 3 or more
// gives ×1000.
qint64 levelMultiplier(qint64 level) {
    if (level > 2)
        return 1000;
    return level > 1 ? 10 : 1;
}

TaskTime classroomTime(qint64 level) {
    // Whole seconds that a third divides: 300 s at level 1; at level 2, 30 s are 5 minutes.
    // At level 3 one second is already 16 min 40 s, and a third of it cannot be stored, so
    // 3 s (50 minutes) is the shortest time whose hint comes after a third.
    const qint64 multiplier = levelMultiplier(level);
    // Worked times: level 1 runs 300 s with the hint at 100 s. Level 2 runs 30 × 10 = 300 s with
    // the hint at 100 s. Level 3 runs 3 × 1000 = 3000 s with the hint at 1000 s.
    if (multiplier == 1)
        return {300, 100};
    if (multiplier == 10)
        return {30, 10};
    return {3, 1};
}

namespace {
constexpr int kTaskListSwitch = 1;
constexpr int kPlanSwitch = 10;
constexpr int kTasksAfterAnyPointSwitch = 16;
} // namespace

// Only two situations are checked, and the first that applies is returned. An empty string means
// no warning.
QString lockOutWarning(const SettingsRequest& request) {
    const auto on = [&request](int k) { return request.switches[k - 1] == 1; };
    // With switch 16 off "Задачи/Речник" opens only once every point has been viewed, and
    // with the plan closed no point can be.
    if (!on(kPlanSwitch) && !on(kTasksAfterAnyPointSwitch))
        return QStringLiteral("Ученикът няма да може да отвори „Задачи/Речник“: планът е "
                              "затворен (ключ 10 = 0), а „Задачи/Речник“ се отваря само след "
                              "като се разгледат всички точки от плана (ключ 16 = 0). "
                              "Включете ключ 10 или ключ 16.");
    if (on(kTaskListSwitch) && request.offered == 0)
        return QStringLiteral("Списъкът със задачите е отворен (ключ 1 = 1), но не се предлага "
                              "нито една задача (--offered 0): ученикът няма с какво да "
                              "работи. Задайте поне една предлагана задача.");
    return {};
}

// Checks in a fixed order: switches, switch 31, bound, offered, each task, each plan point,
// version, date. It returns the first problem as a message, and an empty string means the request
// can be written.
QString requestProblem(const LessonFacts& lesson, const SettingsRequest& request) {
    for (int k = 1; k <= kSwitchCount; ++k) {
        const qint64 value = request.switches[k - 1];
        // Any value other than 0 or 1 is rejected, whatever the switch.
        if (value != 0 && value != 1)
            return QStringLiteral("Ключ %1 може да е само 0 (изключен) или 1 (включен), а е %2.")
                .arg(k)
                .arg(value);
    }

    // The player reads the texts as the switch says; a wrong answer garbles every task.
    const bool saysScrambled = request.switches[switchNumber(Switch::ScrambledTexts) - 1] == 1;
    if (saysScrambled && !lesson.textsScrambled)
        return QStringLiteral("Ключ 31 не може да се включи: текстовете на задачите в този урок "
                              "са записани некодирани и урокът би ги показал като безсмислени "
                              "знаци. Оставете ключ 31 на 0.");
    if (!saysScrambled && lesson.textsScrambled)
        return QStringLiteral("Ключ 31 не може да се изключи: текстовете на задачите в този урок "
                              "са записани кодирани и без ключа урокът би ги показал като "
                              "безсмислени знаци. Оставете ключ 31 на 1.");

    if (request.bound < 0 || request.bound > kMaxBound)
        return outOfRange(QStringLiteral("Границата на списъка със задачи"), request.bound, 0,
                          kMaxBound);
    // The player keeps the tasks up to the bound, and no more than the lesson has;
    // offering more would show empty entries.
    const qint64 kept = std::min<qint64>(request.bound, lesson.taskCount);
    if (request.offered < 0 || request.offered > kept)
        return QStringLiteral("Предлаганите задачи трябва да са от 0 до %1 (границата на "
                              "списъка, но не повече от задачите на урока), а са %2.")
            .arg(kept)
            .arg(request.offered);

    for (int t = 1; t <= lesson.taskCount; ++t) {
        // QList::value returns 0 past the end of a list. A levels list shorter than the task count
        // is therefore reported as level 0, while missing times read as 0, which is within range.
        const qint64 level = request.levels.value(t - 1);
        if (level < 1 || level > 3)
            return QStringLiteral("Нивото на задача %1 може да е 1, 2 или 3, а е %2.")
                .arg(t)
                .arg(level);
        const qint64 time = request.taskSeconds.value(t - 1);
        if (time < 0 || time > kMaxSeconds)
            return outOfRange(QStringLiteral("Времето на задача %1 (в секунди)").arg(t), time, 0,
                              kMaxSeconds);
        const qint64 hint = request.hintSeconds.value(t - 1);
        if (hint < 0 || hint > kMaxSeconds)
            return outOfRange(
                QStringLiteral("Закъснението на подсказката на задача %1 (в секунди)").arg(t), hint,
                0, kMaxSeconds);
    }

    for (int p = 1; p <= lesson.pointTextLengths.size(); ++p) {
        const qint64 factor = request.factors.value(p - 1);
        // The factor must fit 0..32767, the largest qint16.
        if (factor < 0 || factor > std::numeric_limits<qint16>::max())
            return outOfRange(QStringLiteral("Коефициентът на точка %1 от плана").arg(p), factor, 0,
                              std::numeric_limits<qint16>::max());
        const int length = lesson.pointTextLengths[p - 1];
        const PointViewingTime time = pointViewingTime(length, static_cast<int>(factor));
        // The factor is not negative, so a point lasts at least 2 s: only a long one fails.
        if (!time.acceptable)
            return QStringLiteral("С коефициент %1 точка %2 от плана (%3 знака) би се "
                                  "разглеждала повече от %4 секунди, а урокът отброява от %5 "
                                  "до %4 цели секунди.")
                .arg(factor)
                .arg(p)
                .arg(length)
                .arg(kMaxViewingSeconds)
                .arg(kMinViewingSeconds);
    }

    // The version must lie within 0 and the largest qint32.
    if (request.version < 0 || request.version > std::numeric_limits<qint32>::max())
        return outOfRange(QStringLiteral("Версията (× 100)"), request.version, 0,
                          std::numeric_limits<qint32>::max());
    if (!request.date.isValid())
        return QStringLiteral("Датата на изданието липсва или е невъзможна.");
    // Only four-digit years are allowed, matching the range that dateText shows as a date.
    if (request.date.year() < 1000 || request.date.year() > 9999)
        return QStringLiteral("Годината на изданието трябва да е с четири цифри.");
    return {};
}
