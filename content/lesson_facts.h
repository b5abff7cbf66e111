// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>

// What the settings tool needs to know about the lesson it configures.
struct LessonFacts {
    QString code;                // names the file <code>.VFG and is stored in it
    QString topic;               // the plan's heading, for messages
    int taskCount = 0;           // tasks of the lesson, at most one per record value
    int offeredTasks = 0;        // tasks the lesson offers when nobody changes it
    QList<int> levels;           // per task, 1..3
    QList<int> taskSeconds;      // per task
    QList<int> hintSeconds;      // per task
    QStringList taskLabels;      // per task, as the task list shows it
    QStringList taskKinds;       // per task: the kind of solution
    QStringList pointTitles;     // per plan point
    QList<int> pointTextLengths; // per plan point, in characters as the player counts them
    int version = 0;             // × 100
    QDate date;
    bool textsScrambled = false; // the task texts are stored scrambled
};

// The lesson built into the program.
LessonFacts builtInLesson();
