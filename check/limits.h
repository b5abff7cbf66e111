// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much a compile or a run of a student's program may take. Every limit binds inside
// the sandbox, whoever runs the check.
#include <QtGlobal>

namespace check {

struct Limits {
    int cpuSeconds = 2;               // CPU time, then SIGXCPU (and SIGKILL a second later)
    double wallSeconds = 5;           // wall-clock time, then the whole sandbox is killed
    qint64 memoryBytes = 512LL << 20; // address space
    qint64 outputBytes = 1LL << 20;   // standard output read at most, then killed
    qint64 fileBytes = 16LL << 20;    // any one file written
    int processes = 8;                // processes of the sandbox's user, its own included
    int openFiles = 64;               // open file descriptors
    qint64 scratchBytes = 16LL << 20; // the sandbox's /tmp and a run's own folder, in memory
};

struct CheckLimits {
    Limits compile;
    Limits run;
};

// What the check uses unless told otherwise: a compile of a school program takes a second or
// two, a run of a case a fraction of one.
inline CheckLimits defaultLimits() {
    CheckLimits limits;
    limits.compile.cpuSeconds = 30;
    limits.compile.wallSeconds = 60;
    limits.compile.memoryBytes = 2LL << 30;
    limits.compile.outputBytes = 256LL << 10;
    limits.compile.fileBytes = 64LL << 20;
    limits.compile.processes = 16;
    limits.compile.openFiles = 256;
    limits.compile.scratchBytes = 256LL << 20;
    return limits;
}

} // namespace check
