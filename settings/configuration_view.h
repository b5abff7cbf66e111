// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/lesson_facts.h"
#include "settings/lesson_switches.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

// A configuration file read back the way the player applies it.
struct ConfigurationView {
    struct Task {
        int level = 0; // the stored value mod 10, sign kept, as the player takes it
        int seconds = 0;
        int hintSeconds = 0;
        QString label; // as the task list shows it
        QString kind;  // the kind of solution
        // What the student gets: the seconds times the level's multiplier.
        qint64 realSeconds() const;
        qint64 realHintSeconds() const;
    };
    struct Point {
        QString title;
        int textLength = 0;
        int factor = 0;
        qint64 viewingSeconds = 0; // the whole seconds that the lesson counts
    };

    QString lessonCode;
    qint32 version = 0;
    qint32 date = 0;
    qint32 bound = 0;
    qint32 offered = 0;
    std::array<int, kSwitchCount> switches{};
    QList<Task> tasks;   // the lesson's tasks, in order
    QList<Point> points; // the plan's points, in order
};

// Only for bytes that checkConfiguration() found Valid for `lesson`.
ConfigurationView viewConfiguration(const QByteArray& bytes, const LessonFacts& lesson);

// The view as a table for the teacher.
QString configurationTable(const ConfigurationView& view, const LessonFacts& lesson);
