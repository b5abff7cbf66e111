// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cases each task's program is run against: what it is given on standard input and
// what it must print. They are lesson data, one file per task beside the task's rows, so
// that another lesson brings its own; the lesson's tests and the teacher's check of the
// class both read them from here.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace task_cases {

enum class Kind {
    Example, // one of the condition's examples, shown to the students
    Hidden,  // the author's further case: bad input, the limits
};

struct Case {
    Kind kind = Kind::Hidden;
    QString note;     // what the case tries, in a few words
    QString input;    // given on standard input, every line ended by a line break
    QString expected; // what the program must print
};

// The cases of one file. On a malformed file: no cases, and *error says why and where.
QList<Case> parse(const QByteArray& utf8, QString* error);

// The cases of task `task` (from 1) of the built-in lesson; none when it has no file.
QList<Case> ofTask(int task, QString* error = nullptr);

// Outputs compared as a teacher reads them: line by line, blanks at the ends of lines and
// line breaks at the end ignored, CR LF the same as LF.
bool sameOutput(const QString& got, const QString& expected);

// The lines as that comparison reads them: CR LF as LF, blanks at the ends of lines and
// empty lines at the end dropped.
QStringList teacherLines(QString text);

} // namespace task_cases
