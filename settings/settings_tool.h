// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/lesson_facts.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

constexpr int kExitDone = 0;
constexpr int kExitFileProblem = 1; // a file could not be read or written, or was refused
constexpr int kExitBadRequest = 2;  // the command line asks for something the lesson cannot take
constexpr int kExitCannotRun = 3;   // check: the programs cannot be run here (no sandbox)

// The whole tool: `arguments[0]` is the program's name. Reports go to `out`, complaints
// to `err`. Returns the exit code.
int runSettingsTool(const QStringList& arguments, const LessonFacts& lesson, QTextStream& out,
                    QTextStream& err);

// The help, with the lesson's own numbers in it.
QString settingsToolHelp(const LessonFacts& lesson);
