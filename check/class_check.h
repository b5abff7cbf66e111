// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole class checked: every student's program of every task compiled and run on the
// task's cases, on several workers at once. Identical programs are compiled once.
#include "check/check_lesson.h"
#include "check/class_reader.h"
#include "check/limits.h"
#include "check/sandbox.h"
#include "check/verdict.h"
#include "content/task_cases.h"

#include <QList>
#include <QString>
#include <atomic>
#include <functional>

namespace check {

struct ClassCheckOptions {
    CheckLimits limits = defaultLimits();
    int jobs = 0;            // workers; 0: one per core
    QString temporaryParent; // where the check's own folder goes; empty: the system's
    // Whether programs can be run here; asked once, before anything else.
    std::function<sandbox::Availability()> probe = sandbox::probe;
};

struct Progress {
    int programsDone = 0; // a program of a student's task is done when all its cases ran
    int programs = 0;
    int casesRun = 0;
    int cases = 0;
    double seconds = 0;      // since the start
    double secondsLeft = -1; // an estimate; -1 while nothing has run
};

struct StudentResult {
    QString name;
    QString path;
    QList<HandedIn> handedIn; // per task, as read
    QList<TaskResult> tasks;  // per task
    QStringList notes;
};

struct ClassResult {
    bool ran = false; // every program was run (whatever the verdicts)
    bool cancelled = false;
    QString problem; // why the check could not run, in Bulgarian
    QList<StudentResult> students;
    int programs = 0; // students' tasks with a program
    int compiles = 0; // distinct programs compiled
    int casesRun = 0;
    double seconds = 0;
    double childCpuSeconds = 0; // compiles and runs together
};

// `cases` holds task t's cases at t - 1. `progress` is called from the workers, one call at
// a time, after every case; `cancel` stops the check at the next case.
ClassResult checkClass(const ClassFolders& folders, const QList<QList<task_cases::Case>>& cases,
                       const ClassCheckOptions& options,
                       const std::function<void(const Progress&)>& progress = {},
                       const std::atomic<bool>* cancel = nullptr);

// What a check needs besides the folders.
struct CheckSetup {
    CheckLesson lesson;
    QList<QList<task_cases::Case>> cases; // task t at t - 1
    ClassCheckOptions options;
    QString problem; // the cases could not be read: nothing can be checked
};

// The lesson built into the program, with its tasks' cases.
CheckSetup builtInCheckSetup();

} // namespace check
