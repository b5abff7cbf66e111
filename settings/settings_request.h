// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/configuration_check.h"
#include "content/lesson_facts.h"
#include "settings/lesson_switches.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

// What the teacher asks the configuration file to say. Numbers are kept as given, wide,
// so that a value out of range can be named in the refusal rather than cut silently.
struct SettingsRequest {
    std::array<qint64, kSwitchCount> switches{}; // switch k at k - 1, 0 or 1
    qint64 bound = 0;                            // tasks kept in the task list
    qint64 offered = 0;                          // tasks offered to the student
    QList<qint64> levels;                        // per task
    QList<qint64> taskSeconds;                   // per task
    QList<qint64> hintSeconds;                   // per task
    QList<qint64> factors;                       // per plan point: seconds per 100 characters
    qint64 version = 0;                          // × 100
    QDate date;

    friend bool operator==(const SettingsRequest&, const SettingsRequest&) = default;
};

// Open: every switch the lesson uses, times as built. Closed: every switch off.
// Classroom: the open switches with times a student can work in (see classroomTimes).
enum class Preset { Open, Closed, Classroom };

// Seconds per 100 characters of a point's text: about the pace of careful reading.
constexpr int kDefaultViewingFactor = 5;

constexpr int kMaxBound = kMostTasks;
constexpr qint64 kMaxSeconds = 32767; // the player counts in 16 bits

// The lesson as built in: its tasks, levels, times and hint delays, every point at
// kDefaultViewingFactor, and the switches of the open preset.
SettingsRequest defaultRequest(const LessonFacts& lesson);

// Sets the switches of a preset; the switch of scrambled texts follows the lesson.
void applyPreset(SettingsRequest& request, Preset preset, const LessonFacts& lesson);

// Gives every task the classroom time of its level.
void applyClassroomTimes(SettingsRequest& request);

// How many times its listed seconds a task of `level` runs: ×1, ×10 or ×1000.
qint64 levelMultiplier(qint64 level);

// The classroom preset's time and hint delay for a task of `level`, before the
// multiplier: at least five minutes of work, the hint after a third of it.
struct TaskTime {
    qint64 seconds = 0;
    qint64 hintSeconds = 0;
};
TaskTime classroomTime(qint64 level);

// A sentence for the teacher when the switches leave the student no way into the tasks
// window, or nothing to do there; empty otherwise.
QString lockOutWarning(const SettingsRequest& request);

// The first value the player would not accept, as a sentence for the teacher;
// empty when there is none.
QString requestProblem(const LessonFacts& lesson, const SettingsRequest& request);
