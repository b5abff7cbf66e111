// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check's compiles and runs done the plain way, for comparison: one after another, no
// sandbox, the compiler and the program started directly under `timeout` with the same
// resource limits. Only for programs the benchmark itself wrote.
#include "check/limits.h"
#include "content/task_cases.h"

#include <QByteArray>
#include <QList>

namespace bare_check {

struct Item {
    int task = 0; // from 1
    QByteArray program;
    int owners = 1; // students' tasks that handed in this text
};

struct Figures {
    double wallSeconds = 0;
    double compileCpuSeconds = 0; // of the compilers
    double runCpuSeconds = 0;     // of the programs
    int compiles = 0;             // distinct programs
    int runs = 0;
    int casesPassed = 0; // printed what they must, counted for every owner
    QString problem;     // when it could not run
};

// Compiles each distinct program once and runs each item on its task's cases (`cases` at
// task - 1), giving up on an item after two time-outs as the check does.
Figures run(const QList<Item>& items, const QList<QList<task_cases::Case>>& cases,
            const check::CheckLimits& limits);

} // namespace bare_check
