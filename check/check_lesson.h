// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the check needs of a lesson: the code that names its answer files, its tasks, and
// the authors' solutions, which a student may have saved in place of a program of their own.
#include <QByteArray>
#include <QList>
#include <QString>

namespace check {

struct CheckLesson {
    QString code; // the answer files are <code>_NN.TXT
    int taskCount = 0;
    QList<QByteArray> authorsSolutions; // per task from 1, Windows-1251, as "Решение на
                                        // автора" saves it
};

// The lesson built into the program.
CheckLesson builtInCheckLesson();

} // namespace check
