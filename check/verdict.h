// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the check says of one run of a program and of a student's task, in the teacher's
// words.
#include <QList>
#include <QString>

namespace check {

enum class Verdict {
    Correct,         // every case printed what it must
    WrongAnswer,     // it ran and printed something else
    CompileError,    // the compiler refused it, or took too long
    TimeLimit,       // CPU or wall-clock time ran out
    MemoryLimit,     // it asked for more memory than it may have
    RuntimeError,    // it ended on a signal or with an exit code other than 0
    OutputLimit,     // it printed more than a case may print
    NoAnswer,        // no program was handed in for the task
    AuthorsSolution, // what was handed in is the authors' solution, not the student's
};

// The verdict as the teacher reads it: "верен", "грешен отговор", ...
QString verdictText(Verdict verdict);

// What is kept of a failing case's output: enough to show the teacher where it went wrong.
// A class whose programs print a megabyte each would otherwise be held whole in memory.
constexpr qsizetype kShownOutputChars = 16 << 10;

// One case of one program.
struct CaseResult {
    Verdict verdict = Verdict::Correct;
    QString detail;     // for a run error: the signal or the exit code
    QString got;        // what a case that did not pass printed, decoded: its first
                        // kShownOutputChars characters, then "…"; empty for a passed case
    double seconds = 0; // wall-clock time of the run
};

// One student's task: the program's cases together.
struct TaskResult {
    Verdict verdict = Verdict::NoAnswer;
    QString detail;          // the compiler's first lines, the signal, or where it came from
    int passed = 0;          // cases that printed what they must
    int total = 0;           // the task's cases
    int firstFailing = -1;   // index of the first case that did not pass
    QList<CaseResult> cases; // per case, in the order of the task's cases; skipped ones
                             // after two time-outs carry the time-out too
    // Passed cases over all cases; 0 for a task with no cases.
    double score() const { return total > 0 ? double(passed) / total : 0.0; }
};

// The task's verdict from its cases: верен when all passed, else the first failure's.
TaskResult taskFromCases(QList<CaseResult> cases);

// A verdict with its detail, as one line: "грешка при изпълнение (сигнал 11, SIGSEGV)".
QString verdictLine(Verdict verdict, const QString& detail);

} // namespace check
