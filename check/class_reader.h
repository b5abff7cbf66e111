// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's folders, read: per student, per task, the program that was handed in and
// where it came from. Nothing in the folders is changed; links are not followed.
#include "check/check_lesson.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace check {

struct HandedIn {
    enum class Origin { None, AnswerFile, ExitSummary };
    Origin origin = Origin::None;
    QString file;          // the file's name in the student's folder
    QByteArray program;    // Windows-1251
    bool authors = false;  // the authors' solution, saved as it is
    bool tooLarge = false; // the file was too big to be read
    QString note;          // what the teacher should know of how it was read
};

struct StudentFolder {
    QString name; // the folder's name
    QString path;
    QList<HandedIn> tasks; // task t at t - 1
    QStringList notes;     // of the folder as a whole
};

struct ClassFolders {
    QList<StudentFolder> students;
    QString problem; // a folder that could not be read at all: nothing is checked then
};

// Each folder is a student's when it holds answer files or an exit summary (or nothing
// at all), else each of its sub-folders is a student's.
ClassFolders readClass(const QStringList& folders, const CheckLesson& lesson);

// Files above these sizes are not read.
constexpr qint64 kMaxAnswerFileBytes = 2 << 20;
constexpr qint64 kMaxSummaryBytes = 8 << 20;
// A class of more sub-folders than this is not a class.
constexpr int kMaxStudents = 500;

} // namespace check
