// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class made up for measuring the check: every student's folder as the lesson leaves it,
// built from the authors' solutions with faults planted in some of them.
#include <QMap>
#include <QString>

namespace synthetic_class {

// What a student handed in for a task.
enum class Planted {
    OwnSolution,    // the authors' program, typed by the student (a comment of their own)
    CopiedSolution, // the same text as other students of the class
    AuthorsSaved,   // "Решение на автора" saved as it is
    NoAnswer,
    WrongAnswer,  // prints one line too many
    EndlessLoop,  // never ends
    Crash,        // prints the answer, then reads through a null pointer
    CompileError, // a semicolon missing
    HugeOutput,   // prints without end
};

QString plantedName(Planted planted);

struct Made {
    QMap<Planted, int> planted; // how many student tasks got each
    int answerFiles = 0;
    int fromSummaryOnly = 0; // tasks handed in only through the exit summary
    QString problem;         // empty when every file was written
};

// Writes `students` folders under `folder` (which must exist), each with answer files of
// the first `tasks` tasks in the lesson's three modes and an exit summary. The same seed
// makes the same class.
Made make(const QString& folder, int students, int tasks, unsigned seed = 2026);

} // namespace synthetic_class
