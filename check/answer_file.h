// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The student's program out of the files the lesson writes: an answer file (the condition
// with the answer, or the answer alone) and the exit summary. Both are Windows-1251 with
// CR LF, and both come from the class's machines: any bytes at all must be taken calmly.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace check {

struct AnswerText {
    QByteArray program;         // Windows-1251, as written
    bool withCondition = false; // the file holds the condition, then the answer
    bool labelMissing = false;  // ... but not the label before the answer: no program
    bool labelGlued = false;    // the label ends a condition line, as older files have it
};

AnswerText readAnswerFile(const QByteArray& bytes);

struct SummaryEntry {
    int task = 0;
    QByteArray program; // Windows-1251
    QString note;       // when the line could be read as another task too
};

struct ExitSummary {
    bool recognised = false; // the first line is the summary's own
    QList<SummaryEntry> entries;
    QStringList notes;
};

// The tasks of a summary, numbered 1..taskCount.
ExitSummary readExitSummary(const QByteArray& bytes, int taskCount);

// Whether two programs are the same text: line breaks, blanks at line ends, and empty
// lines before and after do not count.
bool sameProgram(const QByteArray& one, const QByteArray& other);

// Whether a program holds anything but blanks.
bool isBlank(const QByteArray& program);

} // namespace check
